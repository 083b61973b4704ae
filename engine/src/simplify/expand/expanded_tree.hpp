#pragma once
// The tree of expanded terms: the canonical sum of their canonical
// products, in the canonical order, built directly from the monomials.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/expression.hpp"
#include "simplify/expand/expansion_terms.hpp"

namespace quorvane::inline simplify::expansion {

class ExpandedTree {
 public:
  // Over these variables: commutative symbols of distinct names, in the
  // order of the monomials' fields.
  explicit ExpandedTree(std::vector<Expression> symbols);

  // The tree of the canonical sum of the terms, whose order it sets.
  Expression of(const Terms& t);

 private:
  // Factor ranks from this one up are those of powers; below it, of symbols.
  static constexpr std::int64_t kPowerRank = std::int64_t{1} << 40;

  // A kept term of a collection, as the canonical order compares its tree:
  // its place among the terms and its factors, already in their canonical
  // order and ranked by plain numbers (a symbol by its name, a power by its
  // text).
  struct TermKey {
    std::uint32_t term;
    std::uint32_t first, count;  // the factors in the shared list
  };

  // A factor of a term with its rank.
  struct RankedFactor {
    std::int64_t rank;
    std::uint32_t variable, exponent;
  };

  std::int64_t factor_rank(std::uint32_t variable, std::uint32_t exponent) const;
  std::int64_t cached_factor_rank(std::uint32_t variable, std::uint32_t exponent);
  std::vector<std::size_t> canonical_order(const Terms& t, std::vector<RankedFactor>& factors, std::vector<TermKey>& keys);
  const Expression& power_of(std::uint32_t variable, std::uint32_t exponent);

  std::vector<Expression> symbols_;
  std::size_t width_;
  std::size_t words_;
  std::vector<std::uint32_t> name_rank_;  // each variable's place in the byte order of the names
  std::vector<std::uint32_t> text_rank_;  // each variable's place in the order of its debug text
  // The rank of each power of a variable met, by exponent; 0 before it is known.
  std::vector<std::vector<std::int64_t>> ranks_;
  // Each power of a variable once, by variable and exponent, shared by
  // every term that holds it; the Integer 0 before it is built.
  std::vector<std::vector<Expression>> powers_;
};

}  // namespace quorvane::simplify::expansion
