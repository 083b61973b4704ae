#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/debug_text_limit.hpp"
#include "core/expression.hpp"
#include "core/float_text.hpp"
#include "core/quoted_text.hpp"

namespace quorvane::inline core {

// Writes the debug text of a record, "Name { field: value, ... }", piece by
// piece.
struct DebugFields {
  std::string& out;
  bool first = true;
  DebugFields(std::string& o, std::string_view name) : out(o) {
    out += name;
    out += " { ";
  }
  DebugFields& name(std::string_view field) {
    if (!first) out += ", ";
    first = false;
    out += field;
    out += ": ";
    return *this;
  }
  DebugFields& text(std::string_view field, std::string_view value) {
    name(field);
    append_quoted(out, value);
    return *this;
  }
  // Records that carry an expression are errors: their text shows an
  // excerpt of it.
  DebugFields& expr(std::string_view field, const Expression& value) {
    name(field);
    append_debug_excerpt(out, value);
    return *this;
  }
  DebugFields& real(std::string_view field, double value) {
    name(field);
    append_float_text(out, value);
    return *this;
  }
  DebugFields& count(std::string_view field, std::uint64_t value) {
    name(field);
    out += std::to_string(value);
    return *this;
  }
  DebugFields& symbol(std::string_view field, const Symbol& value) {
    name(field);
    value.fmt_debug(out);
    return *this;
  }
  void end() { out += " }"; }
};

}  // namespace quorvane::core
