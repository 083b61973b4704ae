/*
 * Builds the short phrase by which messages name a JSON value, choosing the wording from its kind.
 */
#include "formatter/json/json_value.hpp"

#include "core/quoted_text.hpp"
#include "formatter/json/json_float.hpp"

namespace quorvane::inline formatter {

// Scalars show their content, while arrays and objects give only their kind, so nested data never
// enters the message. A float shows float_value even when text holds the exact digits of a long
// integer.
std::string found_kind(const JsonValue& value) {
  std::string out;
  switch (value.kind) {
    case JsonValue::Kind::Bool: out = value.boolean ? "boolean `true`" : "boolean `false`"; break;
    case JsonValue::Kind::Unsigned: out = "integer `" + std::to_string(value.unsigned_value) + "`"; break;
    case JsonValue::Kind::Negative: out = "integer `" + std::to_string(value.negative_value) + "`"; break;
    case JsonValue::Kind::Float:
      out = "floating point `";
      append_json_float(out, value.float_value);
      out += '`';
      break;
    case JsonValue::Kind::String:
      out = "string ";
      append_quoted(out, value.text);
      break;
    case JsonValue::Kind::Null: out = "null"; break;
    case JsonValue::Kind::Array: out = "sequence"; break;
    case JsonValue::Kind::Object: out = "map"; break;
  }
  return out;
}

}  // namespace quorvane::formatter
