// The JavaScript class Commutativity: whether a value commutes under
// multiplication. No constructor.
#include "conversions/value_wrappers.hpp"
#include "operations/symbol_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::commutativity {
namespace {

using W = JsCommutativity;

const ClassRegistration registration{W::info, with_value_members<W>({
    method<W, &symbol_members::can_sort>("canSort"),
})};

}  // namespace
}  // namespace quorvane_node::generated::commutativity
