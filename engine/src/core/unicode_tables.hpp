#pragma once
// The tables behind core/unicode_properties.hpp, written from the Unicode
// Character Database by engine/tools/unicode_tables (unicode_tables.cpp).
// Every table is sorted by code point.
#include <cstdint>
#include <span>

namespace quorvane::inline core::unicode {

struct UnicodeVersion {
  int major;
  int minor;
  int update;
};

// The Unicode version the tables were written from.
extern const UnicodeVersion kTablesVersion;

// The code points first to last, both included.
struct CodeRange {
  char32_t first;
  char32_t last;
};

// From `first` up to the next run's first code point, one general category
// (its number in GeneralCategory).
struct CategoryRun {
  char32_t first;
  std::uint8_t category;
};

// first, first + step, … up to last each map to themselves plus offset.
struct LowerCaseRun {
  char32_t first;
  char32_t last;
  std::int32_t step;
  std::int32_t offset;
};

// A code point whose lower case is more than one code point (İ: i and a
// combining dot); unused places are 0.
struct LongerLowerCase {
  char32_t code;
  char32_t lower[3];
};

extern const std::span<const CategoryRun> category_runs;
extern const std::span<const CodeRange> alphabetic_ranges;
extern const std::span<const CodeRange> uppercase_ranges;
extern const std::span<const CodeRange> white_space_ranges;
extern const std::span<const CodeRange> grapheme_extend_ranges;
extern const std::span<const LowerCaseRun> lower_case_runs;
extern const std::span<const LongerLowerCase> longer_lower_cases;

}  // namespace quorvane::core::unicode
