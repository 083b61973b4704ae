#pragma once
// The LALR(1) tables of grammar/expression.grammar, generated at build time
// by engine/tools/lalrgen into the build tree.
#include <cstdint>

namespace quorvane::inline parser::grammar {

inline constexpr int kTokenCount = 501;
inline constexpr int kEndOfInput = kTokenCount;  // the action column of the end of input
inline constexpr int kRuleCount = 421;
inline constexpr int kNonterminalCount = 26;
inline constexpr int kStateCount = 1095;
// The scanned tokens INTEGER, FLOAT and IDENTIFIER come first; the lexer's
// whitespace pattern sits between them and the literal tokens.
inline constexpr int kScannedTokenCount = 3;
inline constexpr int kPatternCount = kTokenCount + 1;
inline constexpr int kWhitespacePattern = kScannedTokenCount;

constexpr int pattern_of_token(int token) noexcept { return token < kScannedTokenCount ? token : token + 1; }
constexpr int token_of_pattern(int pattern) noexcept { return pattern < kScannedTokenCount ? pattern : pattern - 1; }

// What a rule's reduction builds; the operands say from which right-hand
// side symbols.
enum class ActionKind : std::uint8_t {
  pass,                  // the value of the operand, unchanged
  list,                  // a list of the operands
  set,                   // a Set of the operands, as written
  call,                  // the function named by the text, with the operands
  sum,                   // canonical a + b
  difference,            // canonical a + (-1)·b
  product,               // canonical a·b
  quotient,              // canonical a·b^-1
  power,                 // canonical a^b
  negate,                // canonical (-1)·a
  sum_all,               // canonical sum of a list
  product_all,           // canonical product of a list
  difference_or_call,    // two elements: canonical difference; else a call
  quotient_or_call,      // two elements: canonical quotient; else a call
  relation,              // a relation of the number's RelationType
  integer_literal,       // the number written by the token
  float_literal,
  integer,               // the fixed number
  constant,              // the MathConstant of the number
  symbol,                // the scalar symbol named by the text
  text_symbol,           // the scalar symbol named by the token
  typed_symbol,          // a symbol of the number's SymbolType named by the token
  font_symbol,           // the scalar symbol text + token
  font_call,             // the function text + lower-case token, with a list
  text_call,             // the function named by the token, with a list
  blackboard_pair,       // \mathbb{S}{q}
  nabla_power,           // the nabla power of the token's exponent
  closed_interval,
  open_interval,
  closed_open_interval,
  open_closed_interval,
  indexed_call,          // text + "_indexed", with the operands
  subscript_call,        // (special name of token 0) + "_" + text, with the operands
  identifier_call,       // name(args) resolved through the name maps
  bracket_call,          // Name[args] resolved through the Wolfram map
  method_call,
};

enum class OperandKind : std::uint8_t {
  Value,         // the symbol's value
  SymbolOfText,  // the scalar symbol named by the token's text
  Splice,        // the elements of the symbol's list
};

struct Operand {
  OperandKind kind;
  std::uint8_t index;
};

struct Rule {
  std::uint16_t lhs;
  std::uint8_t length;
  ActionKind action;
  const char* text;     // the fixed text, or nullptr
  std::int32_t number;  // the fixed number or enumerator
  std::uint16_t first_operand;
  std::uint8_t operand_count;
};

// Action codes: 0 error, s + 1 shift to state s, -(r + 1) reduce by rule r,
// kAccept accept.
inline constexpr std::int16_t kAccept = -32768;

struct ActionEntry {
  std::uint16_t column;
  std::int16_t action;
};

extern const char* const kTokenNames[kTokenCount];
// The literal text of every token, nullptr for the scanned ones.
extern const char* const kTokenLiterals[kTokenCount];
extern const Rule kRules[kRuleCount];
extern const Operand kOperands[];
// The non-error actions of state s are kActionEntries[kActionRowStart[s]]
// up to kActionEntries[kActionRowStart[s + 1]].
extern const std::uint32_t kActionRowStart[kStateCount + 1];
extern const ActionEntry kActionEntries[];
// kGoto[s * kNonterminalCount + n]: the state after rule name n in state s,
// or -1.
extern const std::int16_t kGoto[kStateCount * kNonterminalCount];
// kOpensLevel[s]: whether the symbol that enters state s may begin a rule.
// Every rule under way on the parse stack begins with such a symbol, so
// their count, less the outermost, is the depth of nesting: "((x" holds
// three ("(", "(", "x") and nests two deep, "sin(sin(x" nests two deep too
// ("sin(" opens one rule), as do "--x", "x^y^z" and "a+b*c".
extern const bool kOpensLevel[kStateCount];

}  // namespace quorvane::parser::grammar
