/*
 * Predicts the cost of symbolic matrix work by running it on term counts. term_counts turns
 * entries into numbers, and the two fit tests feed these to a TermCountRing, one through a table
 * of minors, the other through the row_echelon template. Sums and products are charged to the
 * ring's tally, which failed() compares with the limits.
 */
#include "matrices/elimination/term_estimate.hpp"

#include <bit>
#include <cstdint>

#include "matrices/elimination/expanded_arithmetic.hpp"
#include "matrices/elimination/row_echelon.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

std::vector<std::vector<double>> term_counts(const std::vector<std::vector<Expression>>& expanded_rows) {
  std::vector<std::vector<double>> out;
  out.reserve(expanded_rows.size());
  for (const auto& row : expanded_rows) {
    std::vector<double>& counts = out.emplace_back();
    counts.reserve(row.size());
    // A zero entry must count as 0, since elimination skips such entries and they add no terms.
    for (const Expression& e : row) counts.push_back(is_numeric_zero(e) ? 0.0 : static_cast<double>(term_count(e)));
  }
  return out;
}

TermCountRing::Value TermCountRing::add(Value a, Value b) const {
  tally_->work += a + b;
  return noted(a + b);
}

TermCountRing::Value TermCountRing::mul(Value a, Value b) const {
  tally_->work += a * b;
  return noted(a * b);
}

TermCountRing::Value TermCountRing::noted(Value v) const {
  if (v > tally_->largest) tally_->largest = v;
  return v;
}

bool TermCountRing::failed() const {
  return tally_->largest > 4.0 * static_cast<double>(kMaxSymbolicResultTerms) || tally_->work > kMaxSymbolicTermWork;
}

bool minor_expansion_fits(const std::vector<std::vector<double>>& counts) {
  const std::size_t n = counts.size();
  if (n == 0) return true;
  // At 32 the shift below would be undefined.
  if (n >= 32) return false;
  const TermCountRing ring;
  const std::uint32_t full = (std::uint32_t{1} << n) - 1;
  std::vector<double> minors(std::size_t{full} + 1, 0.0);
  minors[0] = 1.0;
  // Masks rise, so a minor with one column fewer is already filled. For a 2×2 matrix of 2-term
  // entries, minors 1 and 2 hold 2, and minor 3 gets 2·2 + 2·2 = 8.
  for (std::uint32_t mask = 1; mask <= full; ++mask) {
    const std::size_t row = static_cast<std::size_t>(std::popcount(mask)) - 1;
    double sum = 0.0;
    for (std::size_t j = 0; j < n; ++j)
      if (mask & (std::uint32_t{1} << j)) sum = ring.add(sum, ring.mul(counts[row][j], minors[mask ^ (std::uint32_t{1} << j)]));
    minors[mask] = sum;
    if (ring.failed()) return false;
  }
  return true;
}

bool row_echelon_fits(std::vector<std::vector<double>> counts) {
  const TermCountRing ring;
  // The reduced rows are dropped; only the tally matters.
  row_echelon(std::move(counts), ring);
  return !ring.failed();
}

}  // namespace quorvane::matrices
