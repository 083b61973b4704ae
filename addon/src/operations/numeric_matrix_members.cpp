/*
 * Forwards the making, reading and writing of a NumericMatrix, turning signed sizes and indices
 * into unsigned ones on the way; a failure comes back as the error of the MathResult.
 */
#include "operations/numeric_matrix_members.hpp"

namespace quorvane_node::numeric_matrix_members {

namespace {
// The conversion is modulo 2^64, so -1 becomes 18446744073709551615.
std::uint64_t unsigned_of(std::int64_t v) { return static_cast<std::uint64_t>(v); }
}  // namespace

MathResult<NumericMatrix> from_flat(std::int64_t rows, std::int64_t cols, const std::vector<double>& data) {
  return NumericMatrix::from_flat(unsigned_of(rows), unsigned_of(cols), data);
}
MathResult<NumericMatrix> identity(std::int64_t n) { return NumericMatrix::identity(unsigned_of(n)); }
MathResult<NumericMatrix> zeros(std::int64_t rows, std::int64_t cols) {
  return NumericMatrix::zeros(unsigned_of(rows), unsigned_of(cols));
}
MathResult<double> get(const NumericMatrix& self, std::int64_t row, std::int64_t col) {
  return self.get(unsigned_of(row), unsigned_of(col));
}
MathResult<std::monostate> set(NumericMatrix& self, std::int64_t row, std::int64_t col, double value) {
  // The matrix reports only a failure, as an optional; it is turned round here into a MathResult,
  // with monostate for success.
  if (std::optional<quorvane::MathError> failure = self.set(unsigned_of(row), unsigned_of(col), value))
    return std::move(*failure);
  return std::monostate{};
}

}  // namespace quorvane_node::numeric_matrix_members
