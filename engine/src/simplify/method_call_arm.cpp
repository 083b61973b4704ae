#include "simplify/method_call_arm.hpp"

namespace quorvane {

// No methods are evaluated here yet: the call stays as it is.
Expression evaluate_simplified_method_call(Expression method_call) { return method_call; }

}  // namespace quorvane
