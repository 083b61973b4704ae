/*
 * Turns a grammar text into numbered tokens, nonterminals and rules, and throws at the first
 * problem it meets. The text is cut into words that remember their line, then one pass collects
 * the declarations and keeps the rule bodies as words. Names become numbers only after that pass,
 * so a rule may use tokens and rules declared further down. Nonterminal numbers are shifted by the
 * number of tokens, which is another reason to wait until all tokens are known.
 */
#include "grammar_file.hpp"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace lalrgen {

namespace {

struct Word {
  std::string text;
  // Tells a text from punctuation or a name with the same characters, for instance the operand "}"
  // from the brace that closes an action.
  bool quoted = false;
  int line = 0;
};

// Being marked as not returning lets functions such as parse_operand() end in this call without a
// return value.
[[noreturn]] void fail(int line, const std::string& message) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + message);
}

// Splits the file into words: quoted texts (taken as written, without
// escapes), the punctuation ":", "|", ";", "{", "}", and runs of other
// non-blank characters. "#" starts a comment outside quotes.
std::vector<Word> split_words(std::istream& in) {
  std::vector<Word> words;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::size_t i = 0;
    while (i < line.size()) {
      const char c = line[i];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
      } else if (c == '#') {
        break;
      } else if (c == '"') {
        const std::size_t end = line.find('"', i + 1);
        // The closing quote is searched for in the same line only, so a text cannot run over a
        // line end.
        if (end == std::string::npos) fail(number, "unterminated text");
        words.push_back({line.substr(i + 1, end - i - 1), true, number});
        i = end + 1;
      } else if (c == ':' && (i + 1 >= line.size() || line[i + 1] != ':')) {
        // Reached only for a colon with no second one after it.
        words.push_back({":", false, number});
        ++i;
      } else if (c == '|' || c == ';' || c == '{' || c == '}') {
        words.push_back({std::string(1, c), false, number});
        ++i;
      } else {
        // A colon does not end the run. That keeps Type::Name in one word, and it also means a
        // rule name needs a blank before its colon.
        std::size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) &&
               std::string("|;{}\"").find(line[end]) == std::string::npos) {
          ++end;
        }
        words.push_back({line.substr(i, end - i), false, number});
        i = end;
      }
    }
  }
  return words;
}

