#pragma once
// Which critical pairs of a growing list of polynomials are settled: their
// S-polynomial has a representation by the list in which every term lies
// below the lcm of the pair's leading monomials. A pair is settled once it
// has been reduced (its remainder, zero or appended, completes such a
// representation), by the product criterion (coprime leading monomials), or
// by the chain criterion: a third element whose leading monomial divides
// the lcm and whose pairs with both are settled. When every pair of the list
// is settled, the list is a Gröbner basis.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvane::inline polynomials::groebner {

class PairLedger {
 public:
  explicit PairLedger(std::size_t num_vars) : n_(num_vars) {}

  // Enters the next list element by its leading exponents (num_vars of them).
  void add(std::span<const std::uint32_t> leading);
  std::size_t size() const noexcept { return settled_.size(); }

  void settle(std::size_t i, std::size_t j) { cell(i, j) = true; }
  bool is_settled(std::size_t i, std::size_t j) const { return i == j || settled_[std::max(i, j)][std::min(i, j)]; }
  // Settles the pair by the product or the chain criterion when either
  // applies; whether the pair is settled afterwards.
  bool try_settle(std::size_t i, std::size_t j);

 private:
  std::vector<bool>::reference cell(std::size_t i, std::size_t j) {
    return settled_[std::max(i, j)][std::min(i, j)];
  }
  const std::uint32_t* leading(std::size_t k) const { return leads_.data() + k * n_; }

  std::size_t n_;
  std::vector<std::uint32_t> leads_;
  // Row j holds the pairs (i, j) with i < j.
  std::vector<std::vector<bool>> settled_;
};

}  // namespace quorvane::polynomials::groebner
