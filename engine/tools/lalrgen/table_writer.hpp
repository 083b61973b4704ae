#pragma once
// Writes the tables as a C++ source file that defines the declarations of
// parser/grammar_tables.hpp.
#include <ostream>

#include "grammar_file.hpp"
#include "lalr_tables.hpp"

namespace lalrgen {

void write_tables(std::ostream& out, const Grammar& grammar, const Tables& tables);

}  // namespace lalrgen
