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
    static_method<&BoundaryCondition::dirichlet>("dirichlet"),
    static_method<&BoundaryCondition::dirichlet_at>("dirichletAt"),
    static_method<&BoundaryCondition::neumann>("neumann"),
    static_method<&BoundaryCondition::neumann_at>("neumannAt"),
    static_method<&BoundaryCondition::robin>("robin"),
    static_method<&BoundaryCondition::robin_at>("robinAt"),
})};

}  // namespace
}  // namespace quorvane_node::generated::boundary_condition
