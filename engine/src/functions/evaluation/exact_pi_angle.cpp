// Circular functions of exact angles that hold π, for numeric evaluation.
#include <array>
#include <span>
#include <utility>

#include "core/evaluation/dispatch.hpp"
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

// Adds one term: an exact number, π, or an exact number times π.
bool add_term(const Expression& term, PiAngle& angle) {
  if (term.is_constant(MathConstant::Pi)) {
    angle.pi_multiple += 1;
    return true;
  }
  if (const std::optional<mpq_class> v = exact_value(term)) {
    angle.x += *v;
    return true;
  }
  if (!term.is_mul()) return false;
  const TermParts parts = read_term(term);
  if (parts.factors.size() != 1 || !parts.factors[0].is_constant(MathConstant::Pi)) return false;
  const std::optional<mpq_class> c = exact_value(parts.coefficient);
  if (!c) return false;
  angle.pi_multiple += *c;
  return true;
}

// The parts of a sum of such terms; none past the bound of exact numbers,
// which a sum of many fractions can reach.
std::optional<PiAngle> pi_angle(const Expression& e) {
  PiAngle angle;
  const std::span<const Expression> terms = e.is_add() ? e.operands() : std::span<const Expression>(&e, 1);
  for (const Expression& term : terms)
    if (!add_term(term, angle) || rational_bits(angle.x) + rational_bits(angle.pi_multiple) > kMaxExactNumberBits)
      return std::nullopt;
  if (angle.pi_multiple == 0) return std::nullopt;
  return angle;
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

}  // namespace quorvane::core
