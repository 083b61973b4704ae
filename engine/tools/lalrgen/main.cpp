// lalrgen: builds the LALR(1) tables of a grammar file and writes them as
// C++. Fails on any conflict and when the number of states differs from the
// expected one, so that a grammar change is always a deliberate one.
//
//   lalrgen GRAMMAR OUTPUT.cpp EXPECTED_STATES
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "grammar_file.hpp"
#include "lalr_tables.hpp"
#include "table_writer.hpp"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: lalrgen GRAMMAR OUTPUT.cpp EXPECTED_STATES\n");
    return 2;
  }
  try {
    const lalrgen::Grammar grammar = lalrgen::read_grammar(argv[1]);
    const lalrgen::Tables tables = lalrgen::build_tables(grammar);
    if (!tables.conflicts.empty()) {
      for (const std::string& c : tables.conflicts) std::fprintf(stderr, "%s: conflict in %s\n", argv[1], c.c_str());
      std::fprintf(stderr, "%s: %zu conflicts\n", argv[1], tables.conflicts.size());
      return 1;
    }
    const int expected = std::atoi(argv[3]);
    if (tables.state_count != expected) {
      std::fprintf(stderr, "%s: the automaton has %d states, %d expected; update the expected count if the change is intended\n",
                   argv[1], tables.state_count, expected);
      return 1;
    }
    std::ostringstream text;
    lalrgen::write_tables(text, grammar, tables);
    // Rewrite the output only when it changes, so that an unchanged grammar
    // rebuilds nothing.
    std::ifstream old(argv[2], std::ios::binary);
    std::ostringstream previous;
    previous << old.rdbuf();
    if (!old || previous.str() != text.str()) {
      std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
      out << text.str();
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
      }
    }
    std::fprintf(stdout, "lalrgen: %zu tokens, %zu rules, %d states\n", grammar.tokens.size(), grammar.rules.size(),
                 tables.state_count);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
    return 1;
  }
}
