// The JavaScript class MathConstant: one of the nine named constants. No
// constructor.
#include "conversions/value_wrappers.hpp"
#include "operations/symbol_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::math_constant {
namespace {

using W = JsMathConstant;

const ClassRegistration registration{W::info, with_value_members<W>({
    method<W, &symbol_members::to_f64>("toF64"),
})};

}  // namespace
}  // namespace quorvane_node::generated::math_constant
