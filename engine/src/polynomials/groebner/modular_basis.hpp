#pragma once
// A Gröbner basis modulo the prime 2^61 - 1 by Buchberger's algorithm: the
// pair of smallest lcm first, the product and chain criteria, and full
// reduction by monic polynomials. For all but finitely many primes its
// leading monomials are those of the basis over the rationals; the kernel
// takes them only as a guess of when its working list is complete and
// verifies over the rationals whatever it relies on.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <gmpxx.h>

#include "polynomials/groebner/monomial_words.hpp"

namespace quorvane::inline polynomials::groebner {

// Term operations of one modular basis; past it there is no guess.
inline constexpr std::uint64_t kMaxModularWork = 20'000'000;

// One polynomial: `count` terms in descending order, the stride words of
// term t at words + t·stride, integer coefficients.
struct IntegerTerms {
  const std::uint32_t* words;
  const mpz_class* coefficients;
  std::size_t count;
};

// The leading monomials of the reduced Gröbner basis modulo the prime of
// the ideal the polynomials generate, as rows in the layout; none when an
// exponent passes the kernel's bound or the work passes kMaxModularWork.
std::optional<std::vector<std::uint32_t>> modular_leading_monomials(const MonomialWords& layout,
                                                                    std::span<const IntegerTerms> polynomials);

}  // namespace quorvane::polynomials::groebner
