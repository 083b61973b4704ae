// The JavaScript class ODEStepFactory: static builders of the standard
// explanation steps. No constructor.
#include "conversions/ode_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::o_d_e_step_factory {
namespace {

using F = quorvane::ODEStepFactory;

const ClassRegistration registration{JsODEStepFactory::info, {
    static_method<&F::detection>("detection"),
    static_method<&F::integration>("integration"),
    static_method<&F::separation>("separation"),
    static_method<&F::solution_construction>("solutionConstruction"),
    static_method<&F::verification>("verification"),
}};

}  // namespace
}  // namespace quorvane_node::generated::o_d_e_step_factory
