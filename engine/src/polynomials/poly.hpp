#pragma once
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "core/small_rational.hpp"

namespace quorvane::inline polynomials {

// Exponents above this make the conversions from expressions give none, so
// a dense list never holds more than this many coefficients plus one.
inline constexpr std::int64_t kMaxDensePolyDegree = 1000;

// A dense univariate polynomial: coeffs[i] is the coefficient of the
// variable to the power i, the constant term first. Polynomials built here
// carry no trailing zero, so the last entry is the leading coefficient; the
// zero polynomial is the empty list. The variable is not stored.
template <class Coeff>
struct Poly {
  std::vector<Coeff> coeffs;

  bool is_zero() const noexcept { return coeffs.empty(); }
  // -1 for the zero polynomial.
  std::int64_t degree() const noexcept { return static_cast<std::int64_t>(coeffs.size()) - 1; }

  Poly clone() const { return *this; }
  // Every coefficient negated. The 64-bit -2^63 has no negation and becomes
  // 2^63 - 1.
  Poly negate() const;

  // An integer polynomial in x (see is_int_polynomial) with an exponent of
  // at most kMaxDensePolyDegree and coefficients that fit the coefficient
  // type; none otherwise. For 64-bit integers, and for whole numbers (or
  // rationals) within the simplifier's exact-number size
  // (kMaxExactNumberBits), on which the operations bound their own work.
  static std::optional<Poly> try_from_expression(const Expression& e, const Symbol& x);
  // Σ c_k·x^k through the canonical constructors; Integer 0 for zero.
  Expression to_expression(const Symbol& x) const;
};

using IntPoly = Poly<std::int64_t>;
using RationalPoly = Poly<SmallRational>;
// Whole-number coefficients of any size: the wide reading of the integer
// paths, for polynomials whose coefficients leave 64 bits.
using BigIntPoly = Poly<mpz_class>;
// Exact rational coefficients of any size: the wide reading of the
// rational paths (a Float read as RationalPoly reads it).
using BigRationalPoly = Poly<mpq_class>;

template <>
IntPoly IntPoly::negate() const;
template <>
RationalPoly RationalPoly::negate() const;
template <>
std::optional<IntPoly> IntPoly::try_from_expression(const Expression& e, const Symbol& x);
template <>
Expression IntPoly::to_expression(const Symbol& x) const;
template <>
std::optional<BigIntPoly> BigIntPoly::try_from_expression(const Expression& e, const Symbol& x);
template <>
Expression BigIntPoly::to_expression(const Symbol& x) const;
template <>
std::optional<BigRationalPoly> BigRationalPoly::try_from_expression(const Expression& e, const Symbol& x);
template <>
Expression BigRationalPoly::to_expression(const Symbol& x) const;

// BigIntPoly::try_from_expression up to max_degree in place of
// kMaxDensePolyDegree: the reading of the kernels whose work allows higher
// degrees (the gcd in one variable).
std::optional<BigIntPoly> big_int_poly_to_degree(const Expression& e, const Symbol& x, std::int64_t max_degree);
// The same in 64-bit words: none as well when a coefficient leaves them.
std::optional<IntPoly> int_poly_to_degree(const Expression& e, const Symbol& x, std::int64_t max_degree);

enum class CoefficientType : std::uint8_t { Integer, Rational, Other };

// The coefficients of a conversion in progress, by exponent.
using IntCoefficientMap = std::unordered_map<std::int64_t, std::int64_t>;
using RationalCoefficientMap = std::unordered_map<std::int64_t, SmallRational>;

// True when e, read as written, is a polynomial in x with whole-number
// coefficients: whole numbers (Integers, big integers and Rationals with
// denominator 1), x, x^k (k a non-negative Integer), sums of such and
// products of whole numbers, x and x^k.
bool is_int_polynomial(const Expression& e, const Symbol& x);
// Adds the terms of e into the map; false when e is not such a polynomial
// or a coefficient or exponent leaves the 64-bit range.
bool extract_int_coefficients(const Expression& e, const Symbol& x, IntCoefficientMap& map);

// Which coefficient type a conversion of e needs (looser than the
// conversions: nesting of sums inside products is not examined).
CoefficientType analyze_coefficient_type(const Expression& e, const Symbol& x);
// As extract_int_coefficients, with SmallRational coefficients; a Float
// keeps six decimal places.
bool extract_rational_coefficients(const Expression& e, const Symbol& x, RationalCoefficientMap& map);
std::optional<RationalPoly> try_rational_poly_from_expression(const Expression& e, const Symbol& x);
Expression rational_poly_to_expression(const std::vector<SmallRational>& coeffs, const Symbol& x);

}  // namespace quorvane::polynomials
