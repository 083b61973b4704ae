#pragma once
// The implicit-multiplication pre-pass: inserts "*" between operands written
// side by side ("2x" becomes "2*x") before the grammar reads the text. It
// works on characters with a small tokenizer of its own and never removes,
// reorders or changes a character.
#include <string>
#include <string_view>

namespace quorvane::inline parser {

class ImplicitMultiplicationProcessor {
 public:
  static std::string insert_implicit_multiplication(std::string_view input);
  // Whether an identifier is read one letter at a time: two to four
  // lower-case ASCII letters that no plain-word map knows ("xy", "sinx").
  static bool should_split_identifier(std::string_view word);
};

}  // namespace quorvane::parser
