/*
 * Pins down how a function name and its argument list lead to an evaluated expression. Most tests
 * call the dispatcher directly and compare its answer with a known value or with the evaluator
 * called by hand, so they check the routing as well as the mathematics. An empty result means that
 * the dispatcher declines the call, which differs from returning a call as its answer, as
 * arcsin(2) does. The last test enters through simplify(), where a declined call has to survive
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/evaluation/dispatch.hpp"
#include "core/evaluation/substitution.hpp"
#include "shared/expression_printer.hpp"
#include "functions/evaluators.hpp"
#include "shared/builders.hpp"

using namespace quorvane;

namespace {

using test_support::sym;
using test_support::num;
using test_support::call;
// Takes 1 or -1 and gives pi/2 or -pi/2 as an exact product of a rational and pi, not as a rounded
// number.
Expression half_pi(std::int64_t sign) { return Expression::mul({Expression::rational(sign, 2), Expression::pi()}); }

// Lets the tests write the arguments as a braced list at the call.
std::optional<Expression> dispatch(const char* name, std::vector<Expression> args) {
  return evaluate_function_dispatch(name, args);
}

struct DispatchCase {
  const char* name;
  std::vector<Expression> args;
  std::optional<Expression> expected;  // none: the call is kept
};

TEST(FunctionDispatch, RoutesNamesAndRefusesWrongArity) {
  const Expression x = sym("x"), y = sym("y");
  // One-argument log means base 10 here, and the short inverse names come back under their arc
  // names. Names are case sensitive, so "Sin" is unknown. A Bessel order has to be an integer of
  // limited size: 0 is accepted, while Float 1.0 and 2^32 are declined. "roots" is declined with
  // these arguments too.
  const DispatchCase cases[] = {
      {"log", {num(100)}, evaluators::log10(num(100))},
      {"log", {x}, call("log10", {x})},
      {"atan", {x}, call("arctan", {x})},
      {"asin", {x}, call("arcsin", {x})},
      {"acos", {x}, call("arccos", {x})},
      {"mod", {num(7), num(3)}, evaluators::modulo(num(7), num(3))},
      {"mod", {num(7)}, std::nullopt},
      {"sin", {x, y}, std::nullopt},
      {"sin", {}, std::nullopt},
      {"Sin", {x}, std::nullopt},
      {"no_such_function", {x}, std::nullopt},
      {"expand", {Expression::raw_add({x, num(1)})}, Expression::raw_add({x, num(1)})},
      {"factor", {x}, x},
      {"undefined", {x}, Expression::undefined()},
      {"undefined", {}, std::nullopt},
      {"roots", {x, num(2)}, std::nullopt},
      {"degree", {Expression::raw_pow(x, num(3)), x}, num(3)},
      {"bessel_j", {Expression::floating(1.0), x}, std::nullopt},
      {"bessel_j", {num(0), x}, evaluators::bessel_j(0, x)},
      {"besselj", {num(std::int64_t{1} << 32), x}, std::nullopt},
      {"polygamma", {num(1), x}, evaluators::polygamma(1, x)},
      {"gcd", {num(12), num(-18)}, num(6)},
  };
  for (const auto& c : cases) {
    const auto got = evaluate_function_dispatch(c.name, c.args);
    // Compares presence first, so that both optionals hold a value when they are dereferenced
    // below.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name << " with " << c.args.size() << " arguments";
    if (got) {
      EXPECT_EQ(*got, *c.expected) << c.name << ": " << got->fmt_debug();
    }
  }
}

// The explicit polynomial of degree 2 at the point p.
Expression degree_two_at(Expression (*expansion)(std::uint64_t), const Expression& p) {
  // The expansions are written in the symbol x, so the point is put in for "x" and the result
  // simplified to a form that can be compared with the dispatcher's.
  return substitute(expansion(2), VariableMap{{"x", p}}).simplify();
}

// Every name of the table reaches its evaluator with its own arity (the
// two-argument rows with the first argument 2), and with one argument more
// it is left alone. Three points tell the evaluators apart.
TEST(FunctionDispatch, EveryNameReachesItsEvaluator) {
  namespace ev = evaluators;
  using Evaluator = std::function<Expression(const Expression&)>;
  const Expression two = num(2);
  // Aliases get rows of their own, such as bessel_y and bessely, since each spelling has to be
  // routed. For the polynomial rows the leading 2 is the degree, for bessel_y the order, and for
  // lcm and beta an ordinary first argument.
  const struct {
    const char* name;
    bool takes_two;
    Evaluator expected;
  } cases[] = {
      {"ln", false, ev::ln},
      {"log10", false, ev::log10},
      {"exp", false, ev::exp},
      {"sqrt", false, ev::sqrt},
      {"abs", false, ev::abs},
      {"sign", false, ev::sign},
      {"floor", false, ev::floor},
      {"ceil", false, ev::ceil},
      {"round", false, ev::round},
      {"sin", false, ev::sin},
      {"cos", false, ev::cos},
      {"tan", false, ev::tan},
      {"arctan", false, ev::arctan},
      {"sinh", false, ev::sinh},
      {"cosh", false, ev::cosh},
      {"tanh", false, ev::tanh},
      {"erf", false, ev::erf},
      {"erfc", false, ev::erfc},
      {"gamma", false, ev::gamma},
      {"digamma", false, ev::digamma},
      {"zeta", false, ev::zeta},
      {"factorial", false, ev::factorial},
      {"isprime", false, ev::isprime},
      {"lcm", true, [&](const Expression& p) { return ev::lcm(two, p); }},
      {"beta", true, [&](const Expression& p) { return ev::beta(two, p); }},
      {"bessel_y", true, [](const Expression& p) { return ev::bessel_y(2, p); }},
      {"bessely", true, [](const Expression& p) { return ev::bessel_y(2, p); }},
      {"hermiteh", true, [](const Expression& p) { return degree_two_at(ev::expand_hermite_symbolic, p); }},
      {"legendrep", true, [](const Expression& p) { return degree_two_at(ev::expand_legendre_symbolic, p); }},
      {"laguerre", true, [](const Expression& p) { return degree_two_at(ev::expand_laguerre_symbolic, p); }},
      {"chebyshev_first", true,
       [](const Expression& p) { return degree_two_at(ev::expand_chebyshev_first_symbolic, p); }},
      {"chebyshevu", true, [](const Expression& p) { return degree_two_at(ev::expand_chebyshev_second_symbolic, p); }},
      {"chebyshev_second", true,
       [](const Expression& p) { return degree_two_at(ev::expand_chebyshev_second_symbolic, p); }},
  };
  for (const auto& c : cases) {
    // The points have exact binary forms and include a negative value, one inside and two outside
    // the range -1 to 1. Evaluators that agree at one point can so be told apart at another: floor
    // and ceil differ at 0.5, abs and sign at -1.5.
    for (double point : {0.5, -1.5, 2.5}) {
      const Expression p = Expression::floating(point);
      std::vector<Expression> args = c.takes_two ? std::vector<Expression>{two, p} : std::vector<Expression>{p};
      EXPECT_EQ(evaluate_function_dispatch(c.name, args), c.expected(p)) << c.name << " at " << point;
      // The list is extended only after the regular call has been compared. It now holds one
      // argument too many, two or three depending on the row.
      args.push_back(two);
      EXPECT_FALSE(evaluate_function_dispatch(c.name, args)) << c.name << " with an extra argument";
    }
  }
}

TEST(FunctionDispatch, InverseSineAndCosineRules) {
  // The exact values at -1, 0 and 1 stay symbolic, and a Float inside the range gives a Float.
  // Arguments outside the range, and the rational 1/2, come back as an arcsin call. That still
  // counts as an answer, so every row here has an expected value.
  const DispatchCase cases[] = {
      {"arcsin", {num(0)}, num(0)},
      {"arcsin", {num(1)}, half_pi(1)},
      {"asin", {num(1)}, half_pi(1)},
      {"arcsin", {num(-1)}, half_pi(-1)},
      {"arcsin", {num(2)}, call("arcsin", {num(2)})},
      {"arcsin", {Expression::floating(0.5)}, Expression::floating(std::asin(0.5))},
      {"arcsin", {Expression::floating(1.5)}, call("arcsin", {Expression::floating(1.5)})},
      {"arcsin", {Expression::rational(1, 2)}, call("arcsin", {Expression::rational(1, 2)})},
      {"arccos", {num(-1)}, Expression::pi()},
      {"arccos", {num(0)}, half_pi(1)},
      {"acos", {num(1)}, num(0)},
      {"arccos", {Expression::floating(0.5)}, Expression::floating(std::acos(0.5))},
  };
  for (const auto& c : cases) {
    const auto got = evaluate_function_dispatch(c.name, c.args);
    ASSERT_TRUE(got) << c.name;
    EXPECT_EQ(*got, *c.expected) << c.name << "(" << c.args[0].fmt_debug() << ") gave " << got->fmt_debug();
  }
}

TEST(FunctionDispatch, LogarithmToABase) {
  const Expression x = sym("x");
  // The first argument is the value and the second the base. 8 = 2^3 gives the exact integer 3,
  // while 12 is no power of 2 and falls back to a quotient of natural logarithms. The expected
  // Float is formed by the same division, because the comparison is exact. Base 1 is declined, as
  // its logarithm is 0 and would be the divisor, and so is a negative base.
  const DispatchCase cases[] = {
      {"log", {num(8), num(2)}, num(3)},
      {"log", {num(1), x}, num(0)},
      {"log", {x, x}, num(1)},
      {"log", {num(100), num(10)}, evaluators::log10(num(100))},
      {"log", {num(12), num(2)}, Expression::floating(std::log(12.0) / std::log(2.0))},
      {"log", {Expression::floating(2.0), Expression::floating(4.0)}, Expression::floating(0.5)},
      {"log", {x, num(2)}, std::nullopt},
      {"log", {num(8), num(1)}, std::nullopt},
      {"log", {num(8), num(-2)}, std::nullopt},
      {"log", {num(8), num(2), num(3)}, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto got = evaluate_function_dispatch(c.name, c.args);
    // The failure message reads args[1], so a row in this table needs at least two arguments.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.args[0].fmt_debug() << ", " << c.args[1].fmt_debug();
    if (got) {
      EXPECT_EQ(*got, *c.expected) << got->fmt_debug();
    }
  }
}

TEST(FunctionDispatch, OrthogonalPolynomials) {
  const Expression x = sym("x"), y = sym("y");
  // When the second argument is the symbol x itself, the answer is the plain expansion.
  EXPECT_EQ(dispatch("chebyshev_t", {num(2), x}), evaluators::expand_chebyshev_first_symbolic(2));
  // T_2(x) = 2x^2 - 1 gives 2 * 9 - 1 = 17. The next lines follow in the same way: U_3(1) = 8 - 4
  // = 4, H_2(1) = 4 - 2 = 2 and L_1(1) = 1 - 1 = 0.
  EXPECT_EQ(dispatch("chebyshev_t", {num(2), num(3)}), num(17));
  EXPECT_EQ(dispatch("chebyshev_u", {num(3), num(1)}), num(4));
  EXPECT_EQ(dispatch("hermite", {num(2), num(1)}), num(2));
  EXPECT_EQ(dispatch("laguerrel", {num(1), num(1)}), num(0));
  const VariableMap x_is_y{{"x", y}};
  EXPECT_EQ(dispatch("legendre_p", {num(2), y}),
            substitute(evaluators::expand_legendre_symbolic(2), x_is_y).simplify());
  // A degree stored as a big integer is accepted when its value is small enough, and degree 0
  // gives the constant 1.
  EXPECT_EQ(dispatch("chebyshevt", {Expression::big_integer(mpz_class(0)), x}), num(1));
  // The degree has to be an exact integer from 0 up to kMaxOrthogonalDegree. Float 2.0 is declined
  // although it is whole, the fourth value lies just past the limit, and 10^20 does not fit in 64
  // bits.
  for (const Expression& bad_degree : {num(-1), Expression::floating(2.0), Expression::rational(1, 2),
                                       num(static_cast<std::int64_t>(evaluators::kMaxOrthogonalDegree) + 1),
                                       Expression::big_integer(mpz_class("100000000000000000000")), x})
    EXPECT_FALSE(dispatch("chebyshev_t", {bad_degree, x})) << bad_degree.fmt_debug();
  EXPECT_FALSE(dispatch("chebyshev_t", {num(2)}));
}

}  // namespace

namespace {

TEST(FunctionDispatch, SimplifyEvaluatesKnownCalls) {
  const Expression x = sym("x"), y = sym("y");
  // The sqrt row needs its argument reduced first, from 2 + 2 to 4, before the root is exact. exp
  // cancels ln but has to leave log alone: with one argument log is base 10, so exp(log(x)) is not
  // x.
  const struct {
    Expression input, expected;
  } cases[] = {
      {call("sqrt", {Expression::raw_add({num(2), num(2)})}), num(2)},
      {call("chebyshev_t", {num(2), num(3)}), num(17)},
      {call("log", {num(8), num(2)}), num(3)},
      {call("sin", {x, y}), call("sin", {x, y})},
      {call("exp", {call("ln", {x})}), x},
      {call("exp", {call("log", {x})}), call("exp", {call("log", {x})})},
  };
  for (const auto& c : cases) EXPECT_EQ(c.input.simplify(), c.expected) << c.input.fmt_debug();
}

}  // namespace
