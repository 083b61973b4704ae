// The JavaScript class PdeOrder: the order a Pde reports. No constructor.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::pde_order {
namespace {

const ClassRegistration registration{JsPdeOrder::info, with_value_members<JsPdeOrder>({})};

}  // namespace
}  // namespace quorvane_node::generated::pde_order
