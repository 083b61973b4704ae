#pragma once
// Rebuilding compound expressions from rewritten members.
#include <span>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

template <class F>
std::vector<Expression> map_members(std::span<const Expression> members, F&& f) {
  std::vector<Expression> out;
  out.reserve(members.size());
  for (const Expression& m : members) out.push_back(f(m));
  return out;
}

// The canonical sum; Integer 0 for no terms.
inline Expression sum_of(std::vector<Expression> terms) {
  return terms.empty() ? Expression::integer(0) : Expression::add(std::move(terms));
}

// One term alone, else sum_of the terms.
inline Expression sum_or_single(std::vector<Expression> terms) {
  return terms.size() == 1 ? std::move(terms.front()) : sum_of(std::move(terms));
}

// The canonical product; Integer 1 for no factors.
inline Expression product_of(std::vector<Expression> factors) {
  return factors.empty() ? Expression::integer(1) : Expression::mul(std::move(factors));
}

// A sum or product rebuilt canonically from f applied to each member.
template <class F>
Expression rebuild_sum_or_product(const Expression& e, F&& f) {
  std::vector<Expression> parts = map_members(e.operands(), f);
  return e.is_add() ? sum_of(std::move(parts)) : product_of(std::move(parts));
}

// A call with the same name and f applied to each argument, built raw.
template <class F>
Expression rebuild_call(const Expression& e, F&& f) {
  return Expression::function(e.function_name(), map_members(e.function_args(), f));
}

}  // namespace quorvane::simplify
