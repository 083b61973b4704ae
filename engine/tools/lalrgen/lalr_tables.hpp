#pragma once
// The LALR(1) automaton of a grammar: LR(0) item sets with lookaheads
// computed by propagation, and the action and goto tables built from them.
#include <cstdint>
#include <string>
#include <vector>

#include "grammar_file.hpp"

namespace lalrgen {

// An action table entry: 0 error, s + 1 shift to state s, -(p + 1) reduce by
// rule p, kAccept accept.
using Action = std::int32_t;
inline constexpr Action kAccept = -32768;

struct Tables {
  int state_count = 0;
  // action[state][column]: columns are the tokens, then the end of input.
  std::vector<std::vector<Action>> action;
  // go_to[state][nonterminal]: the next state, or -1.
  std::vector<std::vector<int>> go_to;
  // opens_level[state]: whether the symbol that enters the state may begin
  // a rule (an item of its kernel has the dot after the first symbol). The
  // parser counts such symbols on its stack as the levels of nesting.
  std::vector<bool> opens_level;
  // One line per conflict; the tables are unusable when any is present.
  std::vector<std::string> conflicts;
};

Tables build_tables(const Grammar& grammar);

}  // namespace lalrgen
