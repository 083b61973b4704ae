#pragma once
// The greatest common divisor of polynomials in several variables over the
// integers, by Brown's dense modular algorithm: images modulo word-size
// primes, each computed by evaluating the variables one after another down
// to the univariate gcd of the dense kernel and interpolating back, then
// combined by Chinese remaindering and proven by trial division over the
// integers.
#include <cstddef>
#include <optional>
#include <string>

#include "polynomials/sparse_polynomial/flat_polynomial.hpp"
#include "polynomials/sparse_polynomial/polynomial.hpp"
#include "core/result.hpp"

namespace quorvane::inline polynomials {

// Dense slots (the product over the variables of degree + 1) of the
// operands together.
inline constexpr std::size_t kMaxMultivariateGcdSlots = std::size_t{1} << 20;
// Primes one gcd may combine.
inline constexpr std::size_t kMaxMultivariateGcdPrimes = 64;
// Modular operations one gcd may spend over all its primes, estimated
// before each prime.
inline constexpr double kMaxMultivariateGcdWork = 1 << 26;

// Why multivariate_gcd has no result: the bound it passed, as a message
// fragment ("degree above 1000").
struct MultivariateGcdRefusal {
  std::string bound;
};

// gcd(a, b) for polynomials over the same variables with integer or
// rational coefficients: the primitive gcd (the common numeric factor of
// the operands is not part of it), whose leading coefficient in lex order
// (first variable most significant) is positive.
// A zero operand gives the other. Refused past the degree bound of the
// dense polynomials, kMaxMultivariateGcdSlots, kMaxMultivariateGcdWork or
// the coefficient bound of the gcd. The flat form takes its operands in
// normal form over the same variables and gives the gcd in normal form.
Result<FlatPolynomial, MultivariateGcdRefusal> multivariate_gcd(const FlatPolynomial& a, const FlatPolynomial& b);
Result<SparsePolynomial, MultivariateGcdRefusal> multivariate_gcd(const SparsePolynomial& a,
                                                                  const SparsePolynomial& b);

// q with a = q·d exactly over the rationals (d not zero); none otherwise or
// past the same bounds.
std::optional<FlatPolynomial> multivariate_exact_quotient(const FlatPolynomial& a, const FlatPolynomial& d);
std::optional<SparsePolynomial> multivariate_exact_quotient(const SparsePolynomial& a, const SparsePolynomial& d);

}  // namespace quorvane::polynomials
