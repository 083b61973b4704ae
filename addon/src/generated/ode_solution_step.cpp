// The JavaScript class ODESolutionStep: one step of an explained ODE
// solution, with its LaTeX line and metadata.
#include "conversions/ode_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::o_d_e_solution_step {
namespace {

using W = JsODESolutionStep;
using quorvane::Expression;
using quorvane::ODESolutionStep;

// Gives the constructor entry an address to bind. Three neighbouring strings (title, description,
// justification) and two neighbouring expressions (before, after) share types, so the compiler
// won't catch a swap; keep this order, the forwarding call and the names in the registration in
// step.
ODESolutionStep make(const std::string& step_id, const quorvane::ODEPhase& phase, const std::string& title,
                     const std::string& description, const std::string& justification, const Expression& before,
                     const Expression& after) {
  return ODESolutionStep(step_id, phase, title, description, justification, before, after);
}

// Wrapped for copying only, unlike classes registered through with_value_members, which also get a
// comparison.
const ClassRegistration registration{W::info, with_clone_member<W>({
    constructor<W, &make>("stepId, phase, title, description, justification, before, after"),
    method<W, &ODESolutionStep::to_latex_detailed>("toLatexDetailed"),
    method<W, &ODESolutionStep::with_metadata>("withMetadata", "key, value"),
})};

}  // namespace
}  // namespace quorvane_node::generated::o_d_e_solution_step
