#pragma once
// The argument of the function-node builders: an Expression object, a
// string taken as a symbol name, or a number (an Integer when it is whole
// and below 2^63 in magnitude, else a Float).
#include "conversions/js_expression.hpp"
#include "runtime/convert.hpp"

namespace quorvane_node {

struct ExpressionOrNumber {
  quorvane::Expression value;
};

template <>
struct FromJs<ExpressionOrNumber> {
  using Stored = ExpressionOrNumber;
  static JsResult<Stored> read(napi_env env, napi_value v);
  static const Stored& get(const Stored& s) { return s; }
  static std::string type() { return "Expression | string | number"; }
};

}  // namespace quorvane_node
