#include "core/unicode_properties.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <string>
#include <vector>

#include "core/unicode_tables.hpp"
#include "core/utf8.hpp"
#include "../../tools/unicode_tables/icu_lower_case.hpp"

// The engine's own tables and UTF-8 reader against ICU, which the tests
// link: every code point where ICU speaks the tables' Unicode version, and
// characters whose properties no version changes where it speaks another.
namespace {

using namespace quorvane;

bool same_unicode_version() {
  UVersionInfo version;
  u_getUnicodeVersion(version);
  const unicode::UnicodeVersion& tables = unicode::kTablesVersion;
  return version[0] == tables.major && version[1] == tables.minor && version[2] == tables.update;
}

std::string icu_lower_case(UChar32 c) {
  std::string out;
  for (const UChar32 d : icu_full_lower_case(c)) append_utf8(out, d);
  return out;
}

void expect_as_icu(UChar32 c) {
  EXPECT_EQ(static_cast<int>(general_category(c)), u_charType(c)) << std::hex << "U+" << c;
  EXPECT_EQ(is_alphabetic(c), u_hasBinaryProperty(c, UCHAR_ALPHABETIC) != 0) << std::hex << "U+" << c;
  EXPECT_EQ(is_uppercase(c), u_hasBinaryProperty(c, UCHAR_UPPERCASE) != 0) << std::hex << "U+" << c;
  EXPECT_EQ(is_white_space(c), u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0) << std::hex << "U+" << c;
  EXPECT_EQ(is_grapheme_extend(c), u_hasBinaryProperty(c, UCHAR_GRAPHEME_EXTEND) != 0) << std::hex << "U+" << c;
  if (!U_IS_SURROGATE(c)) {
    std::string lower;
    append_lower_case(lower, c);
    EXPECT_EQ(lower, icu_lower_case(c)) << std::hex << "U+" << c;
  }
}

TEST(UnicodeProperties, AgreeWithIcu) {
  if (same_unicode_version()) {
    for (UChar32 c = 0; c <= 0x10FFFF && !HasFailure(); ++c) expect_as_icu(c);
    return;
  }
  // Latin, Greek, Cyrillic, Devanagari digits, Roman numerals, fractions,
  // combining marks, spaces and separators, CJK, surrogates, private use
  // and astral letters and digits.
  const std::vector<UChar32> stable = {0x0,    0x9,    0x20,   0x41,   0x5F,   0x7F,    0xA0,    0xB2,
                                       0xBD,   0xC0,   0xDF,   0x130,  0x3A3,  0x3C2,   0x410,   0x300,
                                       0x301,  0x966,  0x2028, 0x2029, 0x3000, 0x2160,  0x216B,  0x4E00,
                                       0xD800, 0xE000, 0xFEFF, 0xFFFD, 0x10400, 0x1D7CE, 0xF0000, 0x10FFFD};
  for (const UChar32 c : stable) expect_as_icu(c);
}

TEST(UnicodeProperties, OutsideTheCodeSpaceNothingHolds) {
  for (const std::int32_t c : {-1, 0x110000, 0x7FFFFFFF}) {
    EXPECT_EQ(general_category(c), GeneralCategory::Unassigned);
    EXPECT_FALSE(is_alphabetic(c) || is_uppercase(c) || is_white_space(c) || is_grapheme_extend(c) ||
                 is_number_category(c));
  }
}

// Reads one character at every offset-0 sequence of the given bytes, as
// ICU's U8_NEXT and as next_code_point, and compares value and length.
void expect_reading_as_icu(const std::string& bytes) {
  int32_t i = 0;
  UChar32 expected;
  U8_NEXT(bytes.data(), i, static_cast<int32_t>(bytes.size()), expected);
  std::size_t pos = 0;
  const std::int32_t read = next_code_point(bytes, pos);
  EXPECT_EQ(read, expected < 0 ? -1 : expected) << ::testing::PrintToString(bytes);
  EXPECT_EQ(pos, static_cast<std::size_t>(i)) << ::testing::PrintToString(bytes);
}

TEST(Utf8, ReadsAsIcuDoesIncludingMalformedSequences) {
  // Every sequence of up to three bytes after a non-ASCII lead, and four
  // bytes with each lead and second byte; later bytes from the edges of
  // the continuation range and just outside it.
  const unsigned char edges[] = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
  for (int lead = 0; lead < 256 && !HasFailure(); ++lead) {
    expect_reading_as_icu(std::string(1, static_cast<char>(lead)));
    for (int second = 0; second < 256; ++second) {
      const std::string two{static_cast<char>(lead), static_cast<char>(second)};
      expect_reading_as_icu(two);
      if (lead < 0xE0) continue;
      for (int third = 0; third < 256; ++third) expect_reading_as_icu(two + static_cast<char>(third));
      for (const unsigned char third : edges) {
        for (const unsigned char fourth : edges) {
          expect_reading_as_icu(two + static_cast<char>(third) + static_cast<char>(fourth));
        }
      }
    }
  }
}

TEST(Utf8, WritesEveryCodePointAsIcuDoes) {
  for (UChar32 c = 0; c <= 0x10FFFF && !HasFailure(); ++c) {
    std::string written;
    append_utf8(written, c);
    uint8_t expected[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(expected, length, c);
    EXPECT_EQ(written, std::string(reinterpret_cast<const char*>(expected), static_cast<std::size_t>(length)))
        << std::hex << "U+" << c;
  }
  std::string replaced;
  append_utf8(replaced, -1);
  EXPECT_EQ(replaced, "\xEF\xBF\xBD");
}

}  // namespace
