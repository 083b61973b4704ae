/*
 * Checks, counts and prints the records that solvers return. The debug texts take the variant name
 * from a table and append the solutions or the quoted message.
 */
#include "solving/solvers/solver_result.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "solving/solvers/expression_operations.hpp"
#include "core/quoted_text.hpp"

namespace quorvane::inline solving {

namespace {

// Indexed by the numeric value of SolverResultKind, so names and enumerators must keep the same
// order.
constexpr std::array<std::string_view, 6> kResultNames = {"Single",           "Multiple",   "NoSolution",
                                                          "InfiniteSolutions", "Parametric", "Partial"};
// Likewise tied to the order of SolverErrorKind.
constexpr std::array<std::string_view, 4> kErrorNames = {"InvalidEquation", "UnsupportedType",
                                                         "NumericalInstability", "ComplexityLimit"};

}  // namespace

bool SolverResult::is_valid_solution() const {
  return std::all_of(solutions_.begin(), solutions_.end(), [](const Expression& e) { return is_valid_expression(e); });
}

std::optional<std::uint64_t> SolverResult::solution_count() const {
  // The list is empty for this kind, so its size would wrongly report 0.
  if (kind_ == SolverResultKind::InfiniteSolutions) return std::nullopt;
  return solutions_.size();
}

std::string SolverResult::fmt_debug() const {
  std::string out(kResultNames[static_cast<std::size_t>(kind_)]);
  switch (kind_) {
    case SolverResultKind::NoSolution:
    case SolverResultKind::InfiniteSolutions: return out;
    case SolverResultKind::Single:
      out += '(';
      solutions_.front().fmt_debug(out);
      out += ')';
      return out;
    default: break;
  }
  // The list kinds share this form, Multiple([a, b]), with brackets even when nothing was found:
  // Partial([]).
  out += "([";
  for (std::size_t i = 0; i < solutions_.size(); ++i) {
    if (i > 0) out += ", ";
    solutions_[i].fmt_debug(out);
  }
  out += "])";
  return out;
}

std::string SolverError::fmt_debug() const {
  std::string out(kErrorNames[static_cast<std::size_t>(kind)]);
  out += '(';
  append_quoted(out, message);
  out += ')';
  return out;
}

}  // namespace quorvane::solving
