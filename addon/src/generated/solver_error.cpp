// The JavaScript class SolverError: the error record of the solvers. No
// constructor, and no method returns one.
#include "conversions/solver_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::solver_error {
namespace {

using W = JsSolverError;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::solver_error
