#pragma once
// Exact determinants, inverses, characteristic polynomials and ranks of matrices
// of rationals by multi-modular arithmetic: the rows brought to integers
// by their denominators, the O(n³) kernel of residue_matrix.hpp run modulo
// as many word-size primes as a Hadamard bound on the integer results
// asks, and the integers rebuilt by Chinese remaindering. The bound makes
// every result exact, never a guess from primes that happen to agree.
// Each call estimates its work from the sizes before it starts and
// refuses beyond kMaxModularWork.
#include <cstdint>
#include <optional>
#include <vector>

#include <gmpxx.h>

namespace quorvane::inline matrices {

// Work of one call, in units of about a nanosecond: for each prime the
// reduction of every entry (its words, plus kEntryWork) and the kernel's
// multiply-adds (kKernelWork each), and the Chinese remaindering of every
// result value (kRemainderWork times the primes times the depth of the
// product tree).
inline constexpr std::uint64_t kMaxModularWork = std::uint64_t{1} << 30;
inline constexpr std::uint64_t kEntryWork = 8;
inline constexpr std::uint64_t kKernelWork = 3;
inline constexpr std::uint64_t kRemainderWork = 64;
// The entries' numerators and denominators together, in bits, are refused
// beyond this before any work, and so is a common denominator of a row
// (of the whole matrix for the characteristic polynomial) beyond the
// second bound.
inline constexpr std::uint64_t kMaxModularEntryBits = std::uint64_t{1} << 22;
inline constexpr std::uint64_t kMaxCommonDenominatorBits = std::uint64_t{1} << 18;

using RationalRows = std::vector<std::vector<mpq_class>>;

// det(A) of a square matrix; none beyond the work bound.
std::optional<mpq_class> modular_determinant(const RationalRows& a);

// A⁻¹ as integers over one common denominator (nonzero, the fraction not
// reduced).
struct ExactInverse {
  std::vector<std::vector<mpz_class>> numerators;
  mpz_class denominator;
};
// A⁻¹, or none inside when A is singular; none outside beyond the work
// bound.
std::optional<std::optional<ExactInverse>> modular_inverse(const RationalRows& a);

// A⁻¹ with its entries as rationals in lowest terms, as modular_inverse
// gives it: the exact inverse of a matrix and its negative powers both
// come from here.
std::optional<std::optional<RationalRows>> modular_inverse_entries(const RationalRows& a);

// det(λ·I − A), coefficients constant first (n + 1 of them, the last 1);
// none beyond the work bound.
std::optional<std::vector<mpq_class>> modular_characteristic(const RationalRows& a);

// The rank of a matrix of any shape; none beyond the work bound.
std::optional<std::uint64_t> modular_rank(const RationalRows& a);

}  // namespace quorvane::matrices
