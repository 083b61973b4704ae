// The JavaScript class GenericTrigSimplificationStrategy: the strategy
// that stands for the function it is named after.
#include "conversions/strategy_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::generic_trig_simplification_strategy {
namespace {

using W = JsGenericTrigSimplificationStrategy;
using quorvane::GenericTrigSimplificationStrategy;

GenericTrigSimplificationStrategy new_strategy(const std::string& function_name) {
  return GenericTrigSimplificationStrategy(function_name);
}
std::string name(const GenericTrigSimplificationStrategy& self) { return std::string(self.name()); }

const ClassRegistration registration{W::info, {
    constructor<W, &new_strategy>("functionName"),
    method<W, &name>("name"),
}};

}  // namespace
}  // namespace quorvane_node::generated::generic_trig_simplification_strategy
