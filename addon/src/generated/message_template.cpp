// The JavaScript class MessageTemplate: one template of the message
// registry. No constructor.
#include "conversions/message_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::message_template {
namespace {

const ClassRegistration registration{JsMessageTemplate::info, with_clone_member<JsMessageTemplate>({})};

}  // namespace
}  // namespace quorvane_node::generated::message_template
