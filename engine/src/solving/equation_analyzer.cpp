/*
 * Sorts an equation into a type by walking its expression tree and testing symbol names, symbol
 * types, call names and exponents. The walks share one notion of a node's children, so they agree
 * on what they can see; the degree walk is narrower and does not enter calls or the insides of
 * powers. The classifier runs these tests in a fixed order in which the first match decides, so an
 * equation that fits several types gets the earliest one.
 */
#include "solving/equation_analyzer.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "core/deep_walk.hpp"

namespace quorvane::inline solving {

namespace {

// The children the walks look at: terms, factors, base then exponent, call
// arguments. Every other node holds nothing for them.
std::span<const Expression> walked_children(const Expression& e, std::array<Expression, 2>& pow_parts) {
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul: return e.operands();
    case ExprKind::Function: return e.function_args();
    case ExprKind::Pow:
      // A power's two parts are copied into the caller's array, and the returned span points
      // there. The array must outlive the span, which is why every level of a recursive walk
      // declares its own.
      pow_parts = {e.base(), e.exponent()};
      return pow_parts;
    default: return {};
  }
}

// Whether `hit` holds for a node or any node below it.
template <class Hit>
bool any_node(const Expression& e, const Hit& hit) {
  if (hit(e)) return true;
  std::array<Expression, 2> pow_parts;
  for (const Expression& child : walked_children(e, pow_parts))
    if (any_node(child, hit)) return true;
  return false;
}

template <class Hit>
bool search(const Expression& e, const Hit& hit) {
  return walk_on_fitting_stack(e, [&] { return any_node(e, hit); });
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool is_transcendental_call(const Expression& e) {
  // Names are compared whole and case-sensitively, so sinh or Sin does not count.
  if (!e.is_function()) return false;
  const std::string& n = e.function_name();
  return n == "ln" || n == "sin" || n == "cos" || n == "tan" || n == "exp" || n == "log";
}

std::uint64_t count_calls(const Expression& e) {
  // Counts occurrences, not distinct calls, and goes on into the arguments: sin(x) + sin(x) and
  // sin(cos(x)) both give 2.
  std::uint64_t n = is_transcendental_call(e) ? 1 : 0;
  std::array<Expression, 2> pow_parts;
  for (const Expression& child : walked_children(e, pow_parts)) n += count_calls(child);
  return n;
}

void collect_names(const Expression& e, std::set<std::string>& names) {
  if (e.is_symbol()) {
    // Symbols are told apart by name alone, and names of called functions are not collected.
    names.emplace(e.symbol_name());
    return;
  }
  std::array<Expression, 2> pow_parts;
  for (const Expression& child : walked_children(e, pow_parts)) collect_names(child, names);
}

std::uint32_t degree_of_exponent(const Expression& exponent) {
  if (!exponent.is_integer()) return 1;
  const std::int64_t n = exponent.integer_value();
  // Negative exponents keep their low 32 bits, which lie above 4; anything
  // that does not fit 32 bits counts as the largest degree.
  if (n > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max()) ||
      n < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::uint32_t>::max();
  // Conversion to unsigned wraps modulo 2^32, so −1 becomes 4294967295 and −2 becomes 4294967294.
  return static_cast<std::uint32_t>(n);
}

std::uint32_t highest_degree(const Expression& e, const Symbol& variable) {
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::uint32_t d = 0;
      // Takes the maximum over factors as well as terms, without adding exponents: x·x^2 gives 2.
      for (const Expression& part : e.operands()) d = std::max(d, highest_degree(part, variable));
      return d;
    }
    case ExprKind::Pow:
      // Only a power whose base is the variable itself counts; for another base the result is 0,
      // whatever the base or exponent holds.
      if (e.base().is_symbol(variable)) return degree_of_exponent(e.exponent());
      return 0;
    default: return e.is_symbol(variable) ? 1 : 0;
  }
}

}  // namespace

bool EquationAnalyzer::has_derivatives(const Expression& e) {
  return search(e, [](const Expression& n) {
    if (n.is_symbol()) {
      const std::string_view name = n.symbol_name();
      // The prime mark must end the name, while "_prime" may stand anywhere in it. The empty check
      // comes first because back() on an empty view is undefined.
      return (!name.empty() && name.back() == '\'') || contains(name, "_prime");
    }
    if (!n.is_function()) return false;
    const std::string& f = n.function_name();
    return f == "D" || f == "diff" || f == "derivative";
  });
}

bool EquationAnalyzer::has_partial_derivatives(const Expression& e) {
  return search(e, [](const Expression& n) {
    if (n.is_symbol()) return contains(n.symbol_name(), "partial") || contains(n.symbol_name(), "∂");
    if (!n.is_function()) return false;
    const std::string& f = n.function_name();
    return f == "pdiff" || f == "partial" || f == "Partial";
  });
}

bool EquationAnalyzer::has_noncommutative_symbols(const Expression& e) {
  return search(e, [](const Expression& n) { return n.is_symbol() && n.symbol_type() != SymbolType::Scalar; });
}

bool EquationAnalyzer::has_transcendental_functions(const Expression& e) { return search(e, is_transcendental_call); }

std::uint64_t EquationAnalyzer::count_transcendental_functions(const Expression& e) {
  return walk_on_fitting_stack(e, [&] { return count_calls(e); });
}

void EquationAnalyzer::collect_variables(const Expression& e, std::set<std::string>& names) {
  walk_on_fitting_stack(e, [&] {
    // Names are added to the caller's set and nothing already there is removed; the 0 returned
    // below carries no meaning.
    collect_names(e, names);
    return 0;
  });
}

std::uint32_t EquationAnalyzer::find_highest_degree(const Expression& e, const Symbol& variable) {
  return walk_on_fitting_stack(e, [&] { return highest_degree(e, variable); });
}

EquationType EquationAnalyzer::analyze(const Expression& equation, const Symbol& variable) {
  const bool partial = has_partial_derivatives(equation);
  const bool ordinary = has_derivatives(equation);
  // Partial derivatives win when both kinds are present.
  if (partial) return EquationType::PDE;
  if (ordinary) return EquationType::ODE;
  if (has_noncommutative_symbols(equation)) return EquationType::Matrix;
  const std::uint32_t d = find_highest_degree(equation, variable);
  const bool transcendental = has_transcendental_functions(equation);
  // Comes before the transcendental test and also takes negative powers, since x^(−1) has degree
  // 4294967295.
  if (d > 4) return EquationType::Numerical;
  if (transcendental) {
    // The variable outside a call forces a numerical type: x + sin(x) has degree 1. With degree 0,
    // a single call such as sin(x) is Transcendental, and two or more are Numerical.
    if (d >= 1) return EquationType::Numerical;
    return count_transcendental_functions(equation) < 2 ? EquationType::Transcendental : EquationType::Numerical;
  }
  if (d == 0) return EquationType::Constant;
  std::set<std::string> names;
  collect_variables(equation, names);
  if (names.empty()) return EquationType::Unknown;
  // Every symbol counts, parameters too: a·x + b has three names and is a System.
  if (names.size() >= 2) return EquationType::System;
  // Here d is 1 to 4, and the cast relies on Linear to Quartic holding those same values in the
  // enum. Reordering its first five entries would change the result.
  return static_cast<EquationType>(d);
}

}  // namespace quorvane::solving
