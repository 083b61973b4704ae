#include "parser/expression_parser.hpp"

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/long_integer_digits.hpp"
#include "core/number_work_meter.hpp"
#include "parser/grammar_actions.hpp"
#include "parser/grammar_tables.hpp"
#include "parser/lexer.hpp"

namespace quorvane::inline parser {

namespace {

constexpr int kColumns = grammar::kTokenCount + 1;

// Room on the stacks for the nesting of common formulas, so that they do
// not grow while parsing.
constexpr std::size_t kInitialStackCapacity = 32;

// The action table expanded once per process: kColumns entries per state.
const std::int16_t* action_table() {
  static const std::int16_t* table = [] {
    auto* t = new std::int16_t[static_cast<std::size_t>(grammar::kStateCount) * kColumns]();
    for (int s = 0; s < grammar::kStateCount; ++s) {
      for (std::uint32_t i = grammar::kActionRowStart[s]; i < grammar::kActionRowStart[s + 1]; ++i) {
        t[static_cast<std::size_t>(s) * kColumns + grammar::kActionEntries[i].column] = grammar::kActionEntries[i].action;
      }
    }
    return t;
  }();
  return table;
}

std::int16_t action_of(const std::int16_t* table, std::int16_t state, int column) {
  return table[static_cast<std::size_t>(state) * kColumns + column];
}

std::int16_t goto_of(std::int16_t state, int lhs) { return grammar::kGoto[state * grammar::kNonterminalCount + lhs]; }

// Whether the action reduces by a rule of one symbol that passes its value
// on (most reductions: the precedence levels a literal climbs), which
// leaves the value where it is and only changes the top state.
bool passes_value_on(std::int16_t action) {
  if (action >= 0 || action == grammar::kAccept) return false;
  const grammar::Rule& rule = grammar::kRules[-action - 1];
  return rule.length == 1 && rule.action == grammar::ActionKind::pass;
}

// The top state at the end of a climb through such reductions, for the
// state below, the top state and the lookahead, which decide it: the same
// climbs recur in every formula, so each thread remembers the last climb
// of each of 4,096 slots (32 KiB), for as long as the thread lives.
class UnitClimbs {
 public:
  static_assert(grammar::kStateCount <= 2048 && kColumns <= 1024, "a key packs two states and a column");
  static std::uint32_t key(std::int16_t below, std::int16_t top, int column) {
    return static_cast<std::uint32_t>(below) << 21 | static_cast<std::uint32_t>(top) << 10 | static_cast<std::uint32_t>(column);
  }

  const std::int16_t* find(std::uint32_t key) const {
    const Slot& slot = slots_[slot_of(key)];
    return slot.key == key ? &slot.top : nullptr;
  }
  void store(std::uint32_t key, std::int16_t top) { slots_[slot_of(key)] = {key, top}; }

 private:
  struct Slot {
    std::uint32_t key = ~std::uint32_t{0};  // no key: state 2047 is beyond the tables
    std::int16_t top = 0;
  };
  static std::size_t slot_of(std::uint32_t key) { return (key * 2654435761u) >> 20; }

  std::array<Slot, 4096> slots_;
};

UnitClimbs& unit_climbs() {
  thread_local UnitClimbs climbs;
  return climbs;
}

// The stack of states and the number of them that begin a rule, which
// less the outermost is the depth of nesting.
class StateStack {
 public:
  StateStack() {
    states_.reserve(kInitialStackCapacity);
    states_.push_back(0);
  }

  const std::vector<std::int16_t>& states() const { return states_; }
  std::int16_t top() const { return states_.back(); }
  std::int16_t below_top() const { return states_[states_.size() - 2]; }

