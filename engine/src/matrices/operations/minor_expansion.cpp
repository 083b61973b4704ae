#include "matrices/operations/minor_expansion.hpp"

#include <bit>
#include <cstdint>

#include "core/matrix.hpp"
#include "matrices/elimination/expanded_arithmetic.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline matrices {

std::optional<Expression> determinant_by_minors(const std::vector<std::vector<Expression>>& rows) {
  const std::size_t n = rows.size();
  if (n == 0) return Expression::integer(1);
  ExpandedArithmetic arithmetic;
  std::vector<std::vector<Expression>> entry(n), negated(n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      entry[i].push_back(expand(rows[i][j]));
      negated[i].push_back(expand(Expression::neg(entry[i][j])));
    }
  // minors[mask]: the determinant of rows 0 … |mask|−1 and the columns in
  // mask, expanded along its last row. Every proper subset of a mask is a
  // smaller number, so one pass in increasing order finds them ready.
  const std::uint32_t full = (std::uint32_t{1} << n) - 1;
  std::vector<Expression> minors(std::size_t{full} + 1, Expression::integer(0));
  minors[0] = Expression::integer(1);
  std::vector<Expression> terms;
  for (std::uint32_t mask = 1; mask <= full; ++mask) {
    const std::size_t row = static_cast<std::size_t>(std::popcount(mask)) - 1;
    terms.clear();
    std::size_t position = 0;
    for (std::size_t j = 0; j < n; ++j) {
      if (!(mask & (std::uint32_t{1} << j))) continue;
      const Expression& minor = minors[mask ^ (std::uint32_t{1} << j)];
      const bool odd = (row + position++) % 2 == 1;
      if (is_numeric_zero(minor) || is_numeric_zero(entry[row][j])) continue;
      terms.push_back(arithmetic.product(odd ? negated[row][j] : entry[row][j], minor));
    }
    minors[mask] = terms.empty() ? Expression::integer(0) : arithmetic.sum(terms);
    if (arithmetic.overflowed()) return std::nullopt;
  }
  return minors[full];
}

}  // namespace quorvane::matrices
