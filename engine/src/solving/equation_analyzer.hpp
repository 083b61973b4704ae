#pragma once
// Structural classification of an equation e = 0 with respect to one
// variable: the walks look through sums, products, powers and call
// arguments only, and nothing is simplified first.
#include <cstdint>
#include <set>
#include <string>

#include "core/expression.hpp"

namespace quorvane::inline solving {

enum class EquationType : std::uint8_t {
  Constant,
  Linear,
  Quadratic,
  Cubic,
  Quartic,
  System,
  Transcendental,
  Numerical,
  Matrix,
  ODE,
  PDE,
  Unknown,
};

struct EquationAnalyzer {
  static EquationType analyze(const Expression& equation, const Symbol& variable);

  // A symbol named like y' or y_prime, or a call D, diff or derivative.
  static bool has_derivatives(const Expression& e);
  // A symbol whose name holds "partial" or "∂", or a call pdiff, partial or
  // Partial.
  static bool has_partial_derivatives(const Expression& e);
  // A symbol of type Matrix, Operator or Quaternion.
  static bool has_noncommutative_symbols(const Expression& e);
  // A call of ln, sin, cos, tan, exp or log.
  static bool has_transcendental_functions(const Expression& e);
  static std::uint64_t count_transcendental_functions(const Expression& e);
  // Adds the name of every symbol met.
  static void collect_variables(const Expression& e, std::set<std::string>& names);
  // The largest exponent of the variable: a power x^n counts n (read as an
  // unsigned 32-bit number, so a negative n counts above 4; beyond 32 bits
  // the largest degree), x itself and x to a non-integer power count 1.
  static std::uint32_t find_highest_degree(const Expression& e, const Symbol& variable);
};

}  // namespace quorvane::solving
