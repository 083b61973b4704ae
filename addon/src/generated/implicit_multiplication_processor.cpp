// The JavaScript class ImplicitMultiplicationProcessor: the parser's pre-pass, as a static method.
#include "conversions/parser_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::implicit_multiplication_processor {
namespace {

const ClassRegistration registration{JsImplicitMultiplicationProcessor::info, {
    static_method<&parser_members::insert_implicit_multiplication>("insertImplicitMultiplication", "text"),
}};

}  // namespace
}  // namespace quorvane_node::generated::implicit_multiplication_processor
