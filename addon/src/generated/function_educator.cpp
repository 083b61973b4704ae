// The JavaScript class FunctionEducator: built by its constructor (any
// arguments are ignored) and held; no script reads it.
#include "conversions/education_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::function_educator {
namespace {

const ClassRegistration registration{JsFunctionEducator::info, {
    default_constructor<JsFunctionEducator>(),
}};

}  // namespace
}  // namespace quorvane_node::generated::function_educator
