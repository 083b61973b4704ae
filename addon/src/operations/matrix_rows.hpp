#pragma once
// Matrix.fromRows: a general exact matrix written down as an array of
// equal-length rows, each element an Expression object, a number (a whole
// number an exact integer, any other number a Float) or a text read as
// `parse` reads it. The matrix takes the most special form that describes
// it (zero, identity, diagonal, scalar, ...), else the dense one.
#include <cstdint>
#include <vector>

#include "conversions/js_expression.hpp"
#include "core/matrix.hpp"
#include "runtime/convert.hpp"

namespace quorvane_node {

// The rows as read, every one as long as the first.
struct MatrixRows {
  std::vector<std::vector<quorvane::Expression>> rows;
};

// Refused with "InvalidArg" before any element is read: a value that is
// no array of arrays, no rows, an empty first row, a row of another length
// than the first, more than kMaxDenseMatrixElements elements. An element
// of another kind, or a text that does not parse, is refused as it is read.
template <>
struct FromJs<MatrixRows> {
  using Stored = MatrixRows;
  static JsResult<Stored> read(napi_env env, napi_value v);
  static Stored&& get(Stored& s) { return std::move(s); }
  static std::string type() { return "readonly (readonly (Expression | number | string)[])[]"; }
};

namespace matrix_class {

quorvane::Matrix from_rows(MatrixRows rows);

}  // namespace matrix_class
}  // namespace quorvane_node
