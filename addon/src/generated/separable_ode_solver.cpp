// The JavaScript class SeparableODESolver: whether dy/dx = f separates into
// g(x)·h(y).
#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::separable_o_d_e_solver {
namespace {

using W = JsSeparableODESolver;
using quorvane::SeparableODESolver;

// The unnamed first parameter is the instance the script calls on; it goes unread because the test
// is a static function of the solver.
bool is_separable(const SeparableODESolver&, const quorvane::Expression& f, const quorvane::Symbol& y,
                  const quorvane::Symbol& x) {
  // The dependent symbol comes before the independent one: for dy/dx = x·y, pass x·y, then y, then
  // x.
  return SeparableODESolver::is_separable(f, y, x);
}

const ClassRegistration registration{W::info, {
    default_constructor<W>(),
    method<W, &is_separable>("isSeparable", "rhs, dependent, independent"),
}};

}  // namespace
}  // namespace quorvane_node::generated::separable_o_d_e_solver
