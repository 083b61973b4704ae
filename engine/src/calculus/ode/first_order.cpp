/*
 * Solves first-order equations dy/dx = f by splitting f into parts, integrating them and joining
 * the results with a free constant. The separable route factors f into g(x)·h(y); the linear route
 * reads P and Q from dy/dx + P·y = Q. For both, can_solve runs the same extraction as solve, so a
 * form is accepted exactly when its parts can be extracted. A failed extraction is returned as an
 * ODEError, which solve passes on unchanged.
 */
#include "calculus/ode/first_order.hpp"

#include <vector>

#include "calculus/integrals/strategy.hpp"
#include "calculus/ode/canonical.hpp"
#include "calculus/ode/factor_forms.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/term_reader.hpp"
#include "core/tree_walk.hpp"

namespace quorvane::inline calculus {

namespace {

using ode::holds;

using CoefficientPair = Result<std::pair<Expression, Expression>, ODEError>;

// No factors means the empty product 1, as is left of a product once its only factor, y, is taken
// out.
Expression product_or_one(const std::vector<Expression>& factors) {
  return factors.empty() ? Expression::integer(1) : simplify_multiplication(factors);
}

constexpr const char* kComplexTerm = "Cannot extract coefficient from term containing y";

// The coefficient c of a sum's term c·y: exactly one factor y, the others
// free of y.
std::optional<Expression> coefficient_of_term(const Expression& term, const Symbol& y) {
  if (term.is_symbol(y)) return Expression::integer(1);
  if (!term.is_mul()) return std::nullopt;
  std::vector<Expression> rest;
  std::size_t ys = 0;
  // For 3·x·y the rest collects 3 and x while ys reaches 1. A factor that holds y in another way,
  // such as y², ends the search with none.
  for (const Expression& factor : flat_factors(term)) {
    if (factor.is_symbol(y)) {
      ++ys;
    } else if (contains_symbol(factor, y)) {
      return std::nullopt;
    } else {
      rest.push_back(factor);
    }
  }
  // Zero or several bare factors y are refused, since the term would not be a coefficient times y.
  if (ys != 1) return std::nullopt;
  return product_or_one(rest);
}

}  // namespace

bool contains_symbol(const Expression& e, const Symbol& s) {
  bool found = false;
  // Returning false from the visitor ends the walk. That matters because found is overwritten at
  // each symbol: going on after a match could reset it to false.
  walk_tree(e, [&](const Expression* node, std::vector<const Expression*>& stack) {
    if (node->is_symbol()) {
      found = node->is_symbol(s);
    } else {
      push_arithmetic_children(*node, stack);
    }
    return !found;
  });
  return found;
}

// Gives the pair {g, h} with f = g(x)·h(y). A variable absent from f leaves its side as 1: x²
// gives {x², 1} and y² gives {1, y²}; an f with neither takes the first branch.
Result<std::pair<Expression, Expression>, ODEError> SeparableODESolver::separate(const Expression& f, const Symbol& y,
                                                                                const Symbol& x) {
  if (!holds(f, y)) return std::pair{f, Expression::integer(1)};
  if (!holds(f, x)) return std::pair{Expression::integer(1), f};
  // The factors with powers of products and exponentials of sums opened:
  // 1/(y·(x + 2)) and exp(x + y) separate as their split forms do.
  const std::vector<Expression> factors = ode::split_factors(f);
  // At this point f holds both variables, so a lone factor such as x + y must hold both and cannot
  // be shared out.
  if (factors.size() < 2) return ODEError::unknown_type(f, "Cannot factor into g(x)*h(y)");
  std::vector<Expression> g, h;
  // A factor with neither variable goes to g, so 2·x·y gives g from 2 and x, and h = y.
  for (const Expression& factor : factors) {
    const bool has_x = holds(factor, x), has_y = holds(factor, y);
    if (has_x && has_y) return ODEError::unknown_type(f, "Cannot separate variables - factor contains both x and y");
    (has_y ? h : g).push_back(factor);
  }
  return std::pair{product_or_one(g), product_or_one(h)};
}

// Does the whole separation and discards the parts, so calling this before separate does the work
// twice.
bool SeparableODESolver::is_separable(const Expression& f, const Symbol& y, const Symbol& x) {
  return separate(f, y, x).ok();
}

namespace {

// Reads f as Q − P·y and gives {P, Q}, which is why each coefficient of y is negated: x − y gives
// P = 1 and Q = x. It takes f in its present form, without multiplying out.
CoefficientPair linear_coefficients_as_written(const Expression& f, const Symbol& y) {
  const Expression zero = Expression::integer(0);
  if (f.is_add()) {
    std::vector<Expression> p, rest;
    for (const Expression& term : f.operands()) {
      if (!contains_symbol(term, y)) {
        rest.push_back(term);
        continue;
      }
      std::optional<Expression> c = coefficient_of_term(term, y);
      if (!c) return ODEError::not_linear_form(kComplexTerm);
      // Several terms in y add up: x·y + 2·y + 5 collects −x and −2 for P and 5 for Q.
      p.push_back(ode::negated(*c));
    }
    return std::pair{p.empty() ? zero : simplify_addition(p), rest.empty() ? zero : simplify_addition(rest)};
  }
  if (f.is_mul()) {
    std::vector<Expression> coefficient;
    std::size_t ys = 0;
    for (const Expression& factor : flat_factors(f)) {
      if (factor.is_symbol(y)) {
        ++ys;
      } else if (contains_symbol(factor, y)) {
        return ODEError::not_linear_form("Complex y term in product");
      } else {
        coefficient.push_back(factor);
      }
    }
    // A product free of y belongs wholly to Q, with P = 0.
    if (ys == 0) return std::pair{zero, f};
    if (ys > 1) return ODEError::not_linear_form("Complex y term in product");
    return std::pair{ode::negated(product_or_one(coefficient)), zero};
  }
  if (!contains_symbol(f, y)) return std::pair{zero, f};
  if (f.is_symbol(y)) return std::pair{ode::negated(Expression::integer(1)), zero};
  return ODEError::not_linear_form("Cannot extract linear form");
}

}  // namespace

// Multiplying out is tried only after the written form fails. If it changes nothing or fails too,
// the error returned is the one for the written form.
Result<std::pair<Expression, Expression>, ODEError> extract_linear_coefficients(const Expression& f, const Symbol& y) {
  CoefficientPair as_written = linear_coefficients_as_written(f, y);
  if (as_written) return as_written;
  // x·(x − y) is linear as its multiplied-out x² − x·y shows.
  const Expression expanded = expand(f);
  if (expanded == f) return as_written;
  // In the example above, x² − x·y gives P = x and Q = x².
  CoefficientPair multiplied_out = linear_coefficients_as_written(expanded, y);
  return multiplied_out ? std::move(multiplied_out) : std::move(as_written);
}

// From dy/h(y) = g(x) dx it forms ∫dy/h − ∫g dx + C1, an implicit relation to be read as equal to
// zero, not solved for y. For f = x the integrands are 1 and x, so the relation amounts to y −
// x²/2 + C1.
ODEResult SeparableSolverAdapter::solve(const Expression& equation, const Symbol& y, const Symbol& x) const {
  auto parts = SeparableODESolver::separate(equation, y, x);
  if (!parts) return std::move(parts).error();
  const auto& [g, h] = parts.value();
  const Expression left = integrate_with_strategy(ode::reciprocal(h), y, 0);
  const Expression right = integrate_with_strategy(g, x, 0);
  return ode::sum({left, ode::negated(right), Expression::symbol("C1")}).simplify();
}

bool SeparableSolverAdapter::can_solve(const Expression& equation, const Symbol& y, const Symbol& x) const {
  return SeparableODESolver::is_separable(equation, y, x);
}

// Multiplying dy/dx + P·y = Q by μ = exp(∫P dx) turns the left side into the derivative of μ·y, so
// y = (∫μ·Q dx + C)/μ. For f = x − y, μ is e^x and the result amounts to x − 1 + C·e^(−x). Unlike
// the separable route, this returns y explicitly, and its constant is named C.
ODEResult LinearFirstOrderSolverAdapter::solve(const Expression& equation, const Symbol& y, const Symbol& x) const {
  auto coefficients = extract_linear_coefficients(equation, y);
  if (!coefficients) return std::move(coefficients).error();
  const auto& [p, q] = coefficients.value();
  // One antiderivative of P is enough: an added constant would only scale μ, which the division
  // and the free C absorb.
  const Expression mu = ode::raw_exp(integrate_with_strategy(p, x, 0));
  const Expression integral = integrate_with_strategy(ode::product({mu, q}), x, 0);
  const Expression numerator = ode::sum({integral, Expression::symbol("C")});
  return ode::product({numerator, ode::reciprocal(mu)}).simplify();
}

// Linearity concerns y alone, so the independent variable is left unnamed.
bool LinearFirstOrderSolverAdapter::can_solve(const Expression& equation, const Symbol& y, const Symbol&) const {
  return extract_linear_coefficients(equation, y).ok();
}

ODEResult HomogeneousSolverAdapter::solve(const Expression& equation, const Symbol&, const Symbol& x) const {
  const Symbol v("v");
  const Expression difference = ode::sum({equation, ode::negated(Expression::symbol(v))}).simplify();
  const Expression integrand = ode::reciprocal(difference).simplify();
  const Expression integral = integrate_with_strategy(integrand, v, 0);
  // ∫dx/x as the natural logarithm: the parser's and the registry's "log"
  // is the logarithm to base 10.
  const Expression log_x = named_call("ln", {Expression::symbol(x)});
  return ode::sum({integral, ode::negated(log_x), Expression::symbol("C")}).simplify();
}

}  // namespace quorvane::calculus
