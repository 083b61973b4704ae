// The JavaScript class ODEExplanation: a whole explained ODE solution with
// its plain-text and LaTeX renderings.
#include "conversions/ode_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::o_d_e_explanation {
namespace {

using W = JsODEExplanation;
using quorvane::ODEExplanation;
using quorvane::ODESolutionStep;

// The constructor entry below takes a function address, and C++ gives constructors none, hence
// this forwarder. The last two parameters are both strings, so swapping them would still compile.
ODEExplanation make(const quorvane::Expression& solution, const std::vector<ODESolutionStep>& steps,
                    const std::string& ode_type, const std::string& method) {
  return ODEExplanation(solution, steps, ode_type, method);
}

// The library call yields pointers to steps; each is dereferenced and copied, so the returned
// vector owns its elements and keeps their order. Two matches give two copies, and no match gives
// an empty vector.
std::vector<ODESolutionStep> steps_by_phase(const ODEExplanation& self, const quorvane::ODEPhase& phase) {
  std::vector<ODESolutionStep> out;
  for (const ODESolutionStep* step : self.steps_by_phase(phase)) out.push_back(*step);
  return out;
}

const ClassRegistration registration{W::info, with_clone_member<W>({
    constructor<W, &make>("solution, steps, odeType, method"),
    method<W, &steps_by_phase>("stepsByPhase", "phase"),
    method<W, &ODEExplanation::to_human_readable>("toHumanReadable"),
    method<W, &ODEExplanation::to_latex>("toLatex"),
})};

}  // namespace
}  // namespace quorvane_node::generated::o_d_e_explanation
