#pragma once
// The wrappers of the message registry's records and of the static
// classes that build steps from it.
#include <map>
#include <string>

#include "conversions/object_entries.hpp"
#include "educational/message_registry.hpp"
#include "runtime/static_class.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsMessageTemplate, quorvane::MessageTemplate, "MessageTemplate", "message_template")
QUORVANE_VALUE_WRAPPER(JsMessageCategory, quorvane::MessageCategory, "MessageCategory", "message_category")
QUORVANE_VALUE_WRAPPER(JsMessageType, quorvane::MessageType, "MessageType", "message_type")
QUORVANE_STATIC_CLASS(JsEducationalMessageGenerator, "EducationalMessageGenerator", "educational_message_generator")
QUORVANE_STATIC_CLASS(JsMessageHashSystem, "MessageHashSystem", "message_hash_system")
QUORVANE_STATIC_CLASS(JsMessageOptimizer, "MessageOptimizer", "message_optimizer")

// Placeholder values given as a plain object of strings.
using Substitutions = std::map<std::string, std::string, std::less<>>;

template <>
struct FromJs<Substitutions> {
  using Stored = Substitutions;
  static JsResult<Stored> read(napi_env env, napi_value v) { return read_object_entries<Substitutions>(env, v, "substitutions"); }
  static const Stored& get(const Stored& s) { return s; }
  static std::string type() { return "Readonly<Record<string, string | undefined>>"; }
};

// A byte given as a JavaScript number: the low eight bits of its signed
// 64-bit value.
inline std::uint8_t low_byte(std::int64_t value) { return static_cast<std::uint8_t>(value & 0xff); }

}  // namespace quorvane_node
