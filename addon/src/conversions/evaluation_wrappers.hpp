#pragma once
// The wrapper of the evaluation context: variable bindings and the switches
// of an evaluation under a context.
#include "core/evaluation/eval_context.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsEvalContext, quorvane::EvalContext, "EvalContext", "eval_context")

}  // namespace quorvane_node
