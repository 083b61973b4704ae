// The JavaScript class ExactODESolver: exactness of M dx + N dy = 0 and an
// integrating factor. No constructor.
#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::exact_o_d_e_solver {
namespace {

using W = JsExactODESolver;
using quorvane::ExactODESolver;
using quorvane::Expression;
using quorvane::Symbol;

std::optional<Expression> find_integrating_factor(const ExactODESolver&, const Expression& m, const Expression& n,
                                                  const Symbol& x, const Symbol& y) {
  return ExactODESolver::find_integrating_factor(m, n, x, y);
}
bool is_exact(const ExactODESolver&, const Expression& m, const Expression& n, const Symbol& x, const Symbol& y) {
  return ExactODESolver::is_exact(m, n, x, y);
}

const ClassRegistration registration{W::info, {
    method<W, &find_integrating_factor>("findIntegratingFactor", "m, n, x, y"),
    method<W, &is_exact>("isExact", "m, n, x, y"),
}};

}  // namespace
}  // namespace quorvane_node::generated::exact_o_d_e_solver
