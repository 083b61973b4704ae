// The JavaScript class SolverResult: the outcome of one solve. No
// constructor; instances come from the solvers.
#include "conversions/solver_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::solver_result {
namespace {

using W = JsSolverResult;
using quorvane::SolverResult;

const ClassRegistration registration{W::info, with_value_members<W>({
    method<W, &SolverResult::is_valid_solution>("isValidSolution"),
    method<W, &SolverResult::solution_count>("solutionCount"),
})};

}  // namespace
}  // namespace quorvane_node::generated::solver_result
