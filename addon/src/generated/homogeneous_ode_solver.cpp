// The JavaScript class HomogeneousODESolver: a detector that recognises no
// equation yet. No constructor.
#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::homogeneous_o_d_e_solver {
namespace {

using W = JsHomogeneousODESolver;
using quorvane::Expression;
using quorvane::HomogeneousODESolver;
using quorvane::Symbol;

// Lets scripts call two static detector functions of HomogeneousODESolver as instance methods.
// Each adapter takes the wrapped solver as an unnamed first parameter, ignores it and forwards the
// rest, so an answer depends on the arguments alone.
std::optional<Expression> extract_homogeneous_function(const HomogeneousODESolver&, const Expression& e,
                                                       const Symbol& y, const Symbol& x) {
  return HomogeneousODESolver::extract_homogeneous_function(e, y, x);
}
bool is_homogeneous(const HomogeneousODESolver&, const Expression& e, const Symbol& y, const Symbol& x) {
  return HomogeneousODESolver::is_homogeneous(e, y, x);
}

// Both symbols share one type, so the compiler would accept them swapped; the adapters and these
// name lists must agree on dependent before independent.
const ClassRegistration registration{W::info, {
    method<W, &extract_homogeneous_function>("extractHomogeneousFunction", "expression, dependent, independent"),
    method<W, &is_homogeneous>("isHomogeneous", "expression, dependent, independent"),
}};

}  // namespace
}  // namespace quorvane_node::generated::homogeneous_o_d_e_solver
