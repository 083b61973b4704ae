/*
 * Turns failed checks of the numeric matrix operations into domain errors. The builders pass
 * through one function that joins the operation name, an offending value and a reason. For a size
 * or range failure that value is the row count, for a non-finite element it is the element itself.
 */
#include "matrices/numeric/numeric_errors.hpp"

#include <cmath>

#include "formatter/number_text.hpp"
#include "matrices/count_expression.hpp"
#include "matrices/numeric/finite_values.hpp"
#include "matrices/numeric/numeric_matrix.hpp"

namespace quorvane::inline matrices::numeric_errors {

std::string float_text(double value) {
  std::string out;
  append_positional_float(out, value);
  return out;
}

MathError domain(const char* operation, Expression value, std::string reason) {
  return MathError::domain_error(operation, std::move(value), std::move(reason));
}

MathError not_finite(const char* operation, Expression value, std::uint64_t row, std::uint64_t col) {
  return domain(operation, std::move(value),
                "Element (" + std::to_string(row) + ", " + std::to_string(col) + ") is not a finite double");
}

std::optional<MathError> non_finite_refusal(const NumericMatrix& m, const char* operation) {
  // The branch-free scan settles a finite matrix in one pass; the slower loop below runs only to
  // locate the first bad element in row-major order.
  if (all_finite(m.data())) return std::nullopt;
  const auto [rows, cols] = m.dimensions();
  for (std::uint64_t i = 0; i < rows; ++i)
    for (std::uint64_t j = 0; j < cols; ++j)
      if (!std::isfinite(m.at(i, j))) return not_finite(operation, Expression::floating(m.at(i, j)), i, j);
  return std::nullopt;
}

MathError out_of_range(const char* operation, std::uint64_t rows) {
  return domain(operation, count_expression(rows), "An entry of the factors leaves the range of doubles");
}

MathError too_large(const char* operation, std::uint64_t rows) {
  return domain(operation, count_expression(rows), "Matrix too large");
}

}  // namespace quorvane::matrices::numeric_errors
