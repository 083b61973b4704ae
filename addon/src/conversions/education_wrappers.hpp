#pragma once
// The wrappers of operation contexts, the function educator and the keys of
// the PDE explanation texts.
#include "calculus/pde/pde_message_key.hpp"
#include "educational/operation_context.hpp"
#include "functions/education/function_educator.hpp"
#include "runtime/static_class.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsOperationContext, quorvane::OperationContext, "OperationContext", "operation_context")
QUORVANE_VALUE_WRAPPER(JsFunctionEducator, quorvane::FunctionEducator, "FunctionEducator", "function_educator")
QUORVANE_VALUE_WRAPPER(JsPdeMessageKey, quorvane::PdeMessageKey, "PdeMessageKey", "pde_message_key")
// Registered by name only: no member, no constructor, no producer.
QUORVANE_STATIC_CLASS(JsPdeMessageVariant, "PdeMessageVariant", "pde_message_variant")

}  // namespace quorvane_node
