// The JavaScript class SolutionMetadata: the kind of a PDE solution with
// its series data. No constructor, and nothing returns one.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::solution_metadata {
namespace {

const ClassRegistration registration{JsSolutionMetadata::info, with_value_members<JsSolutionMetadata>({})};

}  // namespace
}  // namespace quorvane_node::generated::solution_metadata
