// The PDE record, its classification (by the second-order part of an
// equation in derivatives, else by variable names and top node), the solver
// registry and the boundary-condition records.
#include <optional>

#include "calculus/pde/boundary_condition.hpp"
#include "calculus/pde/classification.hpp"
#include "calculus/pde/method_of_characteristics.hpp"
#include "calculus/pde/solver_registry.hpp"
#include "calculus/pde/standard/models.hpp"
#include "support.hpp"

namespace pde_test {
namespace {

// These three share the operands a and b, names that appear in no variable list below, so a
// classification that differs between them can come only from the top node: a sum, a product or a
// power.
const Expression kSum = Expression::raw_add({sym("a"), sym("b")});
const Expression kProduct = Expression::raw_mul({sym("a"), sym("b")});
const Expression kPower = Expression::raw_pow(sym("a"), num(2));

// None of these equations holds a derivative, so the type comes from the fallback rules. A sum
// whose variables include both x and y gives Elliptic, a product in t and x or in time and space
// gives Hyperbolic, and the rest of the table lands on Parabolic.
TEST(ClassifyPde, NamesAndTopNodeDecide) {
  struct Case {
    std::initializer_list<std::string_view> variables;
    Expression equation;
    PdeType expected;
  };
  // The order of the names doesn't matter, but their spelling does: {"X", "T"} misses the
  // hyperbolic rule because case counts. {"y", "z", "x"} with a sum is Elliptic as x and y are
  // both there, while {"x", "z"} lacks y and stays Parabolic. Adding t to x and y changes nothing
  // for the sum.
  const Case cases[] = {
      {{"x", "y"}, kSum, PdeType::Elliptic},        {{"x", "y", "t"}, kSum, PdeType::Elliptic},
      {{"y", "z", "x"}, kSum, PdeType::Elliptic},   {{"t", "x"}, kProduct, PdeType::Hyperbolic},
      {{"x", "t"}, kProduct, PdeType::Hyperbolic},  {{"time", "space"}, kProduct, PdeType::Hyperbolic},
      {{"space", "time"}, kProduct, PdeType::Hyperbolic},
      {{"x", "y"}, kProduct, PdeType::Parabolic},   {{"x", "y", "t"}, kProduct, PdeType::Parabolic},
      {{"t", "x"}, kSum, PdeType::Parabolic},       {{"t", "x"}, kPower, PdeType::Parabolic},
      {{"t", "x"}, sym("u"), PdeType::Parabolic},   {{"t", "y"}, kProduct, PdeType::Parabolic},
      {{"X", "T"}, kProduct, PdeType::Parabolic},   {{"x", "z"}, kSum, PdeType::Parabolic},
  };
  for (const Case& c : cases) {
    auto type = classify_pde(pde_in(c.equation, c.variables));
    ASSERT_TRUE(type.ok());
    // Just the first variable name is printed, which needs a nonempty list and a null-terminated
    // literal behind the view; the rows above meet both.
    EXPECT_EQ(*type, c.expected) << c.equation.fmt_debug() << " in " << c.variables.begin()->data();
  }
  // With fewer than two variables the order reads as First, and classification refuses before
  // looking at the top node: the same sum in x and y would be Elliptic.
  for (auto variables : {std::initializer_list<std::string_view>{"x"}, std::initializer_list<std::string_view>{}}) {
    const Pde pde = pde_in(kSum, variables);
    auto failed = classify_pde(pde);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().fmt_debug(), "\"Only second-order PDEs can be classified by type\"");
    EXPECT_EQ(pde.order(), PdeOrder{PdeOrder::Kind::First});
  }
}

TEST(ClassifyPde, SecondOrderPartDecidesForDerivatives) {
  struct Case {
    const char* equation;
    std::initializer_list<std::string_view> variables;
    std::optional<PdeType> expected;  // none: not second order
  };
  // With no mixed term B is 0 and the signs of A and C decide: the wave row has A and C of
  // opposite sign, so B² − 4AC = 4 > 0. In the three mixed rows A = C = 1 and B is 1, 2 and 3,
  // which gives 1 − 4 = −3 (Elliptic), 4 − 4 = 0 (Parabolic) and 9 − 4 = 5 (Hyperbolic).
  const Case cases[] = {
      {"pdiff(u, t, 1) - pdiff(u, x, 2)", {"x", "t"}, PdeType::Parabolic},
      {"pdiff(u, t, 2) = pdiff(u, x, 2)", {"x", "t"}, PdeType::Hyperbolic},
      {"pdiff(u, x, 2) + pdiff(u, y, 2)", {"x", "y"}, PdeType::Elliptic},
      // B² − 4AC with the mixed derivative written either way round.
      {"pdiff(u, x, 2) + pdiff(pdiff(u, x, 1), y, 1) + pdiff(u, y, 2)", {"x", "y"}, PdeType::Elliptic},
      {"pdiff(u, x, 2) + 2*pdiff(pdiff(u, y, 1), x, 1) + pdiff(u, y, 2)", {"x", "y"}, PdeType::Parabolic},
      {"pdiff(u, x, 2) + 3*partial(Partial(u, x, 1), y, 1) + pdiff(u, y, 2)", {"x", "y"}, PdeType::Hyperbolic},
      // Names and top node alone would say Parabolic and Elliptic.
      {"pdiff(u, x, 2) - pdiff(u, t, 2)", {"x", "t"}, PdeType::Hyperbolic},
      {"pdiff(u, x, 2) - pdiff(u, y, 2)", {"x", "y"}, PdeType::Hyperbolic},
      {"pdiff(u, s, 2) + pdiff(u, r, 2)", {"s", "r"}, PdeType::Elliptic},
      {"pdiff(u, t, 1) + pdiff(u, x, 1)", {"x", "t"}, std::nullopt},
      {"pdiff(u, x, 3) + pdiff(u, t, 1)", {"x", "t"}, std::nullopt},
      // Not read as a combination (a symbolic coefficient): the names decide.
      {"pdiff(u, t, 2) - c*pdiff(u, x, 2)", {"x", "t"}, PdeType::Parabolic},
  };
  for (const Case& c : cases) {
    auto type = classify_pde(pde_in(parse(c.equation), c.variables));
    if (c.expected) {
      ASSERT_TRUE(type.ok()) << c.equation;
      EXPECT_EQ(*type, *c.expected) << c.equation;
    } else {
      ASSERT_FALSE(type.ok()) << c.equation;
      // Orders one and three are refused with the same text as too few variables, so callers can't
      // tell these causes apart by the message.
      EXPECT_EQ(type.error().fmt_debug(), "\"Only second-order PDEs can be classified by type\"");
    }
  }
}

TEST(Pde, OrderAndLinearityReadOnlyTheTop) {
  // kSum has no derivatives, so the order here follows the variable count, and a third variable
  // doesn't raise it above Second.
  EXPECT_EQ(pde_in(kSum, {"x", "y"}).order(), pde_in(kSum, {"x", "y", "z"}).order());
  EXPECT_EQ(pde_in(kSum, {"x", "y"}).order().kind, PdeOrder::Kind::Second);
  EXPECT_EQ((PdeOrder{PdeOrder::Kind::Higher, 3}), (PdeOrder{PdeOrder::Kind::Higher, 3}));
  // For Higher the number is part of the value, so orders three and four are unequal although
  // their kinds match.
  EXPECT_NE((PdeOrder{PdeOrder::Kind::Higher, 3}), (PdeOrder{PdeOrder::Kind::Higher, 4}));
  // The variable list is left empty because linearity is read from the equation's top node: a
  // product is Nonlinear and a power Semilinear.
  EXPECT_EQ(pde_in(kProduct, {}).linearity(), PdeLinearity::Nonlinear);
  EXPECT_EQ(pde_in(kPower, {}).linearity(), PdeLinearity::Semilinear);
  // A sum of products and powers is judged by its top node alone.
  EXPECT_EQ(pde_in(Expression::raw_add({kProduct, kPower}), {}).linearity(), PdeLinearity::Linear);
  // Variable order is part of a record's identity, since the solvers take the first variable as
  // space and the second as time.
  EXPECT_NE(pde_in(kSum, {"x", "t"}), pde_in(kSum, {"t", "x"}));
}

TEST(PDESolverRegistry, DefaultHoldsOneSolverPerTypeInPriorityOrder) {
  PDESolverRegistry registry;
  EXPECT_EQ(registry.solver_count(), 3u);
  EXPECT_EQ(registry.registered_types(),
            (std::vector<PdeType>{PdeType::Parabolic, PdeType::Hyperbolic, PdeType::Elliptic}));
  // solvers_for hands back a pointer, so it is checked with ASSERT before the next line goes
  // through it.
  ASSERT_NE(registry.solvers_for(PdeType::Parabolic), nullptr);
  EXPECT_EQ(registry.solvers_for(PdeType::Parabolic)->front()->name(), "Heat Equation Solver");

  // A solver with a chosen priority, to place around the heat solver.
  struct Ranked final : PDESolver {
    std::uint8_t rank;
    explicit Ranked(std::uint8_t r) : rank(r) {}
    // The test never looks at this answer; it tells the two Ranked solvers apart by priority.
    PDEResult solve(const Pde&) const override { return PDESolution::general(num(rank)); }
    bool can_solve(PdeType) const override { return true; }
    std::uint8_t priority() const override { return rank; }
    std::string_view name() const override { return "ranked"; }
    std::string_view description() const override { return ""; }
  };
  // Rank 100 ties with the heat solver, and a tie keeps registration order, so this one goes
  // behind it. Rank 101 on the next line goes in front, though it is registered last.
  registry.register_solver(PdeType::Parabolic, std::make_shared<Ranked>(100));
  registry.register_solver(PdeType::Parabolic, std::make_shared<Ranked>(101));
  std::vector<std::string_view> order;
  std::vector<std::uint8_t> priorities;
  for (const auto& s : *registry.solvers_for(PdeType::Parabolic)) {
    order.push_back(s->name());
    priorities.push_back(s->priority());
  }
  // Both added solvers have the same name, so the names show where the heat solver sits and the
  // priorities show which Ranked is on which side of it.
  EXPECT_EQ(order, (std::vector<std::string_view>{"ranked", "Heat Equation Solver", "ranked"}));
  EXPECT_EQ(priorities, (std::vector<std::uint8_t>{101, 100, 100}));
  // The count is of solvers, not types: three defaults plus two more under Parabolic.
  EXPECT_EQ(registry.solver_count(), 5u);
}

TEST(BoundaryCondition, AtBuildsASimpleLocation) {
  const Symbol x("x");
  const auto at = BoundaryCondition::dirichlet_at(x, num(0), num(5));
  // The _at form takes the position before the value, while the plain form takes the value first
  // and then the location. Here the position is 0 and the value 5, so a mix-up of the two would
  // fail.
  EXPECT_EQ(at, BoundaryCondition::dirichlet(num(5), BoundaryLocation{SimpleLocation{x, num(0)}}));
  EXPECT_NE(at, BoundaryCondition::neumann_at(x, num(0), num(5)));
  EXPECT_NE(at, BoundaryCondition::dirichlet_at(x, num(5), num(0)));
  // A matrix symbol named x is not the scalar x: equality looks at the kind of symbol as well as
  // its name.
  EXPECT_NE(at, BoundaryCondition::dirichlet_at(Symbol::matrix("x"), num(0), num(5)));
  EXPECT_NE(BoundaryCondition::robin_at(x, num(0), sym("a"), sym("b"), sym("c")),
            BoundaryCondition::robin_at(x, num(0), sym("b"), sym("a"), sym("c")));
}

TEST(PdeErrors, DebugTexts) {
  EXPECT_EQ(PDEError::no_solver_available(PdeType::Parabolic).fmt_debug(), "NoSolverAvailable { pde_type: Parabolic }");
  // Quotes inside a reason come out with a backslash before them, so the printed text stays one
  // quoted string.
  EXPECT_EQ(PDEError::with_reason(PDEError::Kind::InvalidForm, "say \"no\"").fmt_debug(),
            "InvalidForm { reason: \"say \\\"no\\\"\" }");
  EXPECT_EQ(PDEError::solution_failed("heat", "r").fmt_debug(), "SolutionFailed { solver: \"heat\", reason: \"r\" }");
  // The two zeros don't show in the text, because this kind prints its variable alone.
  const CharacteristicsError singular{CharacteristicsError::Kind::SingularCoefficients, 0, 0, "x"};
  EXPECT_EQ(singular.fmt_debug(), "SingularCoefficients { variable: \"x\" }");
  EXPECT_EQ(CharacteristicsError::of(CharacteristicsError::Kind::NotQuasilinear).fmt_debug(), "NotQuasilinear");
}

TEST(MethodOfCharacteristics, AlwaysFailsOnItsTwoChecks) {
  struct Case {
    std::initializer_list<std::string_view> variables;
    const char* error;
  };
  // kSum in x and y has order Second, hence NotFirstOrder. In x, y and z the order is Second too,
  // yet the count is reported, so the variable count is checked before the order.
  for (const Case& c : {Case{{"x", "y"}, "NotFirstOrder"}, Case{{"x", "y", "z"}, "InvalidVariableCount { expected: 2, got: 3 }"},
                        Case{{}, "InvalidVariableCount { expected: 2, got: 0 }"}}) {
    auto r = method_of_characteristics(pde_in(kSum, c.variables));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().fmt_debug(), c.error);
  }
}

}  // namespace
}  // namespace pde_test
