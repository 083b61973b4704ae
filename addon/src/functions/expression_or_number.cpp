/*
 * Turns a JavaScript object, string or number into one expression, choosing by the value's type;
 * null, undefined, booleans and the other types are refused.
 */
#include "functions/expression_or_number.hpp"

#include <cmath>
#include <cstdint>

namespace quorvane_node {

using quorvane::Expression;

JsResult<ExpressionOrNumber> FromJs<ExpressionOrNumber>::read(napi_env env, napi_value v) {
  napi_valuetype type;
  if (napi_status s = NAPI.napi_typeof(env, v, &type); s != napi_ok) {
    return JsError{s, "Expected Expression, number, or string"};
  }
  switch (type) {
    case napi_object: {
      auto expression = FromJs<Expression>::read(env, v);
      if (!expression) {
        // Only the failed recovery of an Expression is reworded, to list what is accepted; other
        // errors pass through unchanged.
        if (expression.error().status == napi_invalid_arg &&
            expression.error().message.starts_with("Failed to recover")) {
          return invalid_arg("Expected Expression object, number, or string");
        }
        return std::move(expression).error();
      }
      return ExpressionOrNumber{**expression};
    }
    case napi_string: {
      auto text = read_string(env, v);
      if (!text) return std::move(text).error();
      // The text is not parsed: "x+1" becomes a single symbol of that name.
      return ExpressionOrNumber{Expression::symbol(*text)};
    }
    case napi_number: {
      auto number = read_double(env, v);
      if (!number) return std::move(number).error();
      const double x = *number;
      constexpr double kTwoTo63 = 9223372036854775808.0;
      // 3.0 becomes the integer 3, while 2.5, NaN and infinities stay floating. The strict bound
      // keeps the cast within 64 bits, since 2^63 itself would not fit.
      if (std::isfinite(x) && x - std::trunc(x) == 0 && std::fabs(x) < kTwoTo63) {
        return ExpressionOrNumber{Expression::integer(static_cast<std::int64_t>(x))};
      }
      return ExpressionOrNumber{Expression::floating(x)};
    }
    default:
      return invalid_arg("Expected Expression, number, or string");
  }
}

}  // namespace quorvane_node
