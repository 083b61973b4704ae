// The JavaScript class BisectionMethod: the bracketing interval of bisection, two numbers stored in argument order.
#include "conversions/root_finding_wrappers.hpp"
#include "operations/root_finding_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::bisection_method {
namespace {

using W = JsBisectionMethod;

const ClassRegistration registration{W::info, {
    constructor<W, &root_finding_members::from_two_numbers<quorvane::BisectionMethod>>("first, second"),
}};

}  // namespace
}  // namespace quorvane_node::generated::bisection_method
