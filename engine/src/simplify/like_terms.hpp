#pragma once
// Grouping of like terms in a sum: each term splits into a numeric
// coefficient and a rest, and terms whose rests have the same debug text
// form one group.
#include <cstddef>
#include <string>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

struct LikeTermGroup {
  Expression first_term;   // the term that opened the group
  Expression coefficient;  // its coefficient
  // The first term is the product node of exactly [coefficient, rest], so
  // it holds the rest and can stand for that product rebuilt.
  bool first_term_is_split = false;
  Expression own_rest;  // the rest, when the first term does not hold it
  // The coefficients of the like terms after it, in their order; mostly
  // there are none.
  std::vector<Expression> later_coefficients;

  // The rest of the first term (while the group holds that term).
  const Expression& rest() const { return first_term_is_split ? first_term.operands()[1] : own_rest; }
};

// A product whose first factor is a number splits into that number and the
// remaining factors (one factor as itself, several as a product); any other
// term has the coefficient Integer 1 and is its own rest.
void split_coefficient(const Expression& term, Expression& coefficient, Expression& rest);

// What decides whether two rests are alike: rests whose debug texts follow
// their structure are alike when structurally equal; the others when their
// texts are equal. A rest of one kind never has the text of a rest of the
// other kind.
class LikeTermKey {
 public:
  explicit LikeTermKey(const Expression& rest);

  bool operator==(const LikeTermKey& other) const;
  std::size_t hash() const noexcept;

 private:
  bool by_text_;
  Expression rest_;   // when compared by structure
  std::string text_;  // when compared by text
};

struct LikeTermKeyHash {
  std::size_t operator()(const LikeTermKey& key) const noexcept { return key.hash(); }
};

// The groups in the order in which their first terms appear; the terms
// move into them.
std::vector<LikeTermGroup> group_like_terms(std::vector<Expression> terms);

// True when equal debug texts of this expression and another such one
// coincide with structural equality, so the cached hashes can stand in for
// the texts.
bool debug_text_is_structural(const Expression& e);

}  // namespace quorvane::simplify
