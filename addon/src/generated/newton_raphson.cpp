// The JavaScript class NewtonRaphson: the starting point of Newton's
// method.
#include "conversions/root_finding_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::newton_raphson {
namespace {

using W = JsNewtonRaphson;

quorvane::NewtonRaphson from_number(double initial) { return quorvane::NewtonRaphson{initial}; }

const ClassRegistration registration{W::info, {
    constructor<W, &from_number>("value"),
}};

}  // namespace
}  // namespace quorvane_node::generated::newton_raphson
