#include "calculus/residues/laurent_residue.hpp"

#include <span>
#include <string_view>
#include <vector>

#include "calculus/factorial.hpp"
#include "calculus/fresh_variable.hpp"
#include "calculus/point_substitution.hpp"
#include "calculus/quotient.hpp"
#include "core/tree_size.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {

// The factors of a product, or the expression as its one factor; the
// terms of a sum likewise.
std::span<const Expression> factors_of(const Expression& e) { return e.is_mul() ? e.operands() : std::span(&e, 1); }
std::span<const Expression> terms_of(const Expression& e) { return e.is_add() ? e.operands() : std::span(&e, 1); }

// Past this many nodes the moved expression is not multiplied out.
constexpr std::uint64_t kMaxMovedNodes = 400;
// Exponents of t beyond this size are not read.
constexpr std::int64_t kMaxTExponent = 1'000'000;

// The exponent j of a factor t^j (t itself, or t to an Integer power).
std::optional<std::int64_t> t_exponent(const Expression& f, const Symbol& t) {
  if (f.is_symbol(t)) return 1;
  if (!f.is_pow() || !f.base().is_symbol(t) || !f.exponent().is_integer()) return std::nullopt;
  const std::int64_t j = f.exponent().integer_value();
  if (j > kMaxTExponent || j < -kMaxTExponent) return std::nullopt;
  return j;
}

// An argument b·t^(−m) with b free of t and m ≥ 1.
struct Inverse {
  Expression scale;
  std::int64_t m;
};

std::optional<Inverse> inverse_power_argument(const Expression& w, const Symbol& t) {
  std::vector<Expression> scale;
  std::optional<std::int64_t> exponent;
  for (const Expression& f : factors_of(w)) {
    if (f.count_variable_occurrences(t) == 0) {
      scale.push_back(f);
    } else if (auto j = t_exponent(f, t); j && !exponent && *j < 0) {
      exponent = j;
    } else {
      return std::nullopt;
    }
  }
  if (!exponent) return std::nullopt;
  return Inverse{simplify_multiplication(std::move(scale)), -*exponent};
}

// g_n of g(w) = Σ g_n·w^n for an entire function g (is_entire_function_name).
Expression taylor_coefficient_at_zero(std::string_view name, std::uint64_t n) {
  const bool odd = n % 2 == 1;
  const Expression reciprocal = reciprocal_factorial(static_cast<std::uint32_t>(n));
  if (name == "exp") return reciprocal;
  if (name == "sinh" || name == "cosh") return odd == (name == "sinh") ? reciprocal : Expression::integer(0);
  // sin and cos: the sign (−1)^⌊n/2⌋ on the odd or the even terms.
  if (odd != (name == "sin")) return Expression::integer(0);
  return (n / 2) % 2 == 0 ? reciprocal : simplify_multiplication(std::vector{Expression::integer(-1), reciprocal});
}

// The coefficient of t^(−1) in one term c·t^j·g(b·t^(−m)).
std::optional<Expression> term_residue(const Expression& term, const Symbol& t) {
  std::vector<Expression> coefficient;
  std::int64_t j = 0;
  const Expression* essential = nullptr;
  for (const Expression& f : factors_of(term)) {
    if (f.count_variable_occurrences(t) == 0) {
      coefficient.push_back(f);
    } else if (auto k = t_exponent(f, t)) {
      j += *k;
      if (j > kMaxTExponent || j < -kMaxTExponent) return std::nullopt;
    } else if (f.is_function() && f.function_args().size() == 1 && is_entire_function_name(f.function_name()) &&
               essential == nullptr) {
      essential = &f;
    } else {
      return std::nullopt;
    }
  }
  const Expression c = simplify_multiplication(std::move(coefficient));
  if (essential == nullptr) return j == -1 ? c : Expression::integer(0);
  auto inverse = inverse_power_argument(essential->function_args()[0], t);
  if (!inverse) return std::nullopt;
  // t^j·(b·t^(−m))^n = b^n·t^(j − m·n): the power −1 for n = (j + 1)/m.
  if (j + 1 < 0 || (j + 1) % inverse->m != 0) return Expression::integer(0);
  const std::uint64_t n = static_cast<std::uint64_t>((j + 1) / inverse->m);
  if (n > kMaxLaurentIndex) return std::nullopt;
  const Expression g = taylor_coefficient_at_zero(essential->function_name(), n);
  return simplify_multiplication(
      std::vector{c, g, simplify_power(inverse->scale, Expression::integer(static_cast<std::int64_t>(n)))});
}

}  // namespace

std::optional<Expression> laurent_residue(const Expression& e, const Symbol& z, const Expression& a) {
  const Symbol t = fresh_variable(std::span(&e, 1), a);
  const Expression moved = substitute_point(
      e, z, simplify_addition(std::vector{a, Expression::symbol(t)}).simplify(), PointCalls::Simplified, false);
  if (unshared_node_count(moved, kMaxMovedNodes) >= kMaxMovedNodes) return std::nullopt;
  const Expression terms = expand(moved).simplify();
  std::vector<Expression> residues;
  for (const Expression& term : terms_of(terms)) {
    auto r = term_residue(term, t);
    if (!r) return std::nullopt;
    residues.push_back(*std::move(r));
  }
  return simplify_addition(std::move(residues)).simplify();
}

}  // namespace quorvane::calculus
