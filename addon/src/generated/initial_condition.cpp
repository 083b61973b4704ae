// The JavaScript class InitialCondition: a value or derivative condition
// holding one expression. No constructor.
#include "conversions/ode_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::initial_condition {
namespace {

using W = JsInitialCondition;
using quorvane::Expression;
using quorvane::InitialCondition;

InitialCondition value(const Expression& e) { return InitialCondition::value(e); }
InitialCondition derivative(const Expression& e) { return InitialCondition::derivative(e); }

const ClassRegistration registration{W::info, with_value_members<W>({
    static_method<&derivative>("derivative", "value"),
    static_method<&value>("value", "value"),
})};

}  // namespace
}  // namespace quorvane_node::generated::initial_condition
