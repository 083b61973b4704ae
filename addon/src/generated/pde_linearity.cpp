// The JavaScript class PdeLinearity: the linearity a Pde reports. No
// constructor.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::pde_linearity {
namespace {

const ClassRegistration registration{JsPdeLinearity::info, with_value_members<JsPdeLinearity>({})};

}  // namespace
}  // namespace quorvane_node::generated::pde_linearity
