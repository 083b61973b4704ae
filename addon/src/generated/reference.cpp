// The JavaScript class Reference: a record of texts and a number. No constructor.
#include "conversions/parser_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::reference {
namespace {

const ClassRegistration registration{JsReference::info, with_clone_member<JsReference>({})};

}  // namespace
}  // namespace quorvane_node::generated::reference