  // False when the state would nest deeper than kMaxParseNesting.
  [[nodiscard]] bool push(std::int16_t state) {
    states_.push_back(state);
    return count(state);
  }
  [[nodiscard]] bool replace_top(std::int16_t state) {
    opening_ -= grammar::kOpensLevel[states_.back()];
    states_.back() = state;
    return count(state);
  }
  void pop(std::size_t n) {
    for (std::size_t i = states_.size() - n; i < states_.size(); ++i) opening_ -= grammar::kOpensLevel[states_[i]];
    states_.resize(states_.size() - n);
  }

 private:
  bool count(std::int16_t state) {
    opening_ += grammar::kOpensLevel[state];
    return opening_ <= kMaxParseNesting + 1;
  }

  std::vector<std::int16_t> states_;
  std::size_t opening_ = 0;
};

// Whether the token would be shifted or accepted after the reductions it
// sets off on this stack. The stack is not changed: popped states are
// tracked by a depth into it and pushed ones kept aside.
bool accepts(const std::vector<std::int16_t>& states, int column) {
  const std::int16_t* const table = action_table();
  std::size_t depth = states.size();
  std::vector<std::int16_t> pushed;
  // Every reduction chain ends within a few steps on correct tables; the cap
  // only guards against a broken table.
  for (int steps = 0; steps < 10000; ++steps) {
    const std::int16_t top = pushed.empty() ? states[depth - 1] : pushed.back();
    const std::int16_t a = action_of(table, top, column);
    if (a == 0) return false;
    if (a > 0 || a == grammar::kAccept) return true;
    const grammar::Rule& rule = grammar::kRules[-a - 1];
    for (int n = rule.length; n > 0; --n) {
      if (!pushed.empty()) {
        pushed.pop_back();
      } else if (depth > 1) {
        --depth;
      } else {
        return false;
      }
    }
    const std::int16_t from = pushed.empty() ? states[depth - 1] : pushed.back();
    const std::int16_t next = goto_of(from, rule.lhs);
    if (next < 0) return false;
    pushed.push_back(next);
  }
  return false;
}

std::vector<std::string_view> expected_tokens(const std::vector<std::int16_t>& states) {
  std::vector<std::string_view> names;
  for (int column = 0; column < grammar::kTokenCount; ++column) {
    if (accepts(states, column)) names.push_back(grammar::kTokenNames[column]);
  }
  return names;
}

ErrorToken error_token(const Token& t) { return {t.start, t.pattern, std::string(t.text), t.end}; }

DriverError nesting_error() {
  return DriverError::user("nesting deeper than " + std::to_string(kMaxParseNesting) + " levels");
}

}  // namespace

// Words of 64 bits of the long numbers that one parse may make, its
// literals and every total, coefficient and power its sums and products
// compute (a second or two of work): a long number changed by each operand
// of a long chain, as in 111…1 + 1 + 1 + …, is made anew at every step.
constexpr std::uint64_t kMaxNumberWords = 300'000'000;

// Sums, differences, products and quotients one text may hold: each is a
// step of a canonical constructor, a microsecond or three, so a text at the
// bound parses in a few seconds.
constexpr std::size_t kMaxArithmeticOperators = 1'000'000;

bool is_arithmetic_operator(grammar::ActionKind kind) {
  using K = grammar::ActionKind;
  return kind == K::sum || kind == K::difference || kind == K::product || kind == K::quotient;
}

// The token INTEGER, the first scanned token; its literals of this many
// digits or fewer fit 64 bits.
constexpr int kIntegerToken = 0;
constexpr std::size_t kWordDigits = 18;

Result<Expression, DriverError> ExpressionParser::parse(std::string_view text) const {
  const std::int16_t* const table = action_table();
  Lexer lexer(text);
  StateStack states;
  std::vector<GrammarValue> values;
  values.reserve(kInitialStackCapacity);
  std::size_t last_location = 0;
  std::string action_error;
  const NumberWorkMeter number_work;
  std::size_t long_integer_digits = 0;
  std::size_t arithmetic_operators = 0;
  Token token;
  for (;;) {
    const Lexer::Pull pull = lexer.next(token);
    if (pull == Lexer::Pull::Invalid) return DriverError::invalid_token(lexer.offset());
    const bool at_end = pull == Lexer::Pull::End;
    int column = grammar::kEndOfInput;
    if (!at_end) {
      column = grammar::token_of_pattern(token.pattern);
      last_location = token.end;
      if (column == kIntegerToken && token.text.size() > kWordDigits &&
          (long_integer_digits += token.text.size()) > kMaxLongIntegerDigits) {
        return DriverError::user("integers beyond 64 bits of more than " + std::to_string(kMaxLongIntegerDigits) +
                                 " digits in all");
      }
    }
    for (;;) {
      const std::int16_t a = action_of(table, states.top(), column);
      if (a == 0) {
        if (at_end) return DriverError::unrecognized_eof(last_location, expected_tokens(states.states()));
        return DriverError::unrecognized_token(error_token(token), expected_tokens(states.states()));
      }
      if (a == grammar::kAccept) {
        if (!at_end) return DriverError::extra_token(error_token(token));
        std::optional<Expression> result;
        if (values.size() == 1) result = take_expression(values.back().value);
        if (!result) return DriverError::user("symbol type mismatch");
        return std::move(*result);
      }
      if (a > 0) {
        if (at_end) return DriverError::user("cannot find token at EOF");
        if (!states.push(static_cast<std::int16_t>(a - 1))) return nesting_error();
        values.emplace_back(token.start, token.end, token.text);
        break;
      }
      const grammar::Rule& rule = grammar::kRules[-a - 1];
      // A rule of one symbol that passes its value on (most reductions:
      // the precedence levels a literal climbs) leaves the value where it
      // is; only the state changes.
      if (passes_value_on(a)) {
        const std::int16_t below = states.below_top();
        UnitClimbs& climbs = unit_climbs();
        const std::uint32_t key = UnitClimbs::key(below, states.top(), column);
        if (const std::int16_t* known = climbs.find(key)) {
          if (!states.replace_top(*known)) return nesting_error();
          continue;
        }
        std::int16_t top = states.top();
        for (std::int16_t step = a; passes_value_on(step); step = action_of(table, top, column)) {
          top = goto_of(below, grammar::kRules[-step - 1].lhs);
          if (top < 0) return DriverError::user("invalid reduction index " + std::to_string(-step - 1));
        }
        climbs.store(key, top);
        if (!states.replace_top(top)) return nesting_error();
        continue;
      }
      // Reduce: the action's value takes the place of the right-hand side,
      // in the slot of its first symbol (a new slot for an empty one).
      if (is_arithmetic_operator(rule.action) && ++arithmetic_operators > kMaxArithmeticOperators) {
        return DriverError::user("more than " + std::to_string(kMaxArithmeticOperators) +
                                 " sums, differences, products and quotients");
      }
      if (rule.length == 0) values.emplace_back(last_location, last_location, GrammarValue::Value());
      const std::size_t length = rule.length ? rule.length : 1;
      GrammarValue* rhs = values.data() + (values.size() - length);
      try {
        if (!run_action(rule, rhs, action_error)) return DriverError::user(action_error);
      } catch (const std::exception& e) {
        return DriverError::user(e.what());
      }
      if (number_work.words() > kMaxNumberWords) {
        return DriverError::user("the numbers built take more than " + std::to_string(kMaxNumberWords) +
                                 " words of 64 bits");
      }
      if (value_depth(rhs[0].value) > kMaxExpressionDepth) {
        return DriverError::user("expression deeper than " + std::to_string(kMaxExpressionDepth) + " levels");
      }
      rhs[0].end = rhs[length - 1].end;
      values.resize(values.size() - (length - 1));
      states.pop(rule.length);
      const std::int16_t next = goto_of(states.top(), rule.lhs);
      if (next < 0) return DriverError::user("invalid reduction index " + std::to_string(-a - 1));
      if (!states.push(next)) return nesting_error();
    }
  }
}

}  // namespace quorvane::parser
