#pragma once
// The character properties of Unicode that the parser and the writers read,
// from tables written out of the Unicode Character Database
// (core/unicode_tables.hpp), so that the engine needs no Unicode library.
// A code point outside 0 to 0x10FFFF (a negative one stands for malformed
// UTF-8) is unassigned and has none of the properties.
#include <cstdint>
#include <string>

namespace quorvane::inline core {

// The general categories, numbered in the order ICU's UCharCategory gives
// them.
enum class GeneralCategory : std::uint8_t {
  Unassigned,
  UppercaseLetter,
  LowercaseLetter,
  TitlecaseLetter,
  ModifierLetter,
  OtherLetter,
  NonspacingMark,
  EnclosingMark,
  SpacingMark,
  DecimalNumber,
  LetterNumber,
  OtherNumber,
  SpaceSeparator,
  LineSeparator,
  ParagraphSeparator,
  Control,
  Format,
  PrivateUse,
  Surrogate,
  DashPunctuation,
  OpenPunctuation,
  ClosePunctuation,
  ConnectorPunctuation,
  OtherPunctuation,
  MathSymbol,
  CurrencySymbol,
  ModifierSymbol,
  OtherSymbol,
  InitialPunctuation,
  FinalPunctuation,
};

GeneralCategory general_category(std::int32_t c) noexcept;
// Nd, Nl or No: a digit, a letter-like number (Ⅻ) or another number (½, ²).
bool is_number_category(std::int32_t c) noexcept;

bool is_alphabetic(std::int32_t c) noexcept;
bool is_uppercase(std::int32_t c) noexcept;
bool is_white_space(std::int32_t c) noexcept;
bool is_grapheme_extend(std::int32_t c) noexcept;

// Appends the full lower-case mapping of the code point alone (no context,
// no locale) in UTF-8: İ becomes i and a combining dot above; a code point
// without one appends itself.
void append_lower_case(std::string& out, std::int32_t c);

}  // namespace quorvane::core
