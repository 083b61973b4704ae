// The JavaScript class MessageType: the role byte of a template key. No
// constructor.
#include "conversions/message_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::message_type {
namespace {

const ClassRegistration registration{JsMessageType::info, with_value_members<JsMessageType>({})};

}  // namespace
}  // namespace quorvane_node::generated::message_type
