// The JavaScript class PdeType: the class of a second-order PDE. No
// constructor; objects come from classifyPde and the registry.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::pde_type {
namespace {

const ClassRegistration registration{JsPdeType::info, with_value_members<JsPdeType>({})};

}  // namespace
}  // namespace quorvane_node::generated::pde_type
