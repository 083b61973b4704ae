#pragma once
// The series over the integer modes k = 1..N shared by the heat and wave
// solvers: the eigenvalues λ_k = k and one canonical sum of the terms,
// built once over the whole list (0 when N = 0).
#include <cstdint>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

struct IntegerModeSeries {
  std::vector<Expression> eigenvalues;
  Expression solution;
};

// term(k, λ_k) gives the term of mode k (k counted from 1).
template <class Term>
IntegerModeSeries sum_integer_modes(std::uint64_t n, Term term) {
  IntegerModeSeries out;
  std::vector<Expression> terms;
  out.eigenvalues.reserve(n);
  terms.reserve(n);
  for (std::uint64_t k = 1; k <= n; ++k) {
    out.eigenvalues.push_back(Expression::integer(static_cast<std::int64_t>(k)));
    terms.push_back(term(k, out.eigenvalues.back()));
  }
  if (!terms.empty()) out.solution = Expression::add(std::move(terms));
  return out;
}

}  // namespace quorvane::calculus
