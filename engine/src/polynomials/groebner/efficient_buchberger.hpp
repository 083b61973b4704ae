#pragma once
// Buchberger's algorithm on sparse polynomials: a first-in first-out pair
// queue, the product criterion as the only criterion that skips a pair,
// top reduction of every S-polynomial by the working list in list order,
// and a final inter-reduction. The returned basis depends on each of these
// choices, so none of them is varied for speed. What speed allows is
// stopping once the list is shown to be a Gröbner basis (every S-polynomial
// still queued then top-reduces to zero and is only counted) and
// inter-reducing that basis by its leading monomials alone. Where the loop
// passes a bound of the kernel other than the pair count (its coefficient
// work or size), the reduced Gröbner basis, computed exactly by a faster
// strategy (reduced_basis.hpp), is the answer instead.
//
// The kernel keeps each polynomial as integer coefficients times one
// rational scale, with its terms sorted by the monomial order, and works
// fraction-free; every coefficient it hands back equals, exactly, the one
// the same steps give over the rationals.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "polynomials/sparse_polynomial/polynomial.hpp"
#include "core/result.hpp"

namespace quorvane::inline polynomials::groebner {

// Pairs taken from the queue, skipped ones included; the computation only
// succeeds when the queue empties within the first kMaxPairs - 1.
inline constexpr std::uint64_t kMaxPairs = 10000;
// Work of one computation, charged before each coefficient operation (a
// product in a subtraction, a gcd or exact division taking out the
// content): (words of one operand + 2)·(words of the other + 2).
inline constexpr std::uint64_t kMaxCoefficientWork = 1'200'000'000;
// The largest primitive integer coefficient of a polynomial the kernel
// keeps (an S-polynomial or a remainder), in bits.
inline constexpr std::size_t kMaxCoefficientBits = 1u << 16;

// Why a computation stopped, and the quantity that passed the bound (pairs
// taken, units of work, bits of the coefficient, the exponent); the text
// names the bound.
struct KernelFailure {
  enum class Kind : std::uint8_t { MaxPairs, CoefficientWork, CoefficientSize, ExponentSize } kind;
  std::uint64_t measured = 0;
  std::string describe() const;
};

// Work of the reduced Gröbner basis that shortens the step-by-step loop
// and stands in for it; past it the loop runs alone. Under lex, where the
// reduced basis's coefficients grow fastest and the loop's guess of its
// end (modular_basis.hpp) serves better, a smaller share.
inline constexpr std::uint64_t kMaxReducedBasisWork = 300'000'000;
inline constexpr std::uint64_t kMaxLexReducedBasisWork = 60'000'000;

// The Gröbner basis of the nonempty polynomials of `generators` (all with
// the same num_vars), in the order their inter-reduction leaves them, empty
// ones removed. Nothing is made monic or sorted.
Result<std::vector<SparsePolynomial>, KernelFailure> buchberger(std::span<const SparsePolynomial> generators,
                                                                MonomialOrder order);

// f top-reduced by `reducers`: pass after pass over the list in order, each
// reducer applied while its leading monomial divides f's, until a pass
// changes nothing. Terms below the leading one are not reduced.
Result<SparsePolynomial, KernelFailure> poly_reduce_completely_sparse(const SparsePolynomial& f,
                                                                      std::span<const SparsePolynomial> reducers,
                                                                      MonomialOrder order);

}  // namespace quorvane::polynomials::groebner
