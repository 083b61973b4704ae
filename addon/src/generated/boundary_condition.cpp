// The JavaScript class BoundaryCondition: a Dirichlet, Neumann or Robin
// condition with its location. No constructor; the static methods build
// one from a script's values without simplifying anything.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::boundary_condition {
namespace {

using W = JsBoundaryCondition;
using quorvane::BoundaryCondition;

const ClassRegistration registration{W::info, with_value_members<W>({
    static_method<&BoundaryCondition::dirichlet>("dirichlet", "value, location"),
    static_method<&BoundaryCondition::dirichlet_at>("dirichletAt", "variable, position, value"),
    static_method<&BoundaryCondition::neumann>("neumann", "value, location"),
    static_method<&BoundaryCondition::neumann_at>("neumannAt", "variable, position, value"),
    static_method<&BoundaryCondition::robin>("robin", "alpha, beta, gamma, location"),
    static_method<&BoundaryCondition::robin_at>("robinAt", "variable, position, alpha, beta, gamma"),
})};

}  // namespace
}  // namespace quorvane_node::generated::boundary_condition
