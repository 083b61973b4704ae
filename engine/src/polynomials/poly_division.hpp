#pragma once
// Long division of dense polynomials, and the greatest common divisor of
// two of them over 64-bit integers or small rationals.
#include <cstdint>
#include <utility>

#include "core/math_error.hpp"
#include "polynomials/poly.hpp"

namespace quorvane::inline polynomials {

template <class Coeff>
using QuotientRemainder = std::pair<Poly<Coeff>, Poly<Coeff>>;

// (quotient, remainder) of a by b; DivisionByZero for b zero. Over the
// integers a step is taken only when the divisor's leading coefficient
// divides the coefficient to eliminate, and the division stops at the first
// that it does not divide, so the remainder may keep a degree at or above
// deg b. Arithmetic that would leave the coefficient range fails with
// NumericOverflow.
MathResult<QuotientRemainder<std::int64_t>> div_rem(const IntPoly& a, const IntPoly& b);
MathResult<QuotientRemainder<SmallRational>> div_rem(const RationalPoly& a, const RationalPoly& b);
// The same over whole numbers of any size: NumericOverflow only when the
// coefficient work passes kMaxBigDivisionWork.
MathResult<QuotientRemainder<mpz_class>> div_rem(const BigIntPoly& a, const BigIntPoly& b);
// The same over exact rationals of any size, every step taken.
MathResult<QuotientRemainder<mpq_class>> div_rem(const BigRationalPoly& a, const BigRationalPoly& b);
// Units of coefficient work of one division over whole numbers or
// rationals of any size, each product or exact division charged (limbs of
// one operand + 2)·(limbs of the other + 2) before it is done: about a
// second of work.
inline constexpr std::uint64_t kMaxBigDivisionWork = 1'200'000'000;

// p with 64-bit coefficients; none when one does not fit.
std::optional<IntPoly> to_int64_poly(const BigIntPoly& p);
BigIntPoly to_big_int_poly(const IntPoly& p);

// The primitive greatest common divisor with a positive leading
// coefficient (the gcd of the contents is not multiplied back in); one zero
// operand gives the other's primitive part; two give DivisionByZero. A gcd
// that does not fit 64 bits or passes the coefficient bound gives
// NumericOverflow.
MathResult<IntPoly> poly_gcd(const IntPoly& a, const IntPoly& b);
// The same over whole numbers of any size: NumericOverflow when a
// coefficient of an operand's primitive part (bounded_primitive_part) or of
// the work passes kMaxGcdCoefficientBits.
MathResult<BigIntPoly> poly_gcd(const BigIntPoly& a, const BigIntPoly& b);
// The primitive integer gcd of the primitive parts of rational polynomials
// of any size, refused as the integer one.
MathResult<BigIntPoly> poly_gcd(const BigRationalPoly& a, const BigRationalPoly& b);
// The last non-zero remainder of the primitive remainder sequence over the
// rationals, divided by its content (the first coefficient of magnitude one
// met from the constant term, else the leading coefficient's magnitude);
// the sign is left as the sequence gives it.
MathResult<RationalPoly> poly_gcd(const RationalPoly& a, const RationalPoly& b);

}  // namespace quorvane::polynomials
