#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::inline formatter {

struct JsonMember;

// A complete JSON value held in memory. Numbers keep the kind they were
// read as: an unsigned integer, a negative integer, or a float.
struct JsonValue {
  enum class Kind : std::uint8_t { Bool, Unsigned, Negative, Float, String, Null, Array, Object };

  Kind kind = Kind::Null;
  bool boolean = false;
  std::uint64_t unsigned_value = 0;
  std::int64_t negative_value = 0;
  double float_value = 0.0;
  // A string's text; for a float read from an integer literal beyond 64
  // bits, the literal's exact digits (its float_value is infinite when the
  // literal lies past the float range).
  std::string text;
  std::vector<JsonValue> elements;
  // In text order; a repeated key stays repeated.
  std::vector<JsonMember> members;
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

// How messages name a value: "integer `5`", "floating point `1.5`",
// "string \"a\"", "boolean `true`", "null", "sequence", "map".
std::string found_kind(const JsonValue& value);

}  // namespace quorvane::formatter
