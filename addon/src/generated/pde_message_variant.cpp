// The JavaScript class PdeMessageVariant: registered by name only.
#include "conversions/education_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::pde_message_variant {
namespace {

const ClassRegistration registration{JsPdeMessageVariant::info, {}};

}  // namespace
}  // namespace quorvane_node::generated::pde_message_variant
