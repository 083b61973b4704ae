#pragma once
// Monomials over a fixed list of variables packed into 64-bit words: four
// 16-bit exponent fields to a word, so that multiplying two monomials is
// adding their words. Each field keeps its top bit clear; an addition that
// sets one has passed kMaxPackedExponent and shows in the result.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quorvane::inline simplify {

// Monomials are over at most this many variables.
inline constexpr std::size_t kMaxPackedVariables = 64;
inline constexpr std::size_t kExponentsPerWord = 4;
inline constexpr std::uint32_t kMaxPackedExponent = 0x7fff;
inline constexpr std::uint64_t kPackedOverflowBits = 0x8000800080008000ull;

// The words a monomial over `variables` variables takes (at least one).
constexpr std::size_t packed_words(std::size_t variables) noexcept {
  return variables == 0 ? 1 : (variables + kExponentsPerWord - 1) / kExponentsPerWord;
}

constexpr std::uint32_t packed_exponent(const std::uint64_t* m, std::size_t variable) noexcept {
  return static_cast<std::uint32_t>(m[variable / kExponentsPerWord] >> (16 * (variable % kExponentsPerWord))) & 0xffff;
}

constexpr void set_packed_exponent(std::uint64_t* m, std::size_t variable, std::uint32_t exponent) noexcept {
  const unsigned shift = 16 * (variable % kExponentsPerWord);
  std::uint64_t& w = m[variable / kExponentsPerWord];
  w = (w & ~(std::uint64_t{0xffff} << shift)) | (std::uint64_t{exponent} << shift);
}

inline bool is_constant_monomial(const std::uint64_t* m, std::size_t words) noexcept {
  for (std::size_t w = 0; w < words; ++w)
    if (m[w] != 0) return false;
  return true;
}

// Open addressing from the monomials of a growing list of terms to their
// places in it; the list itself is the caller's, `words` words a term.
class MonomialIndex {
 public:
  void reset(std::size_t words, std::size_t expected_terms);

  // The place of m among the monomials, appending it when it is new. The
  // places of the two terms whose product m is are not needed here.
  [[gnu::always_inline]] std::size_t find_or_append(std::size_t, std::size_t, const std::uint64_t* m,
                                                    std::vector<std::uint64_t>& monomials, bool& appended) {
    return find_or_append(m, monomials, appended);
  }
  [[gnu::always_inline]] std::size_t find_or_append(const std::uint64_t* m, std::vector<std::uint64_t>& monomials,
                                                    bool& appended) {
    if (2 * (count_ + 1) > slots_.size()) grow(monomials);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash(m) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t at = slots_[slot];
      if (at == 0) {
        slots_[slot] = static_cast<std::uint32_t>(count_ + 1);
        monomials.insert(monomials.end(), m, m + words_);
        appended = true;
        return count_++;
      }
      const std::uint64_t* known = monomials.data() + (at - 1) * words_;
      bool same = true;
      for (std::size_t w = 0; w < words_ && same; ++w) same = known[w] == m[w];
      if (same) {
        appended = false;
        return at - 1;
      }
    }
  }

 private:
  // Mixed until every bit of the monomial reaches the low bits that pick
  // the slot.
  std::uint64_t hash(const std::uint64_t* m) const noexcept {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (std::size_t w = 0; w < words_; ++w) h = (h ^ m[w]) * 0xff51afd7ed558ccdull;
    h ^= h >> 29;
    h *= 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 32);
  }
  void grow(const std::vector<std::uint64_t>& monomials);

  std::size_t words_ = 1;
  std::size_t count_ = 0;
  std::vector<std::uint32_t> slots_;  // a place plus one; 0 is free
};

// The same places found by a scan of the monomials: for lists of a few
// terms, where a table costs more than the scan.
class ScannedMonomialIndex {
 public:
  explicit ScannedMonomialIndex(std::size_t words) noexcept : words_(words) {}

