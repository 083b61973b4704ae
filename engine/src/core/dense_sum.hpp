#pragma once
// A canonical sum of terms c·x^k in one symbol with whole coefficients,
// held as its coefficients by rising exponent: the expression tree of its
// terms is built only when a reader asks for them (Expression::operands),
// once, and the canonical order of the terms when a reader needs it (the
// hash, the trees, the canonical order of sums), while the dense paths
// (expansion, derivatives, gcds) read the coefficients as they stand.
// Every property of the sum (hash, depth, sizes, equality, texts) is that
// of the tree of its terms.
#include <cstddef>
#include <cstdint>
#include <span>

#include <gmpxx.h>

#include "core/symbol.hpp"

namespace quorvane::inline core {

// One term c·x^k: a constant for k = 0, x or x^k alone for c = 1, the
// product c·x^k otherwise. c is never 0.
struct DenseSumTerm {
  std::uint32_t exponent = 0;
  mpz_srcptr coefficient = nullptr;
};

// The largest exponent of a list of terms and the limbs of all their
// coefficients, for a caller that has worked them out on its way.
struct DenseSumExtent {
  std::uint32_t degree = 0;
  std::size_t limbs = 0;

  bool operator==(const DenseSumExtent&) const = default;
};

// The limbs of a coefficient, read from GMP's record without a call.
inline std::size_t dense_coefficient_limbs(mpz_srcptr c) noexcept {
  return c->_mp_size < 0 ? 0 - static_cast<std::size_t>(c->_mp_size) : static_cast<std::size_t>(c->_mp_size);
}

// Whether the coefficient is 1 (the term is x or x^k alone).
inline bool dense_coefficient_is_one(mpz_srcptr c) noexcept { return c->_mp_size == 1 && c->_mp_d[0] == 1; }

// The terms of such a sum read in place, by rising exponent or in the
// canonical order of their trees: valid while the expression that handed
// them out is alive.
class DenseSumTerms {
 public:
  // The terms by rising exponent, or, given `order`, the terms at those
  // places one after another.
  DenseSumTerms(Symbol symbol, std::uint32_t degree, std::size_t widest_bits, std::span<const std::uint32_t> exponents,
                std::span<const __mpz_struct> coefficients, const std::uint32_t* order = nullptr)
      : symbol_(symbol), degree_(degree), widest_bits_(widest_bits), exponents_(exponents), coefficients_(coefficients),
        order_(order) {}

  const Symbol& symbol() const noexcept { return symbol_; }
  std::size_t size() const noexcept { return exponents_.size(); }
  DenseSumTerm operator[](std::size_t i) const noexcept {
    const std::size_t at = order_ == nullptr ? i : order_[i];
    return {exponents_[at], &coefficients_[at]};
  }
  // The largest exponent.
  std::uint32_t degree() const noexcept { return degree_; }
  // The bits of the widest coefficient's magnitude.
  std::size_t widest_bits() const noexcept { return widest_bits_; }
  // The coefficients alone, by rising exponent.
  std::span<const __mpz_struct> coefficients() const noexcept { return coefficients_; }

 private:
  Symbol symbol_;
  std::uint32_t degree_;
  std::size_t widest_bits_;
  std::span<const std::uint32_t> exponents_;
  std::span<const __mpz_struct> coefficients_;
  const std::uint32_t* order_;
};

class Expression;

// The tree of one term, as the canonical sum holds it: the number (a
// machine Integer where it fits, else a BigInteger), x or x^k, or their
// product.
Expression dense_sum_term(const Symbol& x, const DenseSumTerm& term);

// The bytes a sum held as coefficients takes: its block of coefficients
// and exponents, and the order of its terms and the list of their trees
// once those are built (the trees at the weight per node the caller
// gives). Requires holds_dense_terms().
std::size_t dense_sum_bytes(const Expression& sum, std::size_t bytes_per_node) noexcept;

// How many sums held as coefficients have had their term trees built in
// this process: tests read it to see that a path reads coefficients only.
std::uint64_t dense_sums_built() noexcept;

}  // namespace quorvane::core
