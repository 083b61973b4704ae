/*
 * Converts a JavaScript array of rows into expressions in two passes and builds a matrix from
 * them. The first pass reads only the row lengths and settles the shape; the second converts the
 * elements row by row. The first failure in either pass ends the read with an error. from_rows
 * builds on the result, whose rows are nonempty and equally long.
 */
#include "operations/matrix_rows.hpp"

#include <cmath>
#include <string>

#include <gmpxx.h>

#include "operations/parser_members.hpp"
#include "runtime/primitives.hpp"

namespace quorvane_node {
namespace {

using quorvane::Expression;

// A number as the exact integer it is when whole, else as a Float.
Expression of_number(double x) {
  // 2^63 is one more than the largest std::int64_t and is exact as a double, so it serves as a
  // strict upper bound.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  // Infinities and NaN must leave here, since neither integer conversion below can take them. 2.5
  // leaves here as well, while 3.0 goes on and becomes the integer 3.
  if (!std::isfinite(x) || std::trunc(x) != x) return Expression::floating(x);
  // Outside this range the cast would be undefined behaviour. -2^63 itself would fit, but it takes
  // the big integer path, which is exact too.
  if (std::fabs(x) < kTwoTo63) return Expression::integer(static_cast<std::int64_t>(x));
  return Expression::big_integer(mpz_class(x));
}

JsResult<Expression> read_element(napi_env env, napi_value v, std::uint32_t row, std::uint32_t col) {
  // Zero-based position that prefixes the messages built here, as in "row 0, column 2: ".
  const std::string where = "Matrix.fromRows: row " + std::to_string(row) + ", column " + std::to_string(col) + ": ";
  napi_valuetype type;
  if (napi_status s = NAPI.napi_typeof(env, v, &type); s != napi_ok) return JsError{s, where + "unreadable element"};
  switch (type) {
    case napi_number: {
      auto number = read_double(env, v);
      if (!number) return std::move(number).error();
      return of_number(*number);
    }
    case napi_string: {
      auto text = read_string(env, v);
      if (!text) return std::move(text).error();
      // The text is parsed as an expression, so "x + 1" becomes a sum; a parse error is reported
      // with the element's position.
      auto parsed = parser_members::parse_text(*text);
      if (!parsed) return invalid_arg(where + std::move(parsed).error().message);
      return std::move(parsed).value();
    }
    case napi_object: {
      auto expression = FromJs<Expression>::read(env, v);
      if (!expression) {
        // Only an invalid argument is reworded with the position. Other statuses are passed on
        // untouched, so the caller still sees the original failure.
        if (expression.error().status != napi_invalid_arg) return std::move(expression).error();
        return invalid_arg(where + "expected an Expression, a number or a string; " + expression.error().message);
      }
      // The first star opens the JsResult, the second reaches the Expression through what FromJs
      // stored.
      return **expression;
    }
    // null and undefined have type tags of their own, so they end up here and not in the object
    // case.
    default:
      return invalid_arg(where + "expected an Expression, a number or a string");
  }
}

}  // namespace

JsResult<MatrixRows> FromJs<MatrixRows>::read(napi_env env, napi_value v) {
  auto count = read_array_length(env, v);
  if (!count) return invalid_arg("Matrix.fromRows: expected an array of rows");
  if (*count == 0) return invalid_arg("Matrix.fromRows: no rows");
  // Each row holds an element at least: more rows than elements allowed is
  // refused before a handle of any is kept.
  if (*count > quorvane::kMaxDenseMatrixElements) {
    return invalid_arg("Matrix.fromRows: " + std::to_string(*count) + " rows exceed the limit of " +
                       std::to_string(quorvane::kMaxDenseMatrixElements) + " elements");
  }
  // The rows and their lengths first, so that a ragged or oversized matrix
  // is refused before any element is converted.
  std::vector<napi_value> rows(*count);
  std::uint32_t cols = 0;
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto row = read_array_element(env, v, i);
    if (!row) return std::move(row).error();
    auto length = read_array_length(env, *row);
    if (!length) return invalid_arg("Matrix.fromRows: row " + std::to_string(i) + " is not an array");
    if (i == 0) {
      // With row 0 nonempty, the length comparison below also rules out empty later rows.
      if (*length == 0) return invalid_arg("Matrix.fromRows: row 0 is empty");
      cols = *length;
      // The product is formed in 64 bits: in 32 bits, 65536 x 65536 would wrap to 0 and pass the
      // limit.
      if (std::uint64_t{*count} * cols > quorvane::kMaxDenseMatrixElements) {
        return invalid_arg("Matrix.fromRows: " + std::to_string(*count) + " x " + std::to_string(cols) +
                           " exceeds the limit of " + std::to_string(quorvane::kMaxDenseMatrixElements) +
                           " elements");
      }
    } else if (*length != cols) {
      return invalid_arg("Matrix.fromRows: row " + std::to_string(i) + " has " + std::to_string(*length) +
                         " elements where row 0 has " + std::to_string(cols));
    }
    // Keeps the row's handle so that the second pass need not fetch the row again.
    rows[i] = *row;
  }
  MatrixRows out;
  out.rows.reserve(*count);
  for (std::uint32_t i = 0; i < *count; ++i) {
    std::vector<Expression> row;
    row.reserve(cols);
    for (std::uint32_t j = 0; j < cols; ++j) {
      auto element = read_array_element(env, rows[i], j);
      if (!element) return std::move(element).error();
      auto value = read_element(env, *element, i, j);
      // Rows converted so far are discarded with out; no partial matrix is returned.
      if (!value) return std::move(value).error();
      row.push_back(std::move(value).value());
    }
    out.rows.push_back(std::move(row));
  }
  return out;
}

namespace matrix_class {

// Takes the rows by value so that they can be moved into the dense matrix, which optimize() may
// then bring to a more special form.
quorvane::Matrix from_rows(MatrixRows rows) { return quorvane::Matrix::dense(std::move(rows.rows)).optimize(); }

}  // namespace matrix_class
}  // namespace quorvane_node
