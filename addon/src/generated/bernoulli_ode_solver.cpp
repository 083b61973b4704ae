// The JavaScript class BernoulliODESolver: a detector that recognises no
// equation yet. No constructor.
#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::bernoulli_o_d_e_solver {
namespace {

using W = JsBernoulliODESolver;
using quorvane::Expression;
using quorvane::Symbol;

std::optional<Expression> detect_form(const quorvane::BernoulliODESolver&, const Expression& e, const Symbol& y,
                                      const Symbol& x) {
  return quorvane::BernoulliODESolver::detect_form(e, y, x);
}

const ClassRegistration registration{W::info, {
    method<W, &detect_form>("detectForm", "expression, dependent, independent"),
}};

}  // namespace
}  // namespace quorvane_node::generated::bernoulli_o_d_e_solver
