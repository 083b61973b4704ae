// The JavaScript class LaplaceSolution: an opaque record that no
// operation produces.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::laplace_solution {
namespace {

const ClassRegistration registration{JsLaplaceSolution::info, with_value_members<JsLaplaceSolution>({})};

}  // namespace
}  // namespace quorvane_node::generated::laplace_solution
