#pragma once
// The tree of expanded terms: the canonical sum of their canonical
// products, in the canonical order, built directly from the monomials.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/counted_copies.hpp"
#include "core/exponent_text_rank.hpp"
#include "core/expression.hpp"
#include "core/plain_lists.hpp"
#include "simplify/expand/expansion_terms.hpp"

namespace quorvane::inline simplify::expansion {

class ExpandedTree {
 public:
  // Over these variables: commutative symbols of distinct names, in the
  // order of the monomials' fields.
  explicit ExpandedTree(std::vector<Expression> symbols);

  // The tree of the canonical sum of the terms, whose order it sets; none
  // when a variable is not a plain item (core/plain_lists.hpp).
  std::optional<Expression> of(const Terms& t);

 private:
  // Factor ranks from this one up are those of powers; below it, of symbols.
  static constexpr std::int64_t kPowerRank = std::int64_t{1} << 40;

  // Each term's sort key: its class, its coefficient and its factors'
  // places in its top `bits` bits, `stride` words a term, the factors from
  // bit `factors_from` on, `place_bits` bits each.
  struct Keys {
    std::vector<std::uint64_t> words;
    std::size_t bits = 0;
    std::size_t stride = 1;
    std::size_t factors_from = 0;
    unsigned place_bits = 0;
  };

  std::int64_t factor_rank(std::uint32_t variable, std::uint32_t exponent) const;
  std::size_t place_factors(const Terms& t);
  Keys canonical_keys(const Terms& t);

  std::vector<Expression> symbols_;
  std::size_t width_;
  std::size_t words_;
  std::vector<std::uint32_t> name_rank_;  // each variable's place in the byte order of the names
  std::vector<std::uint32_t> text_rank_;  // each variable's place in the order of its debug text
  // The first cell of each variable's exponents (one past the last for the
  // last variable), and each cell's factor place (from 1; 0 for a factor
  // no term holds).
  std::vector<std::size_t> cell_start_;
  std::vector<std::uint32_t> place_;
  // Each term's number of factors, their cells (`width_` a term) and their
  // places in order (`longest_` a term, the most factors of a term).
  std::vector<std::uint8_t> factor_counts_;
  std::vector<std::uint32_t> term_cells_;
  std::vector<std::uint32_t> term_places_;
  std::size_t longest_ = 0;
  // The tree of each distinct factor by place, shared by every term that
  // holds it, and the fields a product takes from it.
  std::vector<CountedCopies> factor_trees_;
  std::vector<PlainItem> factor_fields_;
  // Every factor is plain.
  bool plain_factors_ = true;
};

}  // namespace quorvane::simplify::expansion
