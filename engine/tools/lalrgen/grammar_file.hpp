#pragma once
// The grammar file as the table generator reads it: tokens, rules and the
// action written after each alternative.
#include <string>
#include <vector>

namespace lalrgen {

struct Token {
  std::string name;
  std::string literal;  // empty for the scanned tokens
};

// One operand of an action, as written: 3, $3, *3, "text", =3 or
// Type::Name.
struct ActionOperand {
  enum class Kind { Value, SymbolOfText, Splice, Text, Number, Enumerator };
  Kind kind;
  int index = 0;      // Value, SymbolOfText, Splice; the number for Number
  std::string text;   // Text and Enumerator
};

struct Rule {
  int lhs = 0;                // nonterminal number
  std::vector<int> rhs;       // symbol numbers: tokens first, then nonterminals
  std::string action;         // the action kind
  std::vector<ActionOperand> operands;
  int line = 0;
};

struct Grammar {
  std::vector<Token> tokens;
  std::vector<std::string> nonterminals;
  std::vector<Rule> rules;
  int start = 0;  // nonterminal number

  int token_count() const { return static_cast<int>(tokens.size()); }
  bool is_token(int symbol) const { return symbol < token_count(); }
  int nonterminal_of(int symbol) const { return symbol - token_count(); }
  const std::string& symbol_name(int symbol) const {
    return is_token(symbol) ? tokens[symbol].name : nonterminals[nonterminal_of(symbol)];
  }
};

// Reads and checks the grammar file; throws std::runtime_error with the line
// of the first problem.
Grammar read_grammar(const std::string& path);

}  // namespace lalrgen
