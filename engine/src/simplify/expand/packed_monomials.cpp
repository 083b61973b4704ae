#include "simplify/expand/packed_monomials.hpp"

#include <algorithm>

namespace quorvane {

void MonomialIndex::reset(std::size_t words, std::size_t expected_terms) {
  words_ = words;
  count_ = 0;
  std::size_t capacity = 16;
  while (capacity < 2 * expected_terms) capacity *= 2;
  slots_.assign(capacity, 0);
}

void MonomialIndex::grow(const std::vector<std::uint64_t>& monomials) {
  slots_.assign(slots_.size() * 2, 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t k = 0; k < count_; ++k) {
    std::size_t slot = hash(monomials.data() + k * words_) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(k + 1);
  }
}

}  // namespace quorvane
