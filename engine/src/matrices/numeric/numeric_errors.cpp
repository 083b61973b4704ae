#include "matrices/numeric/numeric_errors.hpp"

#include "formatter/number_text.hpp"
#include "matrices/count_expression.hpp"

namespace quorvane::numeric_errors {

std::string shape_text(std::uint64_t rows, std::uint64_t cols) {
  return std::to_string(rows) + "x" + std::to_string(cols);
}

std::string float_text(double value) {
  std::string out;
  append_positional_float(out, value);
  return out;
}

MathError domain(const char* operation, Expression value, std::string reason) {
  return MathError::domain_error(operation, std::move(value), std::move(reason));
}

MathError too_large(const char* operation, std::uint64_t rows) {
  return domain(operation, count_expression(rows), "Matrix too large");
}

}  // namespace quorvane::numeric_errors
