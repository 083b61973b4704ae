#pragma once
// Dense polynomials in one variable with arbitrary-precision rational
// coefficients: the exact form in which the general gcd, cofactors and
// least common multiples of expressions are computed. Products and integer
// powers of polynomials are multiplied out while reading, within the
// degree bound of the dense polynomials and the coefficient bound of the
// gcd.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "polynomials/coefficient_ops.hpp"
#include "polynomials/poly.hpp"

namespace quorvane::inline polynomials {

using BigRationalCoeffs = std::vector<mpq_class>;  // constant first, no trailing zero

struct BigPolyRead {
  enum class Status { Ok, NotPolynomial, OverBound };
  Status status = Status::NotPolynomial;
  BigRationalCoeffs coeffs;
  std::string bound;  // for OverBound: which bound, as a message fragment
};

// How floats are read: as no polynomial's coefficient, or as the dyadic
// rational each finite float is exactly (0.5 as 1/2, 0.1 as
// 3602879701896397/2^55), for questions a float's exact value answers.
enum class FloatCoefficients { Rejected, Exact };

// The largest degree and coefficient (bits of numerator and of
// denominator) that a reading builds, its result and every sum, product and
// power on the way. A product's degree is the sum of its factors' degrees,
// so it is refused before it is multiplied out.
struct BigPolyBounds {
  std::int64_t degree = kMaxDensePolyDegree;
  std::size_t coefficient_bits = kMaxGcdCoefficientBits;
};

// e as a polynomial in x over the rationals: numbers (floats as `floats`
// says), x, sums, products and powers with a machine Integer exponent of at
// least 0. Any other symbol, function or node, or a float that is not
// finite, makes it NotPolynomial; a polynomial past `bounds` is OverBound.
BigPolyRead read_big_poly(const Expression& e, const Symbol& x,
                          FloatCoefficients floats = FloatCoefficients::Rejected, BigPolyBounds bounds = {});

Expression big_poly_to_expression(const BigRationalCoeffs& p, const Symbol& x);

// Drops trailing zeros.
void big_poly_trim(BigRationalCoeffs& p);
BigRationalCoeffs big_poly_multiply(const BigRationalCoeffs& a, const BigRationalCoeffs& b);

// (quotient, remainder) of a by a non-zero b over the rationals.
std::pair<BigRationalCoeffs, BigRationalCoeffs> big_poly_divide(const BigRationalCoeffs& a, const BigRationalCoeffs& b);
// q with a = q·b exactly over the rationals (b not zero); none otherwise.
std::optional<BigRationalCoeffs> big_poly_exact_quotient(const BigRationalCoeffs& a, const BigRationalCoeffs& b);

// p = content · primitive with an integer primitive part whose content is 1
// (of the sign p gives it) and a positive rational content; p not zero.
struct ContentAndPrimitive {
  mpq_class content;
  std::vector<mpz_class> primitive;
};
ContentAndPrimitive content_and_primitive(const BigRationalCoeffs& p);

}  // namespace quorvane::polynomials
