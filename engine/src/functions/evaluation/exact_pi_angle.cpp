// Circular functions of exact angles in numeric evaluation: those holding π
// reduced exactly, other large ones kept from their Floats.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "core/evaluation/dispatch.hpp"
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

// x + pi_multiple·π.
struct PiAngle {
  mpq_class x = 0;
  mpq_class pi_multiple = 0;
};

// Nodes read at most: shared subtrees are read once per use, so a small
// tree of shared sums could otherwise ask for exponential work.
constexpr std::size_t kMaxAngleNodes = 4096;

// The angle as x + b·π when it is built of exact numbers and π by sums and
// by products with an exact coefficient and one other factor: 2·(1 + 10^20·π)
// as well as 10^20·π + π/3. None for any other form, and past the bounds of
// exact numbers and of nodes read. An explicit stack keeps deep trees off
// the call stack.
std::optional<PiAngle> pi_angle(const Expression& e) {
  PiAngle angle;
  std::vector<std::pair<Expression, mpq_class>> pending{{e, mpq_class(1)}};
  for (std::size_t read = 0; !pending.empty(); ++read) {
    if (read == kMaxAngleNodes) return std::nullopt;
    auto [term, scale] = std::move(pending.back());
    pending.pop_back();
    if (term.is_constant(MathConstant::Pi)) {
      angle.pi_multiple += scale;
    } else if (const std::optional<mpq_class> v = exact_value(term)) {
      angle.x += scale * *v;
    } else if (term.is_add()) {
      for (const Expression& operand : term.operands()) pending.emplace_back(operand, scale);
    } else if (term.is_mul()) {
      TermParts parts = read_term(term);
      const std::optional<mpq_class> c = exact_value(parts.coefficient);
      if (!c || parts.factors.size() != 1) return std::nullopt;
      pending.emplace_back(std::move(parts.factors[0]), scale * *c);
    } else {
      return std::nullopt;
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

}  // namespace

std::optional<Expression> evaluate_exact_pi_angle(std::string_view name, std::span<const Expression> args) {
  if (args.size() != 1) return std::nullopt;
  const std::optional<CircularFunction> f = circular_function(name);
  if (!f) return std::nullopt;
  const std::optional<PiAngle> angle = pi_angle(args[0]);
  if (!angle) return std::nullopt;
  if (const std::optional<double> v = numeric::exact_angle_value(*f, angle->x, angle->pi_multiple))
    return Expression::floating(*v);
  return Expression::function(name, {args[0]});
}

bool loses_exact_angle(std::string_view name, std::span<const Expression> args, std::span<const Expression> values) {
  if (args.size() != 1 || values.size() != 1 || !circular_function(name) || !values[0].is_float()) return false;
  return !(std::fabs(values[0].float_value()) < kMaxFloatAngle) && is_exact_constant(args[0]);
}

}  // namespace quorvane::core
