/*
 * Finds where a product's monomial belongs among gathered terms, by hashing or by direct
 * addressing. The hash table stores only places and rereads the caller's monomial list to rehash.
 * The dense table numbers exponent vectors in mixed radix, so that adding two factors' cells gives
 * their product's cell. A plan must return Dense before cells, places or words are used, and the
 * next plan on the same thread overwrites them.
 */
#include "simplify/expand/packed_monomials.hpp"

#include <algorithm>

namespace quorvane::inline simplify {

void MonomialIndex::reset(std::size_t words, std::size_t expected_terms) {
  words_ = words;
  count_ = 0;
  // The capacity stays a power of two, so a mask can replace the modulo, and at least twice the
  // expected terms: 100 expected terms give 256 slots.
  std::size_t capacity = 16;
  while (capacity < 2 * expected_terms) capacity *= 2;
  slots_.assign(capacity, 0);
}

void MonomialIndex::grow(const std::vector<std::uint64_t>& monomials) {
  slots_.assign(slots_.size() * 2, 0);
  const std::size_t mask = slots_.size() - 1;
  // The listed monomials are already distinct, so a free slot is all each needs; no comparison is
  // made.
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
  // The size counts words, not monomials, hence the stride.
  for (std::size_t k = 0; k < monomials.size(); k += words)
    for (std::size_t w = 0; w < words; ++w) {
      const std::uint64_t m = monomials[k + w];
      std::uint64_t& l = largest[w];
      for (unsigned shift = 0; shift < 64; shift += 16) {
        const std::uint64_t f = (m >> shift) & 0xffff;
        // Fields are compared one by one, since comparing whole words would let the highest field
        // decide for all four.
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
  // Clearing would keep the capacity; swapping with an empty vector releases it.
  if (v.capacity() * sizeof(T) > kKeptBytes) std::vector<T>().swap(v);
}

}  // namespace

DenseProductIndex& DenseProductIndex::of_this_thread() {
  thread_local DenseProductIndex index;
  return index;
}

DenseProductIndex::Plan DenseProductIndex::lay_out(const std::size_t* largest, std::size_t variables,
                                                   std::size_t words, std::size_t products) {
  if (variables > kMaxPackedVariables) return Plan::TooLarge;
  // With 50 products the table may have at most 200 cells, and it never exceeds the fixed cap
  // however many products there are.
  const std::size_t limit = std::min(kMaxDenseCells, kDenseCellsPerProduct * products);
  std::size_t cells = 1;
  bool fits = true;
  for (std::size_t v = 0; v < variables; ++v) {
    if (largest[v] > kMaxPackedExponent) return Plan::ExponentOverflow;
    // Largest exponents 2 and 3 give strides 1 and 3 and 12 cells, so exponents (2, 1) land in
    // cell 2 + 1·3 = 5.
    strides_[v] = cells;
    extents_[v] = largest[v] + 1;
    // Multiplication stops once the limit is passed, so the count cannot wrap, while the loop goes
    // on so that a later exponent overflow is still reported in preference to TooLarge.
    if (fits) cells *= largest[v] + 1;
    fits = fits && cells <= limit;
  }
  if (!fits) return Plan::TooLarge;
  words_ = words;
  variables_ = variables;
  cells_ = cells;
  count_ = 0;
  opened_.clear();
  first_.clear();
  return Plan::Dense;
}

DenseProductIndex::Plan DenseProductIndex::plan(const std::vector<std::uint64_t>& left,
                                                const std::vector<std::uint64_t>& right, std::size_t variables,
                                                std::size_t words) {
  constexpr std::size_t kMaxWords = packed_words(kMaxPackedVariables);
  if (variables > kMaxPackedVariables) return Plan::TooLarge;
  std::uint64_t l[kMaxWords], r[kMaxWords];
  largest_fields(left, words, l);
  largest_fields(right, words, r);
  std::size_t largest[kMaxPackedVariables];
  // No product's exponent exceeds the sum of the two lists' largest, so every sum of a left and a
  // right cell falls inside the table.
  for (std::size_t v = 0; v < variables; ++v) largest[v] = std::size_t{packed_exponent(l, v)} + packed_exponent(r, v);
  const Plan plan = lay_out(largest, variables, words, (left.size() / words) * (right.size() / words));
  if (plan != Plan::Dense) return plan;
  cells_of(left, strides_, variables, words, left_cells_);
  cells_of(right, strides_, variables, words, right_cells_);
  // Planning the same lists again therefore also clears the table for a second pass.
  place_.assign(cells_, 0);
  return plan;
}

DenseProductIndex::Plan DenseProductIndex::plan_power(const std::vector<std::uint64_t>& monomials, std::uint32_t n,
                                                      std::size_t variables, std::size_t words,
                                                      std::size_t products) {
  constexpr std::size_t kMaxWords = packed_words(kMaxPackedVariables);
  if (variables > kMaxPackedVariables) return Plan::TooLarge;
  std::uint64_t fields[kMaxWords];
  largest_fields(monomials, words, fields);
  std::size_t largest[kMaxPackedVariables];
  // A product of n monomials has at most n times the largest exponent; the product is formed in
  // size_t, so it can pass the packed range and be refused by the layout.
  for (std::size_t v = 0; v < variables; ++v) largest[v] = std::size_t{n} * packed_exponent(fields, v);
  const Plan plan = lay_out(largest, variables, words, products);
  if (plan == Plan::Dense) cells_of(monomials, strides_, variables, words, left_cells_);
  return plan;
}

std::int64_t* DenseProductIndex::cleared_words() {
  // Assigning invalidates a pointer from an earlier call if the vector has to reallocate.
  words_per_cell_.assign(cells_, 0);
  return words_per_cell_.data();
}

// The cells in order are the exponent vectors counted up with the first
// variable fastest: a row of cells holds the exponents of the first
// variable, which sit in the lowest field of the monomial, and between rows
// the other fields count on.
void DenseProductIndex::read_words(std::vector<std::int64_t>& values, std::vector<std::uint64_t>& monomials) const {
  std::uint64_t m[packed_words(kMaxPackedVariables)] = {};
  std::size_t exponents[kMaxPackedVariables] = {};
  const std::int64_t* words = words_per_cell_.data();
  // Without variables there is one cell, the constant term's.
  const std::size_t row = variables_ == 0 ? 1 : extents_[0];
  for (std::size_t start = 0; start < cells_; start += row) {
    for (std::size_t e = 0; e < row; ++e) {
      if (words[start + e] == 0) continue;
      values.push_back(words[start + e]);
      // The lowest field of m is 0 between rows, so adding e sets the first variable's exponent
      // without a carry.
      if (words_ == 1) {
        // Monomials of one word, the most common, are appended without a
        // range insertion.
        monomials.push_back(m[0] + e);
        continue;
      }
      m[0] += e;
      monomials.insert(monomials.end(), m, m + words_);
      m[0] -= e;
    }
    // This counts like an odometer: a field that reaches its extent returns to 0 and carries into
    // the next variable. With extents 3 and 4, the row starting at cell 3 has second exponent 1,
    // so cell 5 reads as exponents (2, 1).
    for (std::size_t v = 1; v < variables_; ++v) {
      const unsigned shift = 16 * (v % kExponentsPerWord);
      std::uint64_t& word = m[v / kExponentsPerWord];
      if (++exponents[v] < extents_[v]) {
        word += std::uint64_t{1} << shift;
        break;
      }
      exponents[v] = 0;
      word &= ~(std::uint64_t{0xffff} << shift);
    }
  }
}

// Pointers taken from the released lists dangle afterwards, so results must be read out first and
// a new plan made before the next use.
void DenseProductIndex::trim() {
  release_if_large(words_per_cell_);
  release_if_large(opened_);
  release_if_large(first_);
  release_if_large(left_cells_);
  release_if_large(right_cells_);
  release_if_large(place_);
}

}  // namespace quorvane::simplify
