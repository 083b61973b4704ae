#include "simplify/expand/packed_monomials.hpp"

#include <algorithm>

namespace quorvane::inline simplify {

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

namespace {

constexpr std::size_t kMaxDenseCells = std::size_t{1} << 20;
constexpr std::size_t kDenseCellsPerProduct = 4;
constexpr std::size_t kKeptBytes = std::size_t{1} << 20;

// The largest exponent of each of the variables among the monomials, by
// fields: each field of a word is the largest of its variable.
void largest_fields(const std::vector<std::uint64_t>& monomials, std::size_t words, std::uint64_t* largest) {
  for (std::size_t w = 0; w < words; ++w) largest[w] = 0;
  for (std::size_t k = 0; k < monomials.size(); k += words)
    for (std::size_t w = 0; w < words; ++w) {
      const std::uint64_t m = monomials[k + w];
      std::uint64_t& l = largest[w];
      for (unsigned shift = 0; shift < 64; shift += 16) {
        const std::uint64_t f = (m >> shift) & 0xffff;
        if (f > ((l >> shift) & 0xffff)) l = (l & ~(std::uint64_t{0xffff} << shift)) | (f << shift);
      }
    }
}

void cells_of(const std::vector<std::uint64_t>& monomials, const std::size_t* strides, std::size_t variables,
              std::size_t words, std::vector<std::size_t>& cells) {
  cells.assign(monomials.size() / words, 0);
  for (std::size_t k = 0; k < cells.size(); ++k)
    for (std::size_t v = 0; v < variables; ++v) cells[k] += packed_exponent(&monomials[k * words], v) * strides[v];
}

template <class T>
void release_if_large(std::vector<T>& v) {
  if (v.capacity() * sizeof(T) > kKeptBytes) std::vector<T>().swap(v);
}

}  // namespace

DenseProductIndex& DenseProductIndex::of_this_thread() {
  thread_local DenseProductIndex index;
  return index;
}

DenseProductIndex::Plan DenseProductIndex::plan(const std::vector<std::uint64_t>& left,
                                                const std::vector<std::uint64_t>& right, std::size_t variables,
                                                std::size_t words) {
  constexpr std::size_t kMaxWords = packed_words(kMaxPackedVariables);
  if (variables > kMaxPackedVariables) return Plan::TooLarge;
  std::uint64_t l[kMaxWords], r[kMaxWords];
  largest_fields(left, words, l);
  largest_fields(right, words, r);
  const std::size_t products = (left.size() / words) * (right.size() / words);
  const std::size_t limit = std::min(kMaxDenseCells, kDenseCellsPerProduct * products);
  std::size_t strides[kMaxPackedVariables];
  std::size_t cells = 1;
  bool fits = true;
  for (std::size_t v = 0; v < variables; ++v) {
    const std::size_t largest = std::size_t{packed_exponent(l, v)} + packed_exponent(r, v);
    if (largest > kMaxPackedExponent) return Plan::ExponentOverflow;
    strides[v] = cells;
    if (fits) cells *= largest + 1;
    fits = fits && cells <= limit;
  }
  if (!fits) return Plan::TooLarge;
  words_ = words;
  count_ = 0;
  cells_of(left, strides, variables, words, left_cells_);
  cells_of(right, strides, variables, words, right_cells_);
  place_.assign(cells, 0);
  opened_.clear();
  first_.clear();
  return Plan::Dense;
}

std::int64_t* DenseProductIndex::cleared_words() {
  words_per_cell_.assign(place_.size(), 0);
  return words_per_cell_.data();
}

void DenseProductIndex::trim() {
  release_if_large(words_per_cell_);
  release_if_large(opened_);
  release_if_large(first_);
  release_if_large(left_cells_);
  release_if_large(right_cells_);
  release_if_large(place_);
}

}  // namespace quorvane::simplify
