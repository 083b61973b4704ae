// The JavaScript class PdeMessageKey: the number of a PDE explanation
// text. No constructor.
#include "conversions/education_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::pde_message_key {
namespace {

const ClassRegistration registration{JsPdeMessageKey::info, with_value_members<JsPdeMessageKey>({})};

}  // namespace
}  // namespace quorvane_node::generated::pde_message_key
