// The JavaScript class ODEStepFactory: static builders of the standard
// explanation steps. No constructor.
#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::o_d_e_step_factory {
namespace {

using F = quorvane::ODEStepFactory;

const ClassRegistration registration{JsODEStepFactory::info, {
    static_method<&F::detection>("detection", "odeType, equation, justification"),
    static_method<&F::integration>("integration", "before, after, variable, side"),
    static_method<&F::separation>("separation", "before, after, g, h"),
    static_method<&F::solution_construction>("solutionConstruction", "before, after, method"),
    static_method<&F::verification>("verification", "before, after, verified"),
}};

}  // namespace
}  // namespace quorvane_node::generated::o_d_e_step_factory