// Signs are not accepted, so an operand written -1 is no number and ends up rejected.
bool is_number(const std::string& s) {
  if (s.empty()) return false;
  for (const char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The first character picks the kind: $2 gives SymbolOfText with index 2, *2 a Splice, =2 a
// Number. Quoted words are handled first, so "2" in quotes stays a text. Whether an index fits its
// rule can't be checked here, as the rule's length isn't known; resolve() does that.
ActionOperand parse_operand(const Word& w) {
  if (w.quoted) return {ActionOperand::Kind::Text, 0, w.text};
  const std::string& s = w.text;
  if (is_number(s)) return {ActionOperand::Kind::Value, std::stoi(s), {}};
  if (s.size() > 1 && s[0] == '$' && is_number(s.substr(1))) return {ActionOperand::Kind::SymbolOfText, std::stoi(s.substr(1)), {}};
  if (s.size() > 1 && s[0] == '*' && is_number(s.substr(1))) return {ActionOperand::Kind::Splice, std::stoi(s.substr(1)), {}};
  if (s.size() > 1 && s[0] == '=' && is_number(s.substr(1))) return {ActionOperand::Kind::Number, std::stoi(s.substr(1)), {}};
  if (s.find("::") != std::string::npos) return {ActionOperand::Kind::Enumerator, 0, s};
  fail(w.line, "bad action operand '" + s + "'");
}

// Walks once over the words with a cursor. An instance is good for a single read(), which moves
// the finished grammar out.
class Reader {
 public:
  explicit Reader(std::vector<Word> words) : words_(std::move(words)) {}

  Grammar read() {
    std::string start_name;
    while (pos_ < words_.size()) {
      const Word& w = words_[pos_];
      if (w.text == "%token") {
        read_token();
      } else if (w.text == "%start") {
        ++pos_;
        // A later %start replaces an earlier one. Without any, the name stays empty and is looked
        // up that way in resolve().
        start_name = next("start symbol").text;
      } else {
        read_rule();
      }
    }
    check_tokens();
    resolve(start_name);
    return std::move(grammar_);
  }

 private:
  const Word& next(const char* what) {
    // The words have run out, so the last word's line is the closest place to report.
    if (pos_ >= words_.size()) fail(words_.empty() ? 0 : words_.back().line, std::string("missing ") + what);
    return words_[pos_++];
  }

  void read_token() {
    const int line = words_[pos_].line;
    ++pos_;
    Token t;
    t.name = next("token name").text;
    // The literal is optional and recognised by its quotes alone. A token without one counts as
    // scanned.
    if (pos_ < words_.size() && words_[pos_].quoted) t.literal = words_[pos_++].text;
    if (token_numbers_.count(t.name)) fail(line, "token " + t.name + " declared twice");
    // The number is the token's position in the list, so it must be taken before the push below.
    token_numbers_[t.name] = static_cast<int>(grammar_.tokens.size());
    grammar_.tokens.push_back(std::move(t));
    token_lines_.push_back(line);
  }

  struct PendingAlternative {
    std::vector<Word> symbols;
    Word action;
    std::vector<Word> operands;
  };

  void read_rule() {
    const Word name = next("rule name");
    if (next("':'").text != ":") fail(name.line, "expected ':' after " + name.text);
    if (nonterminal_numbers_.count(name.text)) fail(name.line, "rule " + name.text + " defined twice");
    // Each rule adds one entry here and one to pending_, in step. resolve() relies on this when it
    // uses the position in pending_ as the nonterminal number.
    nonterminal_numbers_[name.text] = static_cast<int>(grammar_.nonterminals.size());
    grammar_.nonterminals.push_back(name.text);
    std::vector<PendingAlternative> alternatives;
    for (;;) {
      PendingAlternative alt;
      while (pos_ < words_.size() && words_[pos_].text != "{") alt.symbols.push_back(words_[pos_++]);
      // Nothing before the brace is allowed and leaves the symbols empty, which is how an empty
      // alternative is written.
      next("'{'");
      alt.action = next("action");
      while (pos_ < words_.size() && !(words_[pos_].text == "}" && !words_[pos_].quoted)) alt.operands.push_back(words_[pos_++]);
      next("'}'");
      alternatives.push_back(std::move(alt));
      const Word& sep = next("'|' or ';'");
      if (sep.text == ";") break;
      if (sep.text != "|") fail(sep.line, "expected '|' or ';'");
    }
    pending_.push_back(std::move(alternatives));
  }

  // Enforces scanned tokens first, then the literal ones in strictly rising byte order. The order
  // "<", "<=", "=" passes; a repeated literal fails just as a misplaced one does.
  void check_tokens() {
    bool literals_begun = false;
    for (std::size_t i = 0; i < grammar_.tokens.size(); ++i) {
      const Token& t = grammar_.tokens[i];
      if (t.literal.empty()) {
        if (literals_begun) fail(token_lines_[i], "scanned token " + t.name + " after a literal token");
        continue;
      }
      // The previous token exists and has a literal whenever literals_begun is set, so the index i
      // - 1 is valid.
      if (literals_begun && !(grammar_.tokens[i - 1].literal < t.literal)) {
        fail(token_lines_[i], "literal of " + t.name + " is not after the previous one in byte order");
      }
      literals_begun = true;
    }
  }

  void resolve(const std::string& start_name) {
    const int tokens = grammar_.token_count();
    // Tokens are looked up first, so a token hides a rule of the same name. With 10 tokens,
    // nonterminal 2 becomes symbol 12.
    auto symbol_number = [&](const Word& w) {
      if (auto it = token_numbers_.find(w.text); it != token_numbers_.end()) return it->second;
      if (auto it = nonterminal_numbers_.find(w.text); it != nonterminal_numbers_.end()) return tokens + it->second;
      fail(w.line, "unknown symbol " + w.text);
    };
    for (std::size_t n = 0; n < pending_.size(); ++n) {
      for (const PendingAlternative& alt : pending_[n]) {
        Rule r;
        r.lhs = static_cast<int>(n);
        r.line = alt.action.line;
        for (const Word& w : alt.symbols) r.rhs.push_back(symbol_number(w));
        r.action = alt.action.text;
        for (const Word& w : alt.operands) {
          ActionOperand op = parse_operand(w);
          // Number is left out because its index field holds the written value, not a position.
          const bool indexed = op.kind == ActionOperand::Kind::Value || op.kind == ActionOperand::Kind::SymbolOfText ||
                               op.kind == ActionOperand::Kind::Splice;
          // Positions count from 0, so a rule with three symbols takes 0 to 2. This check has to
          // precede the two below, which index the right side with the same number.
          if (indexed && op.index >= static_cast<int>(r.rhs.size())) fail(w.line, "operand " + w.text + " out of range");
          if (op.kind == ActionOperand::Kind::SymbolOfText && !grammar_.is_token(r.rhs[op.index])) {
            fail(w.line, "operand " + w.text + " must name a token");
          }
          if (op.kind == ActionOperand::Kind::Splice && grammar_.is_token(r.rhs[op.index])) {
            fail(w.line, "operand " + w.text + " must name a rule");
          }
          r.operands.push_back(std::move(op));
        }
        grammar_.rules.push_back(std::move(r));
      }
    }
    auto it = nonterminal_numbers_.find(start_name);
    if (it == nonterminal_numbers_.end()) fail(0, "unknown start symbol '" + start_name + "'");
    grammar_.start = it->second;
  }

  std::vector<Word> words_;
  std::size_t pos_ = 0;
  Grammar grammar_;
  std::map<std::string, int> token_numbers_;
  std::map<std::string, int> nonterminal_numbers_;
  // Runs parallel to grammar_.tokens, so that check_tokens() can name the line of a declaration.
  std::vector<int> token_lines_;
  std::vector<std::vector<PendingAlternative>> pending_;
};

}  // namespace

Grammar read_grammar(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot open " + path);
  return Reader(split_words(in)).read();
}

}  // namespace lalrgen
