// The JavaScript class SeparatedSolution: an opaque record that no
// operation produces.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::separated_solution {
namespace {

const ClassRegistration registration{JsSeparatedSolution::info, with_value_members<JsSeparatedSolution>({})};

}  // namespace
}  // namespace quorvane_node::generated::separated_solution
