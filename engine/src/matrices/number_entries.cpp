#include "matrices/number_entries.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "matrices/count_expression.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/matrix_bounds.hpp"
#include "matrices/matrix_size.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// size³ · (bits of an entry)² beyond which exact work is refused: rational
// arithmetic reduces every result by a gcd, whose cost grows about as the
// square of the bits at these sizes; the bound is about a second of it.
constexpr u64 kMaxExactBitWork = u64{1} << 45;

// The largest numerator of a column over the least common multiple of its
// denominators, plus the bits of that multiple. The multiple stops growing
// past kCommonDenominatorBits, beyond which the bound refuses any size:
// 8·b bits an entry squared pass kMaxExactBitWork.
constexpr u64 kCommonDenominatorBits = u64{1} << 20;

u64 column_bits_over_common_denominator(const ExactRows& rows) {
  const u64 cols = rows.empty() ? 0 : rows[0].size();
  const auto bits = [](const mpz_class& v) { return static_cast<u64>(mpz_sizeinbase(v.get_mpz_t(), 2)); };
  u64 largest = 0;
  for (u64 j = 0; j < cols; ++j) {
    mpz_class common = 1;
    u64 numerator = 0;
    for (const auto& row : rows) {
      if (bits(common) <= kCommonDenominatorBits) mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), row[j].get_den_mpz_t());
      numerator = std::max(numerator, bits(row[j].get_num()));
    }
    largest = std::max(largest, numerator + bits(common));
  }
  return largest;
}

MathError too_large(const char* operation, u64 rows, std::string what) {
  return numeric_errors::domain(operation, count_expression(rows), "Matrix too large for " + std::move(what));
}

}  // namespace


Expression float_entry(double value) { return value == 0.0 ? Expression::integer(0) : Expression::floating(value); }

Matrix normal_form_keeping_values(Matrix m) {
  const auto [rows, cols] = m.dimensions();
  for (u64 i = 0; i < rows; ++i)
    for (u64 j = 0; j < cols; ++j) {
      const Expression e = m.get_element(i, j);
      if (e.is_float() && e.float_value() != 0.0 && is_numeric_zero(e)) return m;
    }
  return std::move(m).optimize();
}

MathResult<std::vector<std::vector<double>>> finite_float_rows(const char* operation, const Matrix& a) {
  std::vector<std::vector<double>> rows = float_rows(a);
  for (u64 i = 0; i < rows.size(); ++i)
    for (u64 j = 0; j < rows[i].size(); ++j)
      if (!std::isfinite(rows[i][j]))
        return numeric_errors::not_finite(operation, a.get_element(i, j), i, j);
  return rows;
}

std::optional<MathError> exact_work_refusal(const char* operation, const Matrix& m, const ExactRows& rows,
                                            u64 size, bool square_growth) {
  const auto [r, c] = m.dimensions();
  const std::string what = std::string("exact ") + operation;
  if (r > kMaxExactMatrixSize || c > kMaxExactMatrixSize) return too_large(operation, r, what);
  u64 entry_bits = 1;
  for (const auto& row : rows)
    for (const mpq_class& q : row) entry_bits = std::max<u64>(entry_bits, rational_bits(q));
  // Gram–Schmidt sums the squares of a column, which brings its entries
  // over their common denominator: their bits count over it.
  if (square_growth) entry_bits = std::max(entry_bits, column_bits_over_common_denominator(rows));
  // A k × k minor of entries of b bits (over a common denominator) has
  // about k·(b + log2 k) bits; a quotient of two such minors twice that.
  const u64 per_entry = (square_growth ? 4 : 2) * size * (entry_bits * (square_growth ? 2 : 1) + std::bit_width(size) + 1);
  if (!bounded_product({size, size, size, per_entry, per_entry}, kMaxExactBitWork)) return too_large(operation, r, what);
  return std::nullopt;
}

std::optional<MathError> float_work_refusal(const char* operation, u64 rows, u64 cols, u64 steps) {
  if (bounded_product({rows, cols, steps}, kMaxNumericMatrixWork)) return std::nullopt;
  return numeric_errors::too_large(operation, rows);
}

double rounding_tolerance(u64 n) { return 8.0 * static_cast<double>(n + 1) * 0x1p-52; }

}  // namespace quorvane::matrices