  std::size_t find_or_append(std::size_t, std::size_t, const std::uint64_t* m, std::vector<std::uint64_t>& monomials,
                             bool& appended) {
    const std::size_t count = monomials.size() / words_;
    for (std::size_t k = 0; k < count; ++k) {
      const std::uint64_t* known = monomials.data() + k * words_;
      bool same = true;
      for (std::size_t w = 0; w < words_ && same; ++w) same = known[w] == m[w];
      if (same) {
        appended = false;
        return k;
      }
    }
    monomials.insert(monomials.end(), m, m + words_);
    appended = true;
    return count;
  }

 private:
  std::size_t words_;
};

// The places of the products of two lists of monomials in a dense table
// with a cell for every exponent vector up to the largest exponents of the
// two lists, where the cell of a product is the sum of its factors' cells.
// Used while the table is small beside the number of products, so that
// clearing it costs no more than they do. One per thread, kept between
// products.
class DenseProductIndex {
 public:
  enum class Plan { Dense, TooLarge, ExponentOverflow };

  static DenseProductIndex& of_this_thread();

  Plan plan(const std::vector<std::uint64_t>& left, const std::vector<std::uint64_t>& right, std::size_t variables,
            std::size_t words);
  // The table for the products of n monomials of the list, sized as for
  // `products` products: the list's cells are the left cells, and the cell
  // of a product is the sum of its factors' cells. The table of places is
  // not laid out.
  Plan plan_power(const std::vector<std::uint64_t>& monomials, std::uint32_t n, std::size_t variables,
                  std::size_t words, std::size_t products);

  [[gnu::always_inline]] std::size_t find_or_append(std::size_t i, std::size_t j, const std::uint64_t* m,
                                                    std::vector<std::uint64_t>& monomials, bool& appended) {
    std::uint32_t& at = place_[left_cells_[i] + right_cells_[j]];
    if (at != 0) {
      appended = false;
      return at - 1;
    }
    monomials.insert(monomials.end(), m, m + words_);
    at = static_cast<std::uint32_t>(++count_);
    appended = true;
    return count_ - 1;
  }

  // The cells of the two lists' monomials and the table of places, cleared
  // by `plan`, for loops that keep their own values per cell.
  const std::size_t* left_cells() const noexcept { return left_cells_.data(); }
  const std::size_t* right_cells() const noexcept { return right_cells_.data(); }
  std::uint32_t* places() noexcept { return place_.data(); }
  std::size_t cells() const noexcept { return cells_; }
  // A word per cell, all 0.
  std::int64_t* cleared_words();
  // Appends each cell whose word is not 0, in the order of the cells: its
  // word to `values` and its monomial to `monomials`.
  void read_words(std::vector<std::int64_t>& values, std::vector<std::uint64_t>& monomials) const;
  // Lists kept for the caller's loop, emptied by `plan`.
  std::vector<std::size_t>& opened_cells() noexcept { return opened_; }
  std::vector<std::pair<std::uint32_t, std::uint32_t>>& first_products() noexcept { return first_; }

  // Gives back memory past a small working size.
  void trim();

 private:
  // Lays the table out for exponents up to `largest`, one per variable.
  Plan lay_out(const std::size_t* largest, std::size_t variables, std::size_t words, std::size_t products);

  std::size_t words_ = 1;
  std::size_t count_ = 0;
  std::size_t variables_ = 0;
  std::size_t cells_ = 0;
  std::size_t extents_[kMaxPackedVariables] = {};  // the exponents of each variable a cell can hold
  std::size_t strides_[kMaxPackedVariables] = {};
  std::vector<std::size_t> left_cells_, right_cells_;
  std::vector<std::uint32_t> place_;  // a place plus one; 0 is free
  std::vector<std::int64_t> words_per_cell_;
  std::vector<std::size_t> opened_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> first_;
};

}  // namespace quorvane::simplify
