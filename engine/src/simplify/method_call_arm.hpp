#pragma once
// The value of a method call whose receiver and arguments are already
// simplified: the result of evaluating it, or the call itself.
#include "core/expression.hpp"

namespace quorvane {

Expression evaluate_simplified_method_call(Expression method_call);

}  // namespace quorvane
