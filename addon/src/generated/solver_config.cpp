// The JavaScript class SolverConfig: solver settings, always the defaults.
#include "conversions/solver_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::solver_config {
namespace {

using W = JsSolverConfig;

const ClassRegistration registration{W::info, with_value_members<W>({
    default_constructor<W>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::solver_config
