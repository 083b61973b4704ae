// The JavaScript class Commutativity: whether a value commutes under
// multiplication. No constructor.
#include "conversions/value_wrappers.hpp"
#include "operations/symbol_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::commutativity {
namespace {

using quorvane::Commutativity;
using W = JsCommutativity;

const ClassRegistration registration{W::info, {
    method<W, &symbol_members::can_sort>("canSort"),
    method<W, &clone_value<Commutativity>>("cloneValue"),
    method<W, &equals<Commutativity>>("equals"),
}};

}  // namespace
}  // namespace quorvane_node::generated::commutativity
