/*
 * Turns cache entries into the JSON text of the cache file and reads such text back. The piecewise
 * writer and the byte count both go through append_entry, so the counted size follows the written
 * layout. Reading hands JsonParser two callbacks per object: the first judges a member's name, the
 * second consumes its value, and a captured variable carries the result from one to the other. A
 * caller gets the map only when the whole text was read; otherwise it gets the parser's error
 * text.
 */
#include "performance/cache_file_format.hpp"

#include <array>
#include <charconv>
#include <optional>

#include "formatter/json/json_parser.hpp"
#include "formatter/json/json_writer.hpp"

namespace quorvane::inline performance {

namespace {

// The positions matter: read_entry treats index 1 as the string and pairs the others with its
// target pointers, and append_entry picks names by index. A reordering must be carried through
// both.
constexpr std::array<std::string_view, 5> kFields = {"expression_hash", "simplified_expression", "access_count",
                                                     "last_access", "created_at"};

void append_number_member(std::string& out, std::string_view name, std::uint64_t value, bool last) {
  out += "    \"";
  out += name;
  out += "\": ";
  out += std::to_string(value);
  out += last ? "\n" : ",\n";
}

std::optional<std::uint64_t> decimal_key(std::string_view key) {
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
  // The end test refuses a key with anything after its digits, such as "12x", and ec catches
  // values past 64 bits. Leading zeros pass, so "7" and "007" name the same key.
  if (key.empty() || ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return value;
}

// Reads one entry object at the parser's position (outer object open, so
// this one is level 2).
bool read_entry(JsonParser& parser, PersistentCacheEntry& entry) {
  parser.skip_whitespace();
  if (parser.at_end()) return parser.fail("EOF while parsing a value");
  if (parser.peek() != '{') {
    JsonValue other;
    // The wrong-typed value is still read in full, so a syntax error inside it is reported in
    // preference to the type error.
    if (!parser.read_value(other, 1)) return false;
    return parser.fail("invalid type: " + found_kind(other) + ", expected struct PersistentCacheEntry");
  }
  std::array<bool, kFields.size()> seen{};
  // Set by the name callback for the value callback that follows; -1 marks a member that is not
  // one of the five fields.
  int field = -1;
  const bool ok = parser.read_members(
      [&](const std::string& name) {
        field = -1;
        for (std::size_t i = 0; i < kFields.size(); ++i)
          if (name == kFields[i]) field = static_cast<int>(i);
        // Only the five known fields are checked for repeats; an unknown name may occur more than
        // once.
        if (field >= 0 && seen[static_cast<std::size_t>(field)])
          return parser.fail("duplicate field `" + name + "`");
        if (field >= 0) seen[static_cast<std::size_t>(field)] = true;
        return true;
      },
      [&](std::string) {
        JsonValue value;
        // The value is consumed before the field is looked at, because an unknown member must also
        // be read past to reach the next one.
        if (!parser.read_value(value, 2)) return false;
        if (field < 0) return true;
        if (field == 1) {
          if (value.kind != JsonValue::Kind::String)
            return parser.fail("invalid type: " + found_kind(value) + ", expected a string");
          entry.simplified_expression = std::move(value.text);
          return true;
        }
        if (value.kind != JsonValue::Kind::Unsigned)
          return parser.fail("invalid type: " + found_kind(value) + ", expected u64");
        // The null pointer only holds the place of field 1, which has already returned above, so
        // it is not dereferenced.
        std::uint64_t* targets[] = {&entry.expression_hash, nullptr, &entry.access_count, &entry.last_access,
                                    &entry.created_at};
        *targets[field] = value.unsigned_value;
        return true;
      });
  if (!ok) return false;
  // With several fields absent, the error names the first in kFields order.
  for (std::size_t i = 0; i < kFields.size(); ++i)
    if (!seen[i]) return parser.fail("missing field `" + std::string(kFields[i]) + "`");
  return true;
}

// One entry as the file holds it, from its quoted key to its closing brace.
void append_entry(std::string& out, std::uint64_t key, const PersistentCacheEntry& e) {
  out += "  \"";
  out += std::to_string(key);
  out += "\": {\n";
  append_number_member(out, kFields[0], e.expression_hash, false);
  out += "    \"simplified_expression\": ";
  append_json_string(out, e.simplified_expression);
  out += ",\n";
  append_number_member(out, kFields[2], e.access_count, false);
  append_number_member(out, kFields[3], e.last_access, false);
  append_number_member(out, kFields[4], e.created_at, true);
  out += "  }";
}

}  // namespace

// With two entries, the first call appends the opening brace, entry 0 and a comma and gives true;
// the second appends entry 1 and the closing brace and gives false. The caller must stop at false,
// since a further call would index past the last entry. The entries are held by reference and have
// to outlive this object.
bool CacheFilePieces::operator()(std::string& out) {
  if (entries_.empty()) {
    out += "{}";
    return false;
  }
  if (next_ == 0) out += "{\n";
  const auto& [key, entry] = entries_[next_];
  append_entry(out, key, entry);
  ++next_;
  out += next_ < entries_.size() ? ",\n" : "\n}";
  return next_ < entries_.size();
}

std::string write_cache_file(const KeyedCacheEntries& entries) {
  std::string out;
  std::size_t size = 2;
  // An estimate to limit reallocation, with a quarter extra for escapes: a 400-byte expression
  // counts 700. A longer text merely makes the string grow.
  for (const auto& [key, entry] : entries) size += entry.simplified_expression.size() * 5 / 4 + 200;
  out.reserve(size);
  CacheFilePieces pieces(entries);
  // The body is empty because the call in the condition does the appending.
  while (pieces(out)) {
  }
  return out;
}

std::uint64_t cache_entry_file_bytes(std::uint64_t key, const PersistentCacheEntry& entry) {
  std::string out;
  out.reserve(entry.simplified_expression.size() + 200);
  append_entry(out, key, entry);
  // Two bytes stand for the separator. For three entries the braces and their line breaks take 4
  // bytes and the two separators 4, which is 8, or 3 × 2 plus the 2 that belong to the file as a
  // whole.
  return out.size() + 2;
}

Result<CacheEntryMap, std::string> read_cache_file_text(std::string_view text, std::size_t max_elements) {
  JsonParser parser(text, max_elements);
  CacheEntryMap entries;
  std::uint64_t key = 0;
  auto read = [&]() -> bool {
    parser.skip_whitespace();
    // An empty or blank text is an error, not an empty cache; that is written as "{}".
    if (parser.at_end()) return parser.fail("EOF while parsing a value");
    if (parser.peek() != '{') {
      JsonValue other;
      if (!parser.read_value(other, 0)) return false;
      return parser.fail("invalid type: " + found_kind(other) + ", expected a map");
    }
    const bool ok = parser.read_members(
        [&](const std::string& name) {
          const auto parsed = decimal_key(name);
          if (!parsed) return parser.fail("invalid key `" + name + "`, expected an unsigned 64-bit integer");
          key = *parsed;
          return true;
        },
        [&](std::string) {
          PersistentCacheEntry entry;
          if (!read_entry(parser, entry)) return false;
          // The map key comes from the member name; the entry's own expression_hash is kept as
          // read and not compared with it.
          entries.insert_or_assign(key, std::move(entry));
          return true;
        });
    if (!ok) return false;
    parser.skip_whitespace();
    if (!parser.at_end()) return parser.fail_at_peek("trailing characters");
    return true;
  };
  if (!read()) return parser.error();
  return entries;
}

}  // namespace quorvane::performance
