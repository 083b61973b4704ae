// The JavaScript class SecantMethod: the two starting points of the secant method, two numbers stored in argument order.
#include "conversions/root_finding_wrappers.hpp"
#include "operations/root_finding_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::secant_method {
namespace {

using W = JsSecantMethod;

const ClassRegistration registration{W::info, {
    constructor<W, &root_finding_members::from_two_numbers<quorvane::SecantMethod>>("first, second"),
}};

}  // namespace
}  // namespace quorvane_node::generated::secant_method
