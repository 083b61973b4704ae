// The first-order solvers and their registry: which solver takes which
// equation, the structural tests they rest on, and randomized equations
// whose solutions are checked against the equation itself.
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/strategy.hpp"
#include "calculus/ode/first_order.hpp"
#include "calculus/ode/registry.hpp"
#include "ode/support.hpp"

namespace ode_test {
namespace {

SolverResult registry_solve(const Expression& f) { return ode_registry().solve_ode(f, y_var, x_var); }

TEST(OdeRegistry, SolvesSeparableThenLinearAndNamesTheirConstants) {
  struct Case {
    const char* f;
    const char* constant;
  };
  for (const Case& c : {Case{"x*y", "C1"}, Case{"x + y", "C"}, Case{"x*y + x", "C"}, Case{"5", "C1"},
                        Case{"y*sin(x)", "C1"}, Case{"-2*y + exp(x)", "C"}}) {
    const SolverResult r = registry_solve(canon(c.f));
    ASSERT_EQ(r.kind(), SolverResultKind::Single) << c.f;
    EXPECT_NE(r.solutions()[0].count_variable_occurrences(Symbol(c.constant)), 0u) << c.f;
  }
  // Unsolved equations are not denied solutions: Partial with none found.
  for (const char* f : {"y^2 + x", "x*sin(x*y)", "sin(x + y)", "x + y*sin(y)", "x + y*y*exp(y)"}) {
    EXPECT_EQ(registry_solve(canon(f)), SolverResult::partial({})) << f;
  }
}

TEST(OdeRegistry, SeparableSolutionIsTheSumOfBothIntegralsAndC1) {
  // dy/dx = x: ∫1 dy − ∫x dx + C1.
  const Expression expected = canon("y - x^2/2 + C1");
  EXPECT_EQ(registry_solve(parse("x")).solutions()[0], expected);
  EXPECT_EQ(registry_solve(parse("y")).solutions()[0],
            add2(add2(integrate_with_strategy(canon("1/y"), y_var, 0), mul2(num(-1), parse("x"))), parse("C1"))
                .simplify());
}

TEST(OdeRegistry, TheRegistryOrderAndSolverTexts) {
  const ODESolverRegistry& r = ode_registry();
  EXPECT_EQ(&r, &ode_registry());
  EXPECT_EQ(r.priority_order(), (std::vector<ODEType>{ODEType::Separable, ODEType::LinearFirstOrder, ODEType::Homogeneous}));
  EXPECT_EQ(r.solver_for(ODEType::Exact), nullptr);
  EXPECT_EQ(r.solver_for(ODEType::Separable)->description(), "Solves separable ODEs of the form dy/dx = g(x)h(y)");
  EXPECT_EQ(r.solver_for(ODEType::LinearFirstOrder)->name(), "Linear First-Order");
  const FirstOrderSolver& homogeneous = *r.solver_for(ODEType::Homogeneous);
  EXPECT_FALSE(homogeneous.can_solve(parse("y/x"), y_var, x_var));
  // Its solve reads the equation as F(v): ∫dv/(F(v) − v) − ln(x) + C,
  // with the natural logarithm.
  auto solved = homogeneous.solve(parse("2*v"), y_var, x_var);
  ASSERT_TRUE(solved.ok());
  EXPECT_NE(solved.value().count_variable_occurrences(Symbol("C")), 0u);
  EXPECT_EXPR(solved.value(), parse("ln(abs(v)) - ln(x) + C").simplify());
}

TEST(Separation, SplitsProductsByVariableAndNamesTheFailure) {
  auto split = [](const char* f) { return SeparableODESolver::separate(canon(f), y_var, x_var); };
  EXPECT_EQ(split("5").value(), std::pair(num(5), num(1)));
  EXPECT_EQ(split("y^2").value(), std::pair(num(1), canon("y^2")));
  EXPECT_EQ(split("3*x*y").value(), std::pair(canon("3*x"), canon("y")));
  EXPECT_EQ(split("x + y").error().fmt_debug(),
            "UnknownType { equation: " + canon("x + y").fmt_debug() + ", reason: \"Cannot factor into g(x)*h(y)\" }");
  EXPECT_EQ(split("x*sin(x*y)").error().fmt_debug(),
            "UnknownType { equation: " + canon("x*sin(x*y)").fmt_debug() +
                ", reason: \"Cannot separate variables - factor contains both x and y\" }");
  // Swapping the variables never changes the answer.
  for (const char* f : {"x*y", "x + y", "sin(x)*y^2", "(x + y)*x", "y", "z"}) {
    EXPECT_EQ(SeparableODESolver::is_separable(canon(f), y_var, x_var),
              SeparableODESolver::is_separable(canon(f), x_var, y_var))
        << f;
  }
}

TEST(LinearCoefficients, ReadsCTimesYAndRejectsEveryOtherTermWithY) {
  auto pq = [](const char* f) { return extract_linear_coefficients(canon(f), y_var); };
  EXPECT_EQ(pq("x + y").value(), std::pair(num(-1), canon("x")));
  EXPECT_EQ(pq("x*y + x").value(), std::pair(canon("-x"), canon("x")));
  EXPECT_EQ(pq("3*x*y").value(), std::pair(canon("-3*x"), num(0)));
  EXPECT_EQ(pq("y").value(), std::pair(num(-1), num(0)));
  EXPECT_EQ(pq("sin(x)").value(), std::pair(num(0), canon("sin(x)")));
  const char* coefficient = "NotLinearForm { reason: \"Cannot extract coefficient from term containing y\" }";
  // A coefficient holding y is no coefficient: y·sin(y) is not linear.
  EXPECT_EQ(pq("x + y*sin(y)").error().fmt_debug(), coefficient);
  EXPECT_EQ(pq("x + y^2").error().fmt_debug(), coefficient);
  EXPECT_EQ(pq("x*sin(x*y)").error().fmt_debug(), "NotLinearForm { reason: \"Complex y term in product\" }");
  EXPECT_EQ(pq("sin(y)").error().fmt_debug(), "NotLinearForm { reason: \"Cannot extract linear form\" }");
  // y inside a set is not looked at.
  const Expression in_set = Expression::set({Expression::symbol(y_var)});
  EXPECT_EQ(extract_linear_coefficients(in_set, y_var).value(), std::pair(num(0), in_set));
}

TEST(ContainsSymbol, EntersOnlyArithmeticAndCallsAndSurvivesDeepTrees) {
  EXPECT_TRUE(contains_symbol(canon("sin(x^y) + 1"), y_var));
  EXPECT_FALSE(contains_symbol(Expression::set({Expression::symbol(y_var)}), y_var));
  EXPECT_FALSE(contains_symbol(Expression::symbol(Symbol::matrix("y")), y_var));
  Expression deep = Expression::symbol(y_var);
  for (int k = 0; k < 10000; ++k) deep = Expression::function("sin", {deep});
  EXPECT_TRUE(contains_symbol(deep, y_var));
}

TEST(OdeRegistryProperty, TheCheckRejectsWrongSolutionsAndAcceptsUnevaluatedIntegrals) {
  std::mt19937 rng(7);
  EXPECT_FALSE(satisfies_explicit(canon("x^2 + C"), parse("x"), rng));
  EXPECT_FALSE(satisfies_implicit(canon("ln(y) - x^2 + C1"), canon("x*y"), rng));
  EXPECT_TRUE(satisfies_implicit(canon("ln(y) - x^2/2 + C1"), canon("x*y"), rng));
  // y = ∫exp(x²) dx + C differentiates to its integrand.
  const Expression unevaluated = add2(Expression::integral(canon("exp(x^2)"), x_var), parse("C"));
  EXPECT_TRUE(satisfies_explicit(unevaluated, canon("exp(x^2)"), rng));
  EXPECT_FALSE(satisfies_explicit(unevaluated, canon("exp(x^3)"), rng));
}

// Random equations g(x)·h(y) and a(x)·y + b(x) from small pieces; every
// Single the registry gives satisfies its equation.
TEST(OdeRegistryProperty, EverySolutionSatisfiesItsEquation) {
  std::mt19937 rng(20261216);
  const std::vector<std::string> pieces = {"1", "2", "-3", "{v}", "{v}^2", "2*{v} + 1", "{v}^2 - {v} + 3",
                                           "exp({v})", "sin({v})", "cos({v})", "{v}^3 + 2", "5*{v}"};
  auto piece = [&](const char* v) {
    std::string text = pieces[rng() % pieces.size()];
    for (std::size_t at; (at = text.find("{v}")) != std::string::npos;) text.replace(at, 3, v);
    return canon(text);
  };
  int solved = 0;
  for (int round = 0; round < 300; ++round) {
    const bool separable = round % 2 == 0;
    const Expression f = separable ? mul2(piece("x"), piece("y")).simplify()
                                   : add2(mul2(piece("x"), Expression::symbol(y_var)), piece("x")).simplify();
    const SolverResult r = registry_solve(f);
    if (r.kind() != SolverResultKind::Single) {
      ADD_FAILURE() << "unsolved " << f.fmt_debug();
      continue;
    }
    ++solved;
    const Expression& s = r.solutions()[0];
    if (SeparableODESolver::is_separable(f, y_var, x_var)) {
      EXPECT_TRUE(satisfies_implicit(s, f, rng)) << f.fmt_debug();
    } else {
      EXPECT_TRUE(satisfies_explicit(s, f, rng)) << f.fmt_debug();
    }
  }
  EXPECT_EQ(solved, 300);
}

// Linear equations y' = c·y + q(x) whose integrating-factor integral
// ∫exp(−c·x)·q(x) dx has a closed form: q a polynomial, an exponential, a
// sum times an exponential, or an exponential times sin or cos. Every one
// is solved without an unevaluated integral, and the solution satisfies
// its equation.
TEST(OdeRegistryProperty, LinearEquationsWithExponentialTermsAreSolvedInClosedForm) {
  std::mt19937 rng(1217);
  auto pick = [&](int lo, int hi) { return std::to_string(std::uniform_int_distribution<int>(lo, hi)(rng)); };
  for (int round = 0; round < 120; ++round) {
    const std::string c = pick(1, 3), k = pick(-2, 2);
    std::string q;
    switch (round % 4) {
      case 0: q = "exp(" + k + "*x)"; break;
      case 1: q = "(" + pick(1, 4) + "*x + " + pick(-3, 3) + ")*exp(" + k + "*x)"; break;
      case 2: q = "exp(" + k + "*x)*" + (round % 8 == 2 ? "sin(" : "cos(") + pick(1, 3) + "*x)"; break;
      default: q = "x^2 - " + pick(0, 4) + "*x + exp(x)"; break;
    }
    const std::string text = (round % 3 == 0 ? "-" : "") + c + "*y + " + q;
    const Expression f = canon(text);
    const SolverResult r = registry_solve(f);
    ASSERT_EQ(r.kind(), SolverResultKind::Single) << text;
    const Expression& s = r.solutions()[0];
    EXPECT_FALSE(integrals::contains_calculus(s)) << text << " gives " << s.fmt_debug();
    // With k = 0 the equation separates, and its solution is implicit.
    if (SeparableODESolver::is_separable(f, y_var, x_var)) {
      EXPECT_TRUE(satisfies_implicit(s, f, rng)) << text;
    } else {
      EXPECT_TRUE(satisfies_explicit(s, f, rng)) << text;
    }
  }
  // y' = y + e^x: y = (x + C)·e^x.
  const SolverResult r = registry_solve(canon("y + exp(x)"));
  ASSERT_EQ(r.kind(), SolverResultKind::Single);
  EXPECT_FALSE(integrals::contains_calculus(r.solutions()[0])) << r.solutions()[0].fmt_debug();
}

// The same equation written in equivalent forms: a quotient by a product
// or by its factors one after the other, the exponential of a sum or the
// product of exponentials, a product of sums or its multiplied-out sum.
// Every form is solved, and every solution satisfies its equation.
TEST(OdeRegistryProperty, EquivalentFormsAreAllSolved) {
  std::mt19937 rng(1216);
  const std::vector<std::string> pieces = {"2", "{v}", "{v}^2 - 1", "2*{v} + 1", "{v}^2 + 3", "{v} + 2"};
  auto piece = [&](const char* v) {
    std::string text = pieces[rng() % pieces.size()];
    for (std::size_t at; (at = text.find("{v}")) != std::string::npos;) text.replace(at, 3, v);
    return canon(text);
  };
  auto inverse = [](const Expression& e) { return simplify_power(e, num(-1)); };
  auto call = [](const char* f, const Expression& a) { return Expression::function(f, {a}); };
  for (int round = 0; round < 60; ++round) {
    const Expression top = piece("y"), below_y = piece("y"), below_x = piece("x");
    const Expression px = piece("x"), py = piece("y"), a = piece("x"), b = piece("x");
    const Expression y = Expression::symbol(y_var);
    const std::vector<Expression> forms = {
        mul2(top, inverse(mul2(below_y, below_x))).simplify(),
        mul2(mul2(top, inverse(below_y)), inverse(below_x)).simplify(),
        call("exp", add2(px, py)).simplify(),
        mul2(call("exp", px), call("exp", py)).simplify(),
        simplify_power(call("exp", add2(px, py)), num(-2)).simplify(),
        mul2(a, add2(y, b)).simplify(),
        expand(mul2(a, add2(y, b)).simplify()),
    };
    for (const Expression& f : forms) {
      const SolverResult r = registry_solve(f);
      ASSERT_EQ(r.kind(), SolverResultKind::Single) << f.fmt_debug();
      const Expression& s = r.solutions()[0];
      if (SeparableODESolver::is_separable(f, y_var, x_var)) {
        EXPECT_TRUE(satisfies_implicit(s, f, rng)) << f.fmt_debug() << " gives " << s.fmt_debug();
      } else {
        EXPECT_TRUE(satisfies_explicit(s, f, rng)) << f.fmt_debug() << " gives " << s.fmt_debug();
      }
    }
  }
}

}  // namespace
}  // namespace ode_test
