#pragma once
// A PDE read as what its equation says: a combination of partial
// derivatives of the unknown with exact numeric coefficients.
//
// A partial derivative is written as a call pdiff, partial or Partial of
// (f, v) or (f, v, n): f is the unknown's symbol or another such call, v a
// symbol and n a positive integer, the order in v. So u_xx is pdiff(u, x, 2)
// or pdiff(pdiff(u, x, 1), x, 1), and u_xt is pdiff(pdiff(u, x, 1), t, 1).
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "calculus/pde/pde.hpp"

namespace quorvane::inline calculus {

// The equation with everything on one side: l − r for a relation l = r,
// the expression itself otherwise (read as expression = 0).
Expression one_sided(const Expression& equation);

// The call names that write a partial derivative: pdiff, partial, Partial.
bool is_partial_derivative_call(const Expression& e);

// The equation holds, through sums, products, powers and call arguments, a
// partial derivative of `unknown`; of anything when `unknown` is null.
bool holds_partial_derivative(const Expression& equation, const Symbol* unknown);

// How often each independent variable is differentiated, in the order of
// the PDE's independent variables.
using DerivativeOrders = std::vector<std::uint32_t>;

struct DerivativeCombination {
  // Like derivatives merged; every coefficient an exact nonzero number.
  std::map<DerivativeOrders, Expression> terms;

  // Integer 0 for a derivative that does not occur.
  Expression coefficient_of(const DerivativeOrders& orders) const;
  // The largest total order of a term; 0 for no terms.
  std::uint32_t highest_order() const;
  // The same derivatives with coefficients in one fixed nonzero ratio: the
  // same equation after dividing by a number.
  bool is_multiple_of(const DerivativeCombination& other) const;
};

// The one-sided, expanded equation as such a combination in the PDE's
// independent variables; nothing when a term is anything other than an
// exact number times one derivative of the dependent variable in them.
std::optional<DerivativeCombination> read_derivative_combination(const Pde& pde);

}  // namespace quorvane::calculus
