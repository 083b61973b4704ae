#pragma once
// The tree of expanded terms: the canonical sum of their canonical
// products, in the canonical order, built directly from the monomials.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/expression.hpp"
#include "simplify/expand/expansion_terms.hpp"

namespace quorvane::inline simplify::expansion {

// The place of x^exponent (exponent ≥ 2) among the powers of one base in
// the canonical order of a product, as a plain number: their texts differ
// in the exponents' decimal digits, where the shorter of two texts with
// one prefix comes first, so a digit becomes digit + 1 in base 11 and an
// absent digit 0.
std::int64_t exponent_text_rank(std::uint32_t exponent);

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

  // A factor of a term, a variable to a positive exponent, with its place
  // (from 1) among the distinct factors of all the terms in the canonical
  // order of a product.
  struct Factor {
    std::uint32_t variable, exponent, place;
  };

  // A term's factors in the shared list, in their canonical order once
  // `canonical_order` has placed them.
  struct TermFactors {
    std::uint32_t first, count;
  };

  std::int64_t factor_rank(std::uint32_t variable, std::uint32_t exponent) const;
  void list_factors(const Terms& t);
  std::size_t place_factors();
  std::vector<std::uint32_t> canonical_order(const Terms& t);
  const Expression& factor_tree(const Factor& f);

  std::vector<Expression> symbols_;
  std::size_t width_;
  std::size_t words_;
  std::vector<std::uint32_t> name_rank_;  // each variable's place in the byte order of the names
  std::vector<std::uint32_t> text_rank_;  // each variable's place in the order of its debug text
  std::vector<Factor> factors_;
  std::vector<TermFactors> terms_;
  // The tree of each distinct factor by place, shared by every term that
  // holds it; the Integer 0 before it is built.
  std::vector<Expression> factor_trees_;
};

}  // namespace quorvane::simplify::expansion
