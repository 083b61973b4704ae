// Writes engine/src/core/unicode_tables.cpp: the character properties the
// engine reads (general category, Alphabetic, Uppercase, White_Space,
// Grapheme_Extend and the full lower-case mapping), taken from the ICU this
// program is linked with, as sorted tables of ranges and runs. Run by
// `npm run unicode-tables`; the engine itself needs no ICU.
#include <unicode/uchar.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "icu_lower_case.hpp"

namespace {

constexpr UChar32 kLastCodePoint = 0x10FFFF;

// The inclusive ranges of the code points that have the property.
void write_ranges(const char* name, const char* span, const std::function<bool(UChar32)>& has) {
  std::printf("\nconstexpr CodeRange k%s[] = {\n", name);
  int count = 0;
  for (UChar32 c = 0; c <= kLastCodePoint; ++c) {
    if (!has(c)) continue;
    UChar32 last = c;
    while (last < kLastCodePoint && has(last + 1)) ++last;
    std::printf("%s{0x%X, 0x%X},", count % 6 == 0 ? (count ? "\n    " : "    ") : " ", c, last);
    ++count;
    c = last;
  }
  std::printf("\n};\nconst std::span<const CodeRange> %s(k%s);\n", span, name);
}

// The runs of equal general category, each given by its first code point.
void write_categories() {
  std::printf("\nconstexpr CategoryRun kCategoryRuns[] = {\n");
  int count = 0;
  int previous = -1;
  for (UChar32 c = 0; c <= kLastCodePoint; ++c) {
    const int category = u_charType(c);
    if (category == previous) continue;
    std::printf("%s{0x%X, %d},", count % 8 == 0 ? (count ? "\n    " : "    ") : " ", c, category);
    ++count;
    previous = category;
  }
  std::printf("\n};\nconst std::span<const CategoryRun> category_runs(kCategoryRuns);\n");
}

// Code points that map to one other code point, as runs of equal step and
// equal offset (A–Z: step 1; Ā, Ă, …: step 2), then those that map to more
// than one.
void write_lower_case() {
  struct Run {
    UChar32 first;
    UChar32 last;
    int step;
    int offset;
  };
  std::vector<Run> runs;
  std::vector<std::pair<UChar32, std::vector<UChar32>>> longer;
  for (UChar32 c = 0; c <= kLastCodePoint; ++c) {
    if (U_IS_SURROGATE(c)) continue;
    const std::vector<UChar32> lower = icu_full_lower_case(c);
    if (lower.size() > 1) {
      longer.emplace_back(c, lower);
      continue;
    }
    if (lower.size() != 1 || lower[0] == c) continue;
    const int offset = lower[0] - c;
    if (!runs.empty()) {
      Run& run = runs.back();
      const int step = c - run.last;
      if (run.offset == offset && step <= 2 && (run.first == run.last || run.step == step)) {
        run.step = step;
        run.last = c;
        continue;
      }
    }
    runs.push_back({c, c, 1, offset});
  }
  std::printf("\nconstexpr LowerCaseRun kLowerCaseRuns[] = {\n");
  int count = 0;
  for (const Run& run : runs) {
    std::printf("%s{0x%X, 0x%X, %d, %d},", count % 4 == 0 ? (count ? "\n    " : "    ") : " ", run.first, run.last,
                run.step, run.offset);
    ++count;
  }
  std::printf("\n};\nconst std::span<const LowerCaseRun> lower_case_runs(kLowerCaseRuns);\n");
  std::printf("\nconstexpr LongerLowerCase kLongerLowerCases[] = {\n");
  for (const auto& [c, lower] : longer) {
    std::printf("    {0x%X, {", c);
    for (std::size_t i = 0; i < lower.size(); ++i) std::printf("%s0x%X", i ? ", " : "", lower[i]);
    std::printf("}},\n");
  }
  std::printf("};\nconst std::span<const LongerLowerCase> longer_lower_cases(kLongerLowerCases);\n");
}

}  // namespace

int main() {
  UVersionInfo version;
  u_getUnicodeVersion(version);
  std::printf("// Written by `npm run unicode-tables` from the Unicode Character Database as\n"
              "// ICU %s gives it; not to be edited by hand.\n"
              "#include \"core/unicode_tables.hpp\"\n\n"
              "namespace quorvane::inline core::unicode {\n\n"
              "const UnicodeVersion kTablesVersion{%d, %d, %d};\n",
              U_ICU_VERSION, version[0], version[1], version[2]);
  write_categories();
  const auto property = [](UProperty which) {
    return [which](UChar32 c) { return u_hasBinaryProperty(c, which) != 0; };
  };
  write_ranges("Alphabetic", "alphabetic_ranges", property(UCHAR_ALPHABETIC));
  write_ranges("Uppercase", "uppercase_ranges", property(UCHAR_UPPERCASE));
  write_ranges("WhiteSpace", "white_space_ranges", property(UCHAR_WHITE_SPACE));
  write_ranges("GraphemeExtend", "grapheme_extend_ranges", property(UCHAR_GRAPHEME_EXTEND));
  write_lower_case();
  std::printf("\n}  // namespace quorvane::core::unicode\n");
  return 0;
}
