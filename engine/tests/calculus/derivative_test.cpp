#include "calculus/derivatives/derivative.hpp"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>
#include <string>

#include "calculus/derivatives/differentiability.hpp"
#include "calculus/derivatives/higher_order.hpp"
#include "core/expression_data.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/identical_trees.hpp"
#include "simplify/sums.hpp"
#include "support.hpp"

namespace calculus_test {
namespace {

// The sum of k·x^k·sin(k·x), cos(x)^k/(x + k) and exp(x/k)·√(x + k) for
// k = 1 … 200: its derivative matches, at sample points, the derivative of
// each term written out by hand and summed in long double.
TEST(Derivative, LongSumMatchesItsTermsDerivativesAtSamplePoints) {
  std::string text;
  for (int k = 1; k <= 200; ++k) {
    const std::string n = std::to_string(k);
    text += (k > 1 ? " + " : "") + n + "*x^" + n + "*sin(" + n + "*x) + cos(x)^" + n + "/(x + " + n + ") + exp(x/" + n +
            ")*sqrt(x + " + n + ")";
  }
  const Expression d = derivative(parse(text), x_var);
  ASSERT_TRUE(d.is_add());
  for (const long double at : {0.3L, 0.65L, 0.9L}) {
    long double expected = 0;
    for (int k = 1; k <= 200; ++k) {
      const long double kk = k, root = std::sqrt(at + kk), power = std::pow(at, kk - 1);
      expected += kk * kk * power * std::sin(kk * at) + kk * kk * power * at * std::cos(kk * at);
      expected += -kk * std::pow(std::cos(at), kk - 1) * std::sin(at) / (at + kk) -
                  std::pow(std::cos(at), kk) / ((at + kk) * (at + kk));
      expected += std::exp(at / kk) * (root / kk + 1 / (2 * root));
    }
    const std::optional<double> value = value_at(d, static_cast<double>(at));
    ASSERT_TRUE(value.has_value()) << static_cast<double>(at);
    EXPECT_NEAR(*value, static_cast<double>(expected), 1e-10 * std::fabs(static_cast<double>(expected)))
        << static_cast<double>(at);
  }
}

TEST(Derivative, RulesByVariant) {
  struct Case {
    const char* input;
    const char* expected;
  };
  const Case cases[] = {
      {"7", "0"},
      {"pi", "0"},
      {"y", "0"},
      {"x", "1"},
      {"x^0", "0"},
      {"x^3", "3*x^2"},
      {"x^(-1)", "-1*x^(-2)"},
      {"x*sin(x)", "sin(x) + x*cos(x)"},
      {"x^2 + 3*x + 1", "2*x + 3"},
      {"exp(x)", "exp(x)"},
      {"sin(cos(x))", "-1*cos(cos(x))*sin(x)"},
      {"(x+1)^2", "2*(x+1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EXPR(derivative(parse(c.input), x_var), canon(c.expected));
  }
  // A matrix symbol named x is not the scalar variable.
  EXPECT_EXPR(derivative(Expression::symbol(Symbol::matrix("x")), x_var), num(0));
}

TEST(Derivative, UnevaluatedNodes) {
  Expression g = Expression::function("g", {x});
  EXPECT_EXPR(derivative(g, x_var), Expression::derivative(g, x_var, 1));
  Expression g2 = Expression::function("g", {x, Expression::symbol("y")});
  EXPECT_EXPR(derivative(g2, x_var), Expression::derivative(g2, x_var, 1));
  Expression f = Expression::function("f", {x});
  EXPECT_EXPR(derivative(Expression::derivative(f, x_var, 2), x_var), Expression::derivative(f, x_var, 3));
  // In another variable: constant only when its expression lacks x.
  const Symbol y("y");
  Expression free_of_x = Expression::derivative(Expression::function("f", {Expression::symbol(y)}), y, 1);
  EXPECT_EXPR(derivative(free_of_x, x_var), num(0));
  Expression holds_x = Expression::derivative(parse("x*y"), y, 1);
  EXPECT_EXPR(derivative(holds_x, x_var), Expression::derivative(holds_x, x_var, 1));
}

TEST(Derivative, PowerRuleIsExactAtTheLowestExponent) {
  Expression r = PowerRule::simple_power_rule(INT64_MIN, x_var);
  mpz_class lowered = mpz_class("-9223372036854775809");
  Expression expected = Expression::mul(Expression::integer(INT64_MIN),
                                        Expression::pow(x, Expression::big_integer(lowered)));
  EXPECT_EXPR(r, expected);
  EXPECT_EXPR(derivative(Expression::raw_pow(x, num(INT64_MIN)), x_var), expected);
}

// The power rule's n·x^(n−1), built as the settled pair where the product
// has nothing to join, is the tree the canonical product gives, marked
// alike; a matrix name takes the product itself.
TEST(Derivative, PowerRuleGivesTheCanonicalProduct) {
  const Symbol m = Symbol::with_type("M", SymbolType::Matrix);
  for (const Symbol& v : {x_var, m})
    for (const std::int64_t n : {INT64_C(2), INT64_C(3), INT64_C(-1), INT64_C(-2), INT64_C(10), INT64_C(1) << 40, INT64_MAX,
                                 INT64_MIN + 1}) {
      const Expression power = simplify_power(Expression::symbol(v), Expression::integer(n - 1));
      const Expression expected = simplify_multiplication(std::vector{Expression::integer(n), power});
      const Expression r = PowerRule::simple_power_rule(n, v);
      EXPECT_TRUE(identical_trees(r, expected)) << n;
      EXPECT_EQ(r.known_simplified(), expected.known_simplified()) << n;
    }
}

// A constant power of a base whose derivative is 1 gives n·u^(n−1), the
// tree and mark of the canonical product of n, the lowered power and 1.
TEST(Derivative, ConstantPowerOfALinearBaseGivesTheCanonicalProduct) {
  for (const char* base : {"x + 3", "x - 1/2", "x"})
    for (const char* n : {"-1", "-2", "1/2", "-1/2", "3", "7/3", "-5/3"}) {
      const Expression u = parse(base), exponent = parse(n);
      const Expression lowered = simplify_power(u, simplify_addition(std::vector{exponent, Expression::integer(-1)}));
      const Expression expected = simplify_multiplication(std::vector{exponent, lowered, Expression::integer(1)});
      const Expression d = derivative(Expression::raw_pow(u, exponent), x_var);
      EXPECT_TRUE(identical_trees(d, expected)) << base << " ^ " << n;
      EXPECT_EQ(d.known_simplified(), expected.known_simplified()) << base << " ^ " << n;
    }
}

// A call over a linear argument gives f'(u)·c, the tree and mark of the
// canonical product of the outer derivative and c.
TEST(Derivative, CallOfALinearArgumentGivesTheCanonicalProduct) {
  for (const char* f : {"sin", "cos", "exp", "tan", "ln", "sqrt", "atan", "cosh"})
    for (const char* u : {"3*x", "-2*x + 1", "x/3", "5*x/7", "x + 2"}) {
      const Expression call = parse(std::string(f) + "(" + u + ")");
      if (!call.is_function()) continue;
      const Expression& argument = call.function_args()[0];
      const Expression outer = FunctionDerivatives::get(call.function_name(), argument, x_var);
      const Expression expected = simplify_multiplication(std::vector{outer, derivative(argument, x_var)});
      const Expression d = derivative(call, x_var);
      EXPECT_TRUE(identical_trees(d, expected)) << f << "(" << u << ")";
      EXPECT_EQ(d.known_simplified(), expected.known_simplified()) << f << "(" << u << ")";
    }
}

// An exponential, its own derivative, stands in the result as the node of
// the input where that node is settled, the tree the product gives.
TEST(Derivative, ExponentialKeepsItsSettledNode) {
  for (const char* text : {"exp(x/3)", "exp(x^2 + 1)", "exp(sin(x))"}) {
    // Simplifying a canonical tree marks it as its own simplification.
    const Expression e = parse(text).simplify();
    const Expression fresh = Expression::function("exp", {e.function_args()[0]});
    const Expression expected =
        simplify_multiplication(std::vector{fresh, derivative(e.function_args()[0], x_var)});
    const Expression d = derivative(e, x_var);
    EXPECT_TRUE(identical_trees(d, expected)) << text;
    ASSERT_TRUE(e.known_simplified() && d.is_mul()) << text;
    EXPECT_TRUE(std::any_of(d.operands().begin(), d.operands().end(), [&](const Expression& f) { return f.same_node(e); }))
        << text;
  }
}

TEST(Derivative, HigherOrdersAndDifferentiability) {
  EXPECT_EXPR(HigherOrderDerivatives::compute(parse("x^3"), x_var, 0), parse("x^3"));
  EXPECT_EXPR(HigherOrderDerivatives::compute(parse("x^3"), x_var, 2), canon("6*x"));
  EXPECT_EXPR(HigherOrderDerivatives::compute(parse("x^3"), x_var, 4), num(0));
  // Orders whose size explodes stop with the unevaluated node.
  Expression tower = parse("x^x^x");
  EXPECT_EXPR(HigherOrderDerivatives::compute(tower, x_var, 40), Expression::derivative(tower, x_var, 40));

  for (const char* text : {"abs(x)", "sign(x)", "ceil(x)", "floor(x)", "x + abs(y)", "abs(x)^2"})
    EXPECT_FALSE(DifferentiabilityChecker::check(parse(text), x_var)) << text;
  for (const char* text : {"sin(x)", "x^2"}) EXPECT_TRUE(DifferentiabilityChecker::check(parse(text), x_var)) << text;
  EXPECT_TRUE(DifferentiabilityChecker::check(Expression::function("Abs", {x}), x_var));
}

TEST(Derivative, DeepChainIsOneProduct) {
  Expression e = x;
  for (int k = 0; k < 2100; ++k) e = Expression::function(k % 2 ? "sin" : "cos", {e});
  Expression d = derivative(e, x_var);
  ASSERT_TRUE(d.is_mul());
  EXPECT_EQ(d.operands().size(), 2100u);  // one outer derivative per level; the 1050 signs cancel
}

// The work of a product rule is charged before its terms are built: a
// budget too small for it gives nothing and is left spent, and repeated
// differentiation shares one budget over its orders.
TEST(Derivative, WorkBudgetRefusesBeforeBuilding) {
  std::string text = "sin(x + 1)";
  for (int k = 2; k <= 300; ++k) text += "*sin(x + " + std::to_string(k) + ")";
  const Expression wide = parse(text);
  DifferentiationBudget small(1000);
  EXPECT_FALSE(derivative_within(wide, x_var, small).has_value());
  EXPECT_EQ(small.remaining(), 0u);
  DifferentiationBudget enough(kMaxDifferentiationWork);
  const auto d = derivative_within(wide, x_var, enough);
  ASSERT_TRUE(d.has_value());
  EXPECT_EXPR(*d, derivative(wide, x_var));
  EXPECT_LT(enough.remaining(), kMaxDifferentiationWork);

  Expression chain = x;
  for (int k = 0; k < 1000; ++k) chain = Expression::function("sin", {chain});
  EXPECT_EXPR(HigherOrderDerivatives::compute(chain, x_var, 2), Expression::derivative(chain, x_var, 2));
  EXPECT_EQ(HigherOrderDerivatives::sequence(chain, x_var, 2).size(), 2u);
}

// The n-th derivative of x^a·exp(x) and x^a·sin(x) is Leibniz's sum
// Σ C(n,k)·a!/(a−k)!·x^(a−k)·g^(n−k) with exp^(m) = exp and sin^(m) the
// m-th of sin, cos, −sin, −cos: the difference cancels term by term.
TEST(Derivative, HigherOrdersOfPolynomialTimesExpOrSineFollowLeibniz) {
  std::mt19937 rng(1217);
  std::uniform_int_distribution<int> exponent(0, 40), order(0, 60);
  for (int round = 0; round < 60; ++round) {
    const int a = exponent(rng), n = order(rng);
    const bool sine = round % 2 == 1;
    const char* g = sine ? "sin(x)" : "exp(x)";
    const Expression f = parse("x^" + std::to_string(a) + "*" + g);
    std::vector<Expression> terms;
    mpz_class binomial = 1, falling = 1;  // C(n, k), a!/(a − k)!
    for (int k = 0; k <= std::min(a, n); ++k) {
      if (k > 0) {
        binomial = binomial * (n - k + 1) / k;
        falling *= a - k + 1;
      }
      const int m = (n - k) % 4;
      const Expression gm = !sine ? parse("exp(x)")
                                  : parse(m == 0 ? "sin(x)" : m == 1 ? "cos(x)" : m == 2 ? "-sin(x)" : "-cos(x)");
      terms.push_back(Expression::mul({Expression::big_integer(binomial * falling),
                                       Expression::pow(x, num(a - k)), gm}));
    }
    const Expression d = HigherOrderDerivatives::compute(f, x_var, static_cast<std::uint32_t>(n));
    SCOPED_TRACE(std::string(g) + " a=" + std::to_string(a) + " n=" + std::to_string(n));
    ASSERT_FALSE(d.is(ExprKind::Calculus));
    EXPECT_EXPR(Expression::add({d, Expression::mul(num(-1), Expression::add(terms))}).simplify(), num(0));
  }
}

// Orders far beyond what an uncollected product-rule tree allows: each
// order of x^x collected (its 13th derivative at 1 is −47607144), and
// Leibniz's rule for a polynomial factor (x^1000·exp(x) to order 500 is
// exp(x) times 501 powers of x).
TEST(Derivative, HighOrdersStayWithinTheBudget) {
  const Expression d13 = HigherOrderDerivatives::compute(parse("x^x"), x_var, 13);
  ASSERT_FALSE(d13.is(ExprKind::Calculus));
  EXPECT_EXPR(substitute(d13, VariableMap{{"x", num(1)}}).simplify(), num(-47607144));
  const Expression d500 = HigherOrderDerivatives::compute(parse("x^1000*exp(x)"), x_var, 500);
  ASSERT_TRUE(d500.is_add());
  EXPECT_EQ(d500.operands().size(), 501u);
  // The orders agree with differentiation order by order where that fits.
  for (const char* text : {"x^x", "x^x*sin(x)", "exp(x)/(1 + x)", "tan(x)", "(x^2 + 1)^3*exp(2*x)", "x*ln(x)^2"}) {
    const Expression f = parse(text);
    Expression stepwise = f;
    for (std::uint32_t n = 1; n <= 5; ++n) {
      stepwise = derivative(stepwise, x_var).simplify();
      const Expression d = HigherOrderDerivatives::compute(f, x_var, n);
      for (double at : {0.4, 0.9, 1.7}) {
        auto want = value_at(stepwise, at), got = value_at(d, at);
        ASSERT_TRUE(want && got) << text << " order " << n;
        EXPECT_NEAR(*got, *want, 1e-9 * (1 + std::fabs(*want))) << text << " order " << n << " at " << at;
      }
    }
  }
}

// A power with an exact exponent n gives n·u^(n−1)·u', the tree that the
// general rule u^n·(n'·ln(u) + n·u'/u) gives, for bases of every shape.
TEST(Derivative, ConstantPowerIsTheGeneralRuleMerged) {
  std::mt19937 rng(2026);
  const char* bases[] = {"x+1", "x^2+y", "sin(x)", "cos(2*x)", "x*y", "-x", "2*x", "x^2*y^3", "exp(x)+x",
                         "ln(x)", "sqrt(x+1)", "x^(1/3)", "(x+1)^2*y", "y", "pi", "x+0.5", "a*x^2+b"};
  const char* exponents[] = {"2", "-1", "-2", "3", "1/2", "-1/2", "2/3", "-7/5", "12", "100000000000000000000", "2^70+1/3"};
  std::uniform_int_distribution<int> pick_base(0, std::size(bases) - 1), pick_exponent(0, std::size(exponents) - 1);
  for (int round = 0; round < 300; ++round) {
    const Expression u = parse(bases[pick_base(rng)]), n = parse(exponents[pick_exponent(rng)]);
    const Expression power = simplify_power(u, n);
    if (!power.is_pow()) continue;
    const Expression& base = power.base();
    const Expression& exponent = power.exponent();
    const Expression du = derivative(base, x_var);
    const Expression general = simplify_multiplication(std::vector{
        power, simplify_addition(std::vector{
                   simplify_multiplication(std::vector{num(0), Expression::function("ln", {base})}),
                   simplify_multiplication(std::vector{exponent, Expression::div(du, base)})})}).simplify();
    EXPECT_EXPR(derivative(power, x_var), general) << power.fmt_debug();
  }
}

// A power whose base and exponent are both free of x is constant, also
// where the general rule would meet ln(0) or 0/0.
TEST(Derivative, PowersFreeOfTheVariableAreConstant) {
  for (const char* text : {"0^(1/2)", "0^(1/3)", "(x - x)^(1/2)", "(y - y)^(-1/3)", "2^(1/2)", "pi^e", "y^y"})
    EXPECT_EXPR(derivative(parse(text), x_var), num(0)) << text;
  EXPECT_EXPR(derivative(parse("x + (x - x)^(1/2)"), x_var), num(1));
  EXPECT_EXPR(HigherOrderDerivatives::compute(parse("x^2 + 0^(1/3)"), x_var, 2), num(2));
}

// Each order is the one before differentiated and simplified, while those
// rounds stay within their bounds; past them the collected and Leibniz
// forms answer (HighOrdersStayWithinTheBudget).
TEST(Derivative, HigherOrdersAreRoundsOfSimplifiedDerivatives) {
  for (const char* text : {"(x+1)^2*exp(x)", "x^x", "x^3*sin(x)", "exp(x)/(1 + x)", "tan(x)", "x*ln(x)^2",
                           "(x^2 + 1)^(1/2)", "sin(x)^2*cos(x)", "x^5 + 3*x"}) {
    const Expression f = parse(text);
    Expression rounds = f;
    for (std::uint32_t n = 1; n <= 3; ++n) {
      rounds = derivative(rounds, x_var).simplify();
      EXPECT_EXPR(HigherOrderDerivatives::compute(f, x_var, n), rounds) << text << " order " << n;
    }
  }
}

// Central differences agree with the derivative at random points.
TEST(Derivative, AgreesWithCentralDifferences) {
  std::mt19937 rng(19);
  const char* atoms[] = {"x", "sin(x)", "cos(x)", "exp(x)", "x^2", "x^3", "(x+2)^(1/2)", "ln(x+3)"};
  std::uniform_int_distribution<int> pick(0, std::size(atoms) - 1);
  std::uniform_int_distribution<int> shape(0, 2);
  std::uniform_real_distribution<double> point(-1.0, 1.0);
  for (int round = 0; round < 200; ++round) {
    std::string a = atoms[pick(rng)], b = atoms[pick(rng)];
    std::string text = shape(rng) == 0   ? "(" + a + ")*(" + b + ")"
                       : shape(rng) == 1 ? "(" + a + ")/(" + b + " + 3)"
                                         : "(" + a + ") + 2*(" + b + ")";
    Expression e = parse(text);
    Expression d = derivative(e, x_var);
    double at = point(rng), h = 1e-5;
    auto hi = value_at(e, at + h), lo = value_at(e, at - h), exact = value_at(d, at);
    ASSERT_TRUE(hi && lo && exact) << text;
    EXPECT_NEAR(*exact, (*hi - *lo) / (2 * h), 1e-5 * (1 + std::fabs(*exact))) << text << " at " << at;
  }
}

// Sums c·x^k with whole coefficients, from small words to past 64 bits
// (k·c crossing 2^63 among them), take the derivative on their
// coefficients: the same tree as the rules give each term, summed through
// the canonical sum and simplified. A sum with another symbol, a Rational
// or a call goes by the rules.
TEST(Derivative, PolynomialSumsOnTheirCoefficientsGiveTheRulesTree) {
  std::mt19937 rng(65);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  const auto coefficient = [&]() -> Expression {
    static constexpr std::int64_t kWords[] = {1, 2, 3, 7, -1, -5, 3037000500, std::int64_t{1} << 61, INT64_MAX, INT64_MIN};
    switch (pick(12)) {
      case 0: return Expression::big_integer(mpz_class("-170141183460469231731687303715884105727"));
      case 1: return Expression::big_integer((mpz_class(1) << 200) + 7);
      default: return Expression::integer(kWords[pick(std::size(kWords))]);
    }
  };
  int dense = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<Expression> terms;
    const std::size_t count = 2 + pick(round < 250 ? 30 : 300);
    for (std::size_t i = 0; i < count; ++i) {
      const auto k = static_cast<std::int64_t>(pick(round % 5 == 0 ? 4000 : 60));
      const Expression power = k == 0 ? num(1) : k == 1 ? x : Expression::pow(x, num(k));
      terms.push_back(Expression::mul({coefficient(), power}));
    }
    if (round % 10 == 9) terms.push_back(pick(2) ? Expression::symbol("y") : Expression::rational(1, 3));
    const Expression e = Expression::add(terms);
    if (!e.is_add()) continue;
    std::vector<Expression> parts;
    for (const Expression& t : e.operands()) parts.push_back(derivative(t, x_var));
    Expression reference = Expression::add(parts);
    if (!reference.known_simplified()) reference = reference.simplify();
    const Expression d = derivative(e, x_var);
    if (d.known_simplified() && round % 10 != 9) ++dense;
    ASSERT_TRUE(identical_trees(d, reference)) << e.fmt_debug() << "\n" << d.fmt_debug() << "\n" << reference.fmt_debug();
  }
  EXPECT_GT(dense, 200);
}

// Random sums of terms whose calls repeat from term to term as separate
// nodes (cos(x) in every cos(x)^k, sin(k·x) beside cos(k·x)) and whose
// terms carry whole or rational coefficients: the derivative of the sum is
// the same tree as the derivatives of its terms, each taken alone, summed
// through the canonical sum, a term c·R as the canonical product of c and
// the derivative of R.
TEST(Derivative, SumOfRepeatedCallsIsTheSumOfItsTermsDerivatives) {
  std::mt19937 rng(600);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const char* coefficients[] = {"3", "-2", "7/5", "-1/3", "12"};
  for (int round = 0; round < 60; ++round) {
    std::string text;
    const int count = 1 + pick(12);
    for (int i = 0; i < count; ++i) {
      const std::string k = std::to_string(2 + pick(9)), c = coefficients[pick(5)];
      const std::string shapes[] = {
          c + "*x^" + k + "*sin(" + k + "*x)", "cos(x)^" + k + "/(x + " + k + ")",
          "exp(x/" + k + ")*sqrt(x + " + k + ")", c + "*sin(x)*cos(" + k + "*x)",
          c + "*(x + 1)^" + k + "*exp(x)", c + "*ln(x + " + k + ")*sin(x)", c + "*cos(x)^" + k,
      };
      text += (i ? " + " : "") + shapes[pick(7)];
    }
    const Expression e = parse(text);
    std::vector<Expression> parts;
    for (const Expression& t : e.is_add() ? e.operands() : std::span<const Expression>(&e, 1)) {
      const bool scaled = t.is_mul() && t.operands().size() == 2 && t.operands()[0].is_number();
      parts.push_back(scaled ? Expression::mul({t.operands()[0], derivative(t.operands()[1], x_var)})
                             : derivative(t, x_var));
    }
    Expression reference = Expression::add(parts);
    if (!reference.known_simplified()) reference = reference.simplify();
    const Expression d = derivative(e, x_var);
    ASSERT_TRUE(identical_trees(d, reference)) << text << "\n" << d.fmt_debug() << "\n" << reference.fmt_debug();
  }
}

}  // namespace
}  // namespace calculus_test
