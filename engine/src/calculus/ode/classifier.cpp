/*
 * Sorts first-order equations y' = f by the shape of f, and tests m dx + n dy = 0 for exactness.
 * Classification tries separability first, then the structure of f as written, and last that of
 * its expanded form. Sums and products are judged by how y occurs in their terms or factors. The
 * exactness code compares cross derivatives, and a separate step uses them to seek an integrating
 * factor in one variable.
 */
#include "calculus/ode/classifier.hpp"

#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/integrals/strategy.hpp"
#include "calculus/ode/canonical.hpp"
#include "simplify/term_reader.hpp"
#include "calculus/ode/first_order.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline calculus {

namespace {

using ode::holds;

// A sum with a term linear in y and a term with a power of y.
ODEType bernoulli_test(const Expression& f, const Symbol& y) {
  if (!f.is_add() || f.operands().empty()) return ODEType::Unknown;
  bool power = false, linear = false;
  for (const Expression& term : f.operands()) {
    if (!holds(term, y)) continue;
    if (ODEClassifier::has_y_power(term, y)) {
      power = true;
    } else if (ODEClassifier::is_linear_in_y(term, y)) {
      linear = true;
    }
  }
  return power && linear ? ODEType::Bernoulli : ODEType::Unknown;
}

// The first term that is not linear in y passes the whole sum to the Bernoulli test: x·y + x² is
// linear, x·y + y² goes there.
ODEType classify_sum(const Expression& f, const Symbol& y, const Symbol& x) {
  if (f.operands().empty()) return ODEType::Unknown;
  bool linear = false, has_x = false;
  for (const Expression& term : f.operands()) {
    if (holds(term, y)) {
      if (!ODEClassifier::is_linear_in_y(term, y)) return bernoulli_test(f, y);
      linear = true;
    } else if (holds(term, x)) {
      has_x = true;
    }
  }
  // Neither flag is set only when no term holds y or x, and the Bernoulli test then answers
  // Unknown.
  return linear || has_x ? ODEType::LinearFirstOrder : bernoulli_test(f, y);
}

// A factor of a product that keeps it linear: y, or a sum whose terms
// holding y are linear in y.
bool is_linear_factor(const Expression& factor, const Symbol& y) {
  if (factor.is_symbol(y)) return true;
  if (!factor.is_add()) return false;
  for (const Expression& term : factor.operands())
    if (holds(term, y) && !ODEClassifier::is_linear_in_y(term, y)) return false;
  return true;
}

// Two factors holding y may multiply to a power of y, so they give Unknown: y·(x + y) stays open
// here, while x·(y + 1) is linear.
ODEType classify_product(const Expression& f, const Symbol& y) {
  const std::vector<Expression> factors = flat_factors(f);
  const Expression* with_y = nullptr;
  for (const Expression& factor : factors) {
    if (!holds(factor, y)) continue;
    if (with_y != nullptr) return ODEType::Unknown;
    with_y = &factor;
  }
  return with_y == nullptr || is_linear_factor(*with_y, y) ? ODEType::LinearFirstOrder : ODEType::Unknown;
}

// A lone term that holds y and is not linear in it ends as Unknown, since the Bernoulli test takes
// sums only.
ODEType classify_structure(const Expression& f, const Symbol& y, const Symbol& x) {
  if (f.is_add()) return classify_sum(f, y, x);
  if (f.is_mul()) return classify_product(f, y);
  if (!holds(f, y) || ODEClassifier::is_linear_in_y(f, y)) return ODEType::LinearFirstOrder;
  return bernoulli_test(f, y);
}

// my is ∂m/∂y and nx is ∂n/∂x; callers unpack them in this order.
struct Derivatives {
  Expression my, nx;
};

Derivatives cross_derivatives(const Expression& m, const Expression& n, const Symbol& x, const Symbol& y) {
  return {derivative(m, y).simplify(), derivative(n, x).simplify()};
}

// a − b, simplified so that a variable which cancels no longer shows in the holds tests.
Expression difference(const Expression& a, const Expression& b) { return ode::sum({a, ode::negated(b)}).simplify(); }

}  // namespace

// Separable comes first, so an equation that fits several types is reported as separable.
ODEType ODEClassifier::classify_first_order(const Expression& f, const Symbol& y, const Symbol& x) {
  if (SeparableODESolver::is_separable(f, y, x)) return ODEType::Separable;
  const ODEType as_written = classify_structure(f, y, x);
  if (as_written != ODEType::Unknown) return as_written;
  // A product of sums may show its type only multiplied out.
  const Expression expanded = expand(f);
  // y·(x + y) is Unknown as written, but its expansion x·y + y² has a linear term and a power, so
  // it is Bernoulli.
  return expanded == f ? as_written : classify_structure(expanded, y, x);
}

// In a product, y must stand as one plain factor: 3·x·y passes, x·sin(y) fails. A product without
// y passes as well, so callers check holds first.
bool ODEClassifier::is_linear_in_y(const Expression& term, const Symbol& y) {
  if (term.is_symbol()) return term.is_symbol(y);
  if (!term.is_mul()) return false;
  std::size_t ys = 0;
  for (const Expression& factor : flat_factors(term)) {
    if (!holds(factor, y)) continue;
    if (!factor.is_symbol(y)) return false;
    ++ys;
  }
  return ys < 2;
}

// Looks through nested products but not into sums or calls: x·y³ counts, (x + y)² does not. An
// exponent of 1 is no power here, a symbolic one is.
bool ODEClassifier::has_y_power(const Expression& e, const Symbol& y) {
  std::vector<const Expression*> stack{&e};
  while (!stack.empty()) {
    const Expression* node = stack.back();
    stack.pop_back();
    if (node->is_pow() && node->base().is_symbol(y)) {
      const Expression& n = node->exponent();
      if (!n.is_number() || !n.number().is_one()) return true;
    } else if (node->is_mul()) {
      for (const Expression& factor : node->operands()) stack.push_back(&factor);
    }
  }
  return false;
}

bool ExactODESolver::is_exact(const Expression& m, const Expression& n, const Symbol& x, const Symbol& y) {
  const auto [my, nx] = cross_derivatives(m, n, x, y);
  if (my == nx) return true;
  // Equal derivatives may differ in form, so their difference is expanded before the test for
  // zero.
  return is_zero(expand(ode::sum({my, ode::negated(nx)})));
}

std::optional<Expression> ExactODESolver::find_integrating_factor(const Expression& m, const Expression& n,
                                                                  const Symbol& x, const Symbol& y) {
  const auto [my, nx] = cross_derivatives(m, n, x, y);
  // For m = 2·y and n = x the derivatives are 2 and 1, so f = (2 − 1)/x = 1/x is free of y and the
  // factor is exp(∫ 1/x dx).
  const Expression f = ode::product({difference(my, nx), ode::reciprocal(n)}).simplify();
  if (!holds(f, y)) return ode::raw_exp(integrate_with_strategy(f, x, 0));
  // A factor in y alone needs the opposite difference, divided by m. If x remains in it, neither
  // form exists and nothing is returned.
  const Expression g = ode::product({difference(nx, my), ode::reciprocal(m)}).simplify();
  if (holds(g, x)) return std::nullopt;
  return ode::raw_exp(integrate_with_strategy(g, y, 0));
}

}  // namespace quorvane::calculus
