/*
 * Answers questions about single characters by binary search in tables sorted by code point. Each
 * search finds the first entry that starts after the code point, so the entry before it is the
 * only candidate. Lower-casing tries the one-to-many mappings first, then the stepped runs, and
 * otherwise writes the code point itself.
 */
#include "core/unicode_properties.hpp"

#include <algorithm>
#include <span>

#include "core/unicode_tables.hpp"
#include "core/utf8.hpp"

namespace quorvane::inline core {

namespace {

using unicode::CodeRange;

constexpr std::int32_t kLastCodePoint = 0x10FFFF;

// With ranges 65 to 90 and 97 to 122, code 95 finds the second range as the first to start later,
// steps back to the first and fails on 95 <= 90.
bool in_ranges(std::span<const CodeRange> ranges, std::int32_t c) {
  if (c < 0 || c > kLastCodePoint) return false;
  const auto code = static_cast<char32_t>(c);
  const auto after = std::upper_bound(ranges.begin(), ranges.end(), code,
                                      [](char32_t value, const CodeRange& range) { return value < range.first; });
  return after != ranges.begin() && code <= std::prev(after)->last;
}

}  // namespace

GeneralCategory general_category(std::int32_t c) noexcept {
  if (c < 0 || c > kLastCodePoint) return GeneralCategory::Unassigned;
  const auto runs = unicode::category_runs;
  const auto after = std::upper_bound(runs.begin(), runs.end(), static_cast<char32_t>(c),
                                      [](char32_t value, const unicode::CategoryRun& run) { return value < run.first; });
  // Steps back without comparing against begin, so the first run must start at code point 0.
  return static_cast<GeneralCategory>(std::prev(after)->category);
}

bool is_number_category(std::int32_t c) noexcept {
  const GeneralCategory category = general_category(c);
  return category == GeneralCategory::DecimalNumber || category == GeneralCategory::LetterNumber ||
         category == GeneralCategory::OtherNumber;
}

bool is_alphabetic(std::int32_t c) noexcept { return in_ranges(unicode::alphabetic_ranges, c); }
bool is_uppercase(std::int32_t c) noexcept { return in_ranges(unicode::uppercase_ranges, c); }
bool is_white_space(std::int32_t c) noexcept { return in_ranges(unicode::white_space_ranges, c); }
bool is_grapheme_extend(std::int32_t c) noexcept { return in_ranges(unicode::grapheme_extend_ranges, c); }

void append_lower_case(std::string& out, std::int32_t c) {
  for (const unicode::LongerLowerCase& longer : unicode::longer_lower_cases) {
    if (static_cast<std::int32_t>(longer.code) != c) continue;
    for (const char32_t d : longer.lower) {
      if (d != 0) append_utf8(out, static_cast<std::int32_t>(d));
    }
    return;
  }
  const auto runs = unicode::lower_case_runs;
  const auto code = static_cast<char32_t>(c);
  const auto after = std::upper_bound(runs.begin(), runs.end(), code,
                                      [](char32_t value, const unicode::LowerCaseRun& run) { return value < run.first; });
  // A negative c becomes a huge value in code, so it is kept out of the runs; append_utf8 then
  // writes U+FFFD for it.
  if (c >= 0 && after != runs.begin()) {
    const unicode::LowerCaseRun& run = *std::prev(after);
    // The step lets one run cover alternating letters: with first 256, last 302 and step 2, 258 is
    // shifted by the offset while 257 is appended unchanged.
    if (code <= run.last && (code - run.first) % static_cast<char32_t>(run.step) == 0) {
      append_utf8(out, c + run.offset);
      return;
    }
  }
  append_utf8(out, c);
}

}  // namespace quorvane::core
