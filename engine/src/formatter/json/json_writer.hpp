#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::inline formatter {

// Trees nested deeper than this are not written as JSON: the indentation
// of the pretty layout grows with the square of the depth, and the reader
// takes far less.
inline constexpr std::uint32_t kMaxJsonWriteDepth = 1000;

enum class JsonLayout : std::uint8_t {
  // No white space at all.
  Compact,
  // One member or element per line, indented by two spaces per level,
  // ": " after keys, "[]" for an empty array, no final line break.
  Pretty,
};

// Appends JSON text to one buffer as values, arrays and objects are
// opened and closed. Keys are written with key() before each member value.
class JsonWriter {
 public:
  JsonWriter(std::string& out, JsonLayout layout) : out_(out), layout_(layout) {}

  void begin_object() { open('{'); }
  void end_object() { close('}'); }
  void begin_array() { open('['); }
  void end_array() { close(']'); }
  void key(std::string_view name);

  void value(std::int64_t v);
  void value(std::uint64_t v);
  void value(std::uint32_t v) { value(static_cast<std::uint64_t>(v)); }
  void value(bool v);
  // A NaN or infinite float is written null.
  void value(double v);
  void value(std::string_view text);
  void value(const char* text) { value(std::string_view(text)); }
  void null();
  // An integer given by its decimal digits (an optional "-", then digits).
  void integer_digits(std::string_view digits);

 private:
  void before_value();
  void open(char bracket);
  void close(char bracket);
  void new_line(std::size_t depth);

  std::string& out_;
  JsonLayout layout_;
  // Members or elements written so far in each open container.
  std::vector<std::size_t> counts_;
  bool after_key_ = false;
};

// Appends a JSON string: quote and backslash escaped, \b \t \n \f \r for
// those controls, \u00xx for the other controls, every other byte as is.
void append_json_string(std::string& out, std::string_view text);

}  // namespace quorvane::formatter
