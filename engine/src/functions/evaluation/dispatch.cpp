// The single table from function names to their evaluators.
#include "core/evaluation/dispatch.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "functions/evaluation/log_to_base.hpp"
#include "core/evaluation/substitution.hpp"
#include "core/gcd.hpp"
#include "functions/evaluators.hpp"

namespace quorvane::inline core {

namespace {

using Args = std::span<const Expression>;
using Handler = std::optional<Expression> (*)(Args);

// One accepted call form. Aliases get rows of their own, and one name may appear again with
// another arity. The handler may index its arguments up to arity without checking, because
// dispatch compares the count first.
struct Row {
  std::string_view name;
  std::size_t arity;
  Handler handler;
};

// Wraps an evaluator, fixed at compile time, into the common Handler signature, so the table can
// hold plain function pointers. A call the evaluator leaves unevaluated is still returned as a
// value, not as nullopt.
template <Expression (*F)(const Expression&)>
std::optional<Expression> unary(Args a) {
  return F(a[0]);
}

template <Expression (*F)(const Expression&, const Expression&)>
std::optional<Expression> binary(Args a) {
  return F(a[0], a[1]);
}

template <Expression (*F)(const Expression&, const Symbol&)>
std::optional<Expression> with_symbol(Args a) {
  // The second argument names the variable, so a number or compound expression there is declined
  // with nullopt.
  if (!a[1].is_symbol()) return std::nullopt;
  return F(a[0], a[1].symbol());
}

// An order given as an Integer within the 32-bit range.
template <Expression (*F)(std::int32_t, const Expression&)>
std::optional<Expression> with_order(Args a) {
  if (!a[0].is_integer()) return std::nullopt;
  // Checked before narrowing: an order of 2^32 would otherwise wrap to 0 and evaluate a different
  // function.
  const std::int64_t order = a[0].integer_value();
  if (order < std::numeric_limits<std::int32_t>::min() || order > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return F(static_cast<std::int32_t>(order), a[1]);
}

// The expansion function is the template argument; the call supplies the degree first and the
// point second.
template <ExplicitPolynomial E>
std::optional<Expression> orthogonal(Args a) {
  return evaluate_orthogonal_polynomial(a[0], a[1], E);
}

// Pi/2 or -Pi/2 as an exact product, for sign 1 or -1.
Expression half_pi(std::int64_t sign) { return Expression::mul({Expression::rational(sign, 2), Expression::pi()}); }

// Exact values at 0 and ±1, the Float value for a Float in [-1, 1], and
// the call "arcsin"(a) otherwise.
std::optional<Expression> arcsin_rule(Args args) {
  const Expression& a = args[0];
  if (a.is_integer(0)) return Expression::integer(0);
  if (a.is_integer(1)) return half_pi(1);
  if (a.is_integer(-1)) return half_pi(-1);
  // std::asin gives NaN outside [-1, 1], so a Float 1.5 stays a call; NaN fails the comparison and
  // does as well.
  if (a.is_float() && std::fabs(a.float_value()) <= 1.0) return Expression::floating(std::asin(a.float_value()));
  // Uses the long name whichever alias was called, so asin(x) comes back as arcsin(x).
  return Expression::function("arcsin", {a});
}

// Same scheme as arcsin_rule with the exact values Pi, Pi/2 and 0 at -1, 0 and 1. Only Integers
// match these; the Float 1.0 goes through std::acos.
std::optional<Expression> arccos_rule(Args args) {
  const Expression& a = args[0];
  if (a.is_integer(-1)) return Expression::pi();
  if (a.is_integer(1)) return Expression::integer(0);
  if (a.is_integer(0)) return half_pi(1);
  if (a.is_float() && std::fabs(a.float_value()) <= 1.0) return Expression::floating(std::acos(a.float_value()));
  return Expression::function("arccos", {a});
}

std::optional<Expression> identity(Args a) { return a[0]; }
std::optional<Expression> undefined_constant(Args) { return Expression::undefined(); }
std::optional<Expression> log_with_base(Args a) { return log_to_base(a[0], a[1]); }

namespace ev = evaluators;

// "log" is the base-10 logarithm with one argument and the logarithm to
// the given base with two.
constexpr std::array kRows{
    Row{"ln", 1, unary<ev::ln>},
    Row{"log", 1, unary<ev::log10>},
    Row{"log", 2, log_with_base},
    Row{"log10", 1, unary<ev::log10>},
    Row{"exp", 1, unary<ev::exp>},
    Row{"sqrt", 1, unary<ev::sqrt>},
    Row{"abs", 1, unary<ev::abs>},
    Row{"sign", 1, unary<ev::sign>},
    Row{"floor", 1, unary<ev::floor>},
    Row{"ceil", 1, unary<ev::ceil>},
    Row{"round", 1, unary<ev::round>},
    Row{"sin", 1, unary<ev::sin>},
    Row{"cos", 1, unary<ev::cos>},
    Row{"tan", 1, unary<ev::tan>},
    Row{"sec", 1, unary<ev::sec>},
    Row{"csc", 1, unary<ev::csc>},
    Row{"cot", 1, unary<ev::cot>},
    Row{"atan", 1, unary<ev::arctan>},
    Row{"arctan", 1, unary<ev::arctan>},
    Row{"asin", 1, arcsin_rule},
    Row{"arcsin", 1, arcsin_rule},
    Row{"acos", 1, arccos_rule},
    Row{"arccos", 1, arccos_rule},
    Row{"sinh", 1, unary<ev::sinh>},
    Row{"cosh", 1, unary<ev::cosh>},
    Row{"tanh", 1, unary<ev::tanh>},
    Row{"erf", 1, unary<ev::erf>},
    Row{"erfc", 1, unary<ev::erfc>},
    Row{"gamma", 1, unary<ev::gamma>},
    Row{"digamma", 1, unary<ev::digamma>},
    Row{"zeta", 1, unary<ev::zeta>},
    Row{"factorial", 1, unary<ev::factorial>},
    Row{"isprime", 1, unary<ev::isprime>},
    Row{"expand", 1, identity},
    Row{"factor", 1, identity},
    Row{"undefined", 1, undefined_constant},
    Row{"gcd", 2, binary<gcd>},
    Row{"lcm", 2, binary<ev::lcm>},
    Row{"mod", 2, binary<ev::modulo>},
    Row{"beta", 2, binary<ev::beta>},
    Row{"roots", 2, with_symbol<ev::roots>},
    Row{"degree", 2, with_symbol<ev::degree>},
    Row{"bessel_j", 2, with_order<ev::bessel_j>},
    Row{"besselj", 2, with_order<ev::bessel_j>},
    Row{"bessel_y", 2, with_order<ev::bessel_y>},
    Row{"bessely", 2, with_order<ev::bessel_y>},
    Row{"polygamma", 2, with_order<ev::polygamma>},
    Row{"hermite", 2, orthogonal<ev::expand_hermite_symbolic>},
    Row{"hermiteh", 2, orthogonal<ev::expand_hermite_symbolic>},
    Row{"legendre_p", 2, orthogonal<ev::expand_legendre_symbolic>},
    Row{"legendrep", 2, orthogonal<ev::expand_legendre_symbolic>},
    Row{"laguerre", 2, orthogonal<ev::expand_laguerre_symbolic>},
    Row{"laguerrel", 2, orthogonal<ev::expand_laguerre_symbolic>},
    Row{"chebyshev_t", 2, orthogonal<ev::expand_chebyshev_first_symbolic>},
    Row{"chebyshevt", 2, orthogonal<ev::expand_chebyshev_first_symbolic>},
    Row{"chebyshev_first", 2, orthogonal<ev::expand_chebyshev_first_symbolic>},
    Row{"chebyshev_u", 2, orthogonal<ev::expand_chebyshev_second_symbolic>},
    Row{"chebyshevu", 2, orthogonal<ev::expand_chebyshev_second_symbolic>},
    Row{"chebyshev_second", 2, orthogonal<ev::expand_chebyshev_second_symbolic>},
};

// The degree of an orthogonal polynomial call, within the expansion bound.
std::optional<std::uint64_t> polynomial_degree(const Expression& d) {
  // Left unset here because each branch below either assigns it or returns.
  std::uint64_t n;
  if (d.is_integer()) {
    if (d.integer_value() < 0) return std::nullopt;
    n = static_cast<std::uint64_t>(d.integer_value());
  } else if (d.is_big_integer()) {
    const mpz_class& v = d.big_integer_value();
    // mpz_get_ui keeps only the low bits, so negative and wider values are refused first. 2^64
    // needs 65 bits and is declined; 2^64 - 1 passes here and meets the degree bound below.
    if (sgn(v) < 0 || mpz_sizeinbase(v.get_mpz_t(), 2) > 64) return std::nullopt;
    n = sgn(v) == 0 ? 0 : mpz_get_ui(v.get_mpz_t());
  } else {
    return std::nullopt;
  }
  // Applied before any expansion is built, so a huge degree costs nothing but this test.
  if (n > evaluators::kMaxOrthogonalDegree) return std::nullopt;
  return n;
}

}  // namespace

// Builds the polynomial in the variable x for the given degree, then puts the point in place of x.
// An unusable degree gives nullopt, whatever the point is.
std::optional<Expression> evaluate_orthogonal_polynomial(const Expression& degree, const Expression& point,
                                                         ExplicitPolynomial expansion) {
  const auto n = polynomial_degree(degree);
  if (!n) return std::nullopt;
  Expression p = expansion(*n);
  // The expansion is already written in x, so substituting x for itself would add nothing.
  if (point.is_symbol() && point.symbol_name() == "x") return p;
  VariableMap at_point;
  // The key must be the variable name the expansions use; with another name the point would not be
  // inserted.
  at_point.emplace("x", point);
  // For the Chebyshev polynomial of the first kind of degree 2, which is 2x^2 - 1, the point 3
  // gives 2*9 - 1 = 17.
  return substitute(p, at_point).simplify();
}

// Finds the handler by exact name and argument count in a linear scan. nullopt means either that
// no row fits or that the handler declined its arguments, and the caller cannot tell which.
std::optional<Expression> evaluate_function_dispatch(std::string_view name, std::span<const Expression> args) {
  if (args.empty()) return std::nullopt;
  // Both tests are needed: "log" has two rows, and the count decides between base 10 and an
  // explicit base.
  for (const Row& row : kRows)
    if (row.arity == args.size() && row.name == name) return row.handler(args);
  return std::nullopt;
}

}  // namespace quorvane::core
