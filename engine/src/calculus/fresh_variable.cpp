/*
 * Tries t, t_, t__ and so on until a name is unused; the loop ends because finitely many
 * expressions hold finitely many names.
 */
#include "calculus/fresh_variable.hpp"

#include <string>

namespace quorvane::inline calculus {

Symbol fresh_variable(std::span<const Expression> parts, const Expression& point) {
  std::string name = "t";
  auto used = [&](const Symbol& s) {
    if (point.count_variable_occurrences(s) > 0) return true;
    for (const Expression& p : parts) {
      if (p.count_variable_occurrences(s) > 0) return true;
    }
    return false;
  };
  while (used(Symbol(name))) name += "_";
  return Symbol(name);
}

}  // namespace quorvane::calculus
