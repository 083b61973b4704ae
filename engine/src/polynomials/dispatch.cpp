#include "polynomials/dispatch.hpp"

#include "core/gcd.hpp"
#include "polynomials/poly.hpp"
#include "polynomials/poly_division.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline polynomials::dispatch {

namespace {

std::optional<RationalPoly> as_rational(const Expression& e, const Symbol& x) {
  return try_rational_poly_from_expression(e, x);
}

template <class Coeff>
Expression to_expression(const Poly<Coeff>& p, const Symbol& x) {
  if constexpr (std::is_same_v<Coeff, SmallRational>) {
    return rational_poly_to_expression(p.coeffs, x);
  } else {
    return p.to_expression(x);
  }
}

// Runs `op` on both operands converted by `convert`; none when a conversion
// fails.
template <class Convert, class Op>
auto on_polynomials(const Expression& a, const Expression& b, const Symbol& x, Convert convert, Op op)
    -> std::optional<decltype(op(*convert(a, x), *convert(b, x)))> {
  auto pa = convert(a, x);
  auto pb = convert(b, x);
  if (!pa || !pb) return std::nullopt;
  return op(*pa, *pb);
}

enum class Path { Integer, Rational, Other };

Path choose_path(const Expression& a, const Expression& b, const Symbol& x) {
  const CoefficientType ta = analyze_coefficient_type(a, x);
  const CoefficientType tb = analyze_coefficient_type(b, x);
  if (ta == CoefficientType::Integer && tb == CoefficientType::Integer) return Path::Integer;
  if (ta == CoefficientType::Rational || tb == CoefficientType::Rational) return Path::Rational;
  return Path::Other;
}

template <class Coeff>
MathResult<ExpressionPair> divide(const Poly<Coeff>& a, const Poly<Coeff>& b, const Symbol& x) {
  auto qr = div_rem(a, b);
  if (!qr) return std::move(qr).error();
  return ExpressionPair{to_expression(qr.value().first, x), to_expression(qr.value().second, x)};
}

template <class Coeff>
MathResult<Expression> gcd_of(const Poly<Coeff>& a, const Poly<Coeff>& b, const Symbol& x) {
  auto g = poly_gcd(a, b);
  if (!g) return std::move(g).error();
  return to_expression(g.value(), x);
}

// `run` on both operands as integer or small-rational polynomials, as their
// coefficients decide; where that path does not convert or fails (a number
// past 64 bits, an overflow), on both read with coefficients of any size,
// whole ones first. None when no reading takes both operands; otherwise
// the last result, so that an operation whose work was refused gives that
// refusal rather than passing for one that does not apply.
template <class Run>
auto by_coefficients(const Expression& a, const Expression& b, const Symbol& x, Run run)
    -> std::optional<decltype(run(IntPoly{}, IntPoly{}))> {
  std::optional<decltype(run(IntPoly{}, IntPoly{}))> out;
  const Path path = choose_path(a, b, x);
  switch (path) {
    case Path::Integer: out = on_polynomials(a, b, x, IntPoly::try_from_expression, run); break;
    case Path::Rational: out = on_polynomials(a, b, x, as_rational, run); break;
    case Path::Other: break;
  }
  if (out && *out) return out;
  if (auto wide = on_polynomials(a, b, x, BigIntPoly::try_from_expression, run)) return wide;
  if (path != Path::Rational) return out;
  if (auto wide = on_polynomials(a, b, x, BigRationalPoly::try_from_expression, run)) return wide;
  return out;
}

// True when x is the only symbol of e (or e has none).
bool only_in(const Expression& e, const Symbol& x) {
  for (const Symbol& s : e.find_variables())
    if (s != x) return false;
  return true;
}

// The gcd of two nonzero polynomials in x alone that no dense reading took
// as written (products and powers of sums, 7·(x + 1)): the core gcd
// multiplies them out under its own bounds; none for operands that are not
// polynomials, and a bound that refused the work is its NumericOverflow.
std::optional<MathResult<Expression>> multiplied_out_gcd(const Expression& a, const Expression& b, const Symbol& x) {
  if (!only_in(a, x) || !only_in(b, x)) return std::nullopt;
  auto g = checked_gcd(a, b);
  if (g) return MathResult<Expression>(std::move(g).value());
  if (g.error().bound.empty()) return std::nullopt;
  return MathResult<Expression>(MathError::numeric_overflow("polynomial gcd"));
}

}  // namespace

MathResult<ExpressionPair> polynomial_div(const Expression& a, const Expression& b, const Symbol& x) {
  if (is_zero(b)) return ExpressionPair{Expression::undefined(), Expression::undefined()};
  if (is_zero(a)) return ExpressionPair{Expression::integer(0), Expression::integer(0)};
  if (a == b) return ExpressionPair{Expression::integer(1), Expression::integer(0)};
  if (auto qr = by_coefficients(a, b, x, [&](const auto& pa, const auto& pb) { return divide(pa, pb, x); })) return *qr;
  return ExpressionPair{Expression::integer(0), a};
}

MathResult<Expression> polynomial_gcd(const Expression& a, const Expression& b, const Symbol& x) {
  if (is_zero(a) && is_zero(b)) return a;
  if (auto g = by_coefficients(a, b, x, [&](const auto& pa, const auto& pb) { return gcd_of(pa, pb, x); })) return *g;
  if (is_zero(b)) return a;
  if (is_zero(a)) return b;
  if (auto g = multiplied_out_gcd(a, b, x)) return std::move(*g);
  return Expression::integer(1);
}

}  // namespace quorvane::polynomials::dispatch
