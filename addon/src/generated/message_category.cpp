// The JavaScript class MessageCategory: the topic byte of a template key.
// No constructor.
#include "conversions/message_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::message_category {
namespace {

const ClassRegistration registration{JsMessageCategory::info, with_value_members<JsMessageCategory>({})};

}  // namespace
}  // namespace quorvane_node::generated::message_category
