#pragma once
// The exact matrix kernels modulo one word-size prime: a square matrix of
// residues in Montgomery form (word_modulus.hpp), its determinant, its
// rank, adjugate and characteristic polynomial, each in O(n³) operations.
#include <cstdint>
#include <optional>
#include <vector>

#include "matrices/modular/word_modulus.hpp"

namespace quorvane::inline matrices {

struct ResidueMatrix {
  std::size_t n = 0;
  std::vector<std::uint64_t> data;  // row-major, n·n residues

  std::uint64_t& at(std::size_t i, std::size_t j) { return data[i * n + j]; }
  std::uint64_t at(std::size_t i, std::size_t j) const { return data[i * n + j]; }
};

// Gaussian elimination: the determinant.
std::uint64_t determinant_mod(ResidueMatrix a, const WordModulus& mod);

// Gaussian elimination: the number of pivots.
std::size_t rank_mod(ResidueMatrix a, const WordModulus& mod);

// Gauss–Jordan elimination beside the identity: the determinant and the
// adjugate det·A⁻¹, row-major; none when the determinant is 0 modulo p.
struct ResidueAdjugate {
  std::uint64_t determinant;
  std::vector<std::uint64_t> adjugate;
};
std::optional<ResidueAdjugate> adjugate_mod(ResidueMatrix a, const WordModulus& mod);

// det(λ·I − A), coefficients constant first (n + 1 of them, the last 1):
// A reduced to upper Hessenberg form by elimination similarities, then the
// recurrence over its leading blocks.
std::vector<std::uint64_t> characteristic_mod(ResidueMatrix a, const WordModulus& mod);

}  // namespace quorvane::matrices
