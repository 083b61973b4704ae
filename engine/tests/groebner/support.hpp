#pragma once
// Builders shared by the Gröbner tests: variable lists and sparse
// polynomials from text.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "polynomials/sparse_polynomial/conversion.hpp"
#include "shared/parse.hpp"

namespace groebner_test {

using namespace quorvane;
using test_support::parse;

inline std::vector<Symbol> vars(std::initializer_list<std::string_view> names) {
  std::vector<Symbol> out;
  for (auto n : names) out.push_back(Symbol::scalar(n));
  return out;
}
inline SparsePolynomial sparse(std::string_view text, const std::vector<Symbol>& variables) {
  auto p = sparse_from_expression(parse(text), variables);
  EXPECT_TRUE(p.has_value()) << text;
  return p ? *p : SparsePolynomial{{}, variables.size()};
}

}  // namespace groebner_test
