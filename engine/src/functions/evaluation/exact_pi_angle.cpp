// Circular functions of exact angles in numeric evaluation: those holding π
// reduced exactly, other large ones kept from their Floats.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/evaluation/dispatch.hpp"
#include "core/evaluation/numeric.hpp"
#include "core/gmp_from_double.hpp"
#include "core/tree_walk.hpp"
#include "functions/numeric/exact_angle.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline core {

namespace {

using numeric::CircularFunction;

constexpr std::array<std::pair<std::string_view, CircularFunction>, 6> kCircularNames{{
    {"sin", CircularFunction::Sin},
    {"cos", CircularFunction::Cos},
    {"tan", CircularFunction::Tan},
    {"sec", CircularFunction::Sec},
    {"csc", CircularFunction::Csc},
    {"cot", CircularFunction::Cot},
}};

std::optional<CircularFunction> circular_function(std::string_view name) {
  for (const auto& [known, f] : kCircularNames)
    if (known == name) return f;
  return std::nullopt;
}

// x + pi_multiple·π + the sum of rest, each term times its scale.
struct PiAngle {
  mpq_class x = 0;
  mpq_class pi_multiple = 0;
  std::vector<std::pair<Expression, mpq_class>> rest;
};

// Nodes read at most: shared subtrees are read once per use, so a small
// tree of shared sums could otherwise ask for exponential work.
constexpr std::size_t kMaxAngleNodes = 4096;

// The angle as x + b·π + rest when it is built of numbers, π and other
// terms by sums and by products with an exact coefficient and one other
// factor: 2·(1 + 10^20·π) as well as 10^20·π + π/3 and √2 + 10^20·π. A
// Float joins x as the binary fraction it is; any other term is left to
// rest. None for any other form, and past the bounds of exact numbers and
// of nodes read. An explicit stack keeps deep trees off the call stack.
std::optional<PiAngle> pi_angle(const Expression& e) {
  PiAngle angle;
  std::vector<std::pair<Expression, mpq_class>> pending{{e, mpq_class(1)}};
  for (std::size_t read = 0; !pending.empty(); ++read) {
    if (read == kMaxAngleNodes) return std::nullopt;
    auto [term, scale] = std::move(pending.back());
    pending.pop_back();
    if (term.is_constant(MathConstant::Pi)) {
      angle.pi_multiple += scale;
    } else if (const std::optional<mpq_class> v = term.is_float() ? mpq_from_double(term.float_value()) : exact_value(term)) {
      angle.x += scale * *v;
    } else if (term.is_number()) {
      return std::nullopt;
    } else if (term.is_add()) {
      for (const Expression& operand : term.operands()) pending.emplace_back(operand, scale);
    } else if (term.is_mul()) {
      TermParts parts = read_term(term);
      const std::optional<mpq_class> c = exact_value(parts.coefficient);
      if (c && parts.factors.size() == 1) pending.emplace_back(std::move(parts.factors[0]), scale * *c);
      else angle.rest.emplace_back(std::move(term), scale);
    } else {
      angle.rest.emplace_back(std::move(term), scale);
    }
    if (rational_bits(angle.x) + rational_bits(angle.pi_multiple) + rational_bits(scale) > kMaxExactNumberBits)
      return std::nullopt;
  }
  if (angle.pi_multiple == 0) return std::nullopt;
  return angle;
}

// Numbers other than Floats and constants joined by arithmetic and calls.
bool is_exact_constant(const Expression& e) {
  return walk_distinct_nodes(e, [](const Expression* node, std::vector<const Expression*>& stack) {
    if (node->is_number()) return !node->is_float();
    if (node->is_constant()) return true;
    if (!node->is_add() && !node->is_mul() && !node->is_pow() && !node->is_function()) return false;
    push_arithmetic_children(*node, stack);
    return true;
  });
}

// No symbol anywhere in the tree.
bool holds_no_symbol(const Expression& e) {
  return walk_distinct_nodes(e, [](const Expression* node, std::vector<const Expression*>& stack) {
    if (node->is_symbol()) return false;
    push_arithmetic_children(*node, stack);
    return true;
  });
}

// The value of a numerically evaluated term of the rest, as the binary
// fraction of its Float where it is not exact: numeric evaluation keeps a
// root of a number such as √2 exact, which is taken here through pow.
std::optional<mpq_class> rest_value(const Expression& value) {
  if (value.is_float()) return mpq_from_double(value.float_value());
  if (value.is_number()) return exact_value(value);
  if (value.is_pow() && value.base().is_number() && value.exponent().is_number())
    return mpq_from_double(std::pow(value.base().number().to_float(), value.exponent().number().to_float()));
  return std::nullopt;
}

// The rest of an angle added to its x, each term evaluated numerically:
// its Float, taken as the binary fraction it is, must lie below
// kMaxFloatAngle, where its own rounding moves the angle by less than the
// last bits of the value. None for a rest holding a symbol, which the
// ordinary evaluation takes; false for a term without a finite numeric
// value or too large, where the call stays as it is.
std::optional<bool> add_rest(PiAngle& angle) {
  for (const auto& [term, scale] : angle.rest)
    if (!holds_no_symbol(term)) return std::nullopt;
  for (const auto& [term, scale] : angle.rest) {
    auto value = eval_numeric(term);
    if (!value) return false;
    const std::optional<mpq_class> v = rest_value(*value);
    if (!v) return false;
    const mpq_class part = scale * *v;
    if (abs(part) >= kMaxFloatAngle && !exact_value(*value)) return false;
    angle.x += part;
    if (rational_bits(angle.x) > kMaxExactNumberBits) return false;
  }
  return true;
}

}  // namespace

std::optional<Expression> evaluate_exact_pi_angle(std::string_view name, std::span<const Expression> args) {
  if (args.size() != 1) return std::nullopt;
  const std::optional<CircularFunction> f = circular_function(name);
  if (!f) return std::nullopt;
  std::optional<PiAngle> angle = pi_angle(args[0]);
  if (!angle) return std::nullopt;
  const std::optional<bool> rest_added = add_rest(*angle);
  if (!rest_added) return std::nullopt;
  if (!*rest_added) return Expression::function(name, {args[0]});
  if (const std::optional<double> v = numeric::exact_angle_value(*f, angle->x, angle->pi_multiple))
    return Expression::floating(*v);
  return Expression::function(name, {args[0]});
}

bool loses_exact_angle(std::string_view name, std::span<const Expression> args, std::span<const Expression> values) {
  if (args.size() != 1 || values.size() != 1 || !circular_function(name) || !values[0].is_float()) return false;
  return !(std::fabs(values[0].float_value()) < kMaxFloatAngle) && is_exact_constant(args[0]);
}

}  // namespace quorvane::core
