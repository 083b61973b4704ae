// The JavaScript class ConstantCoeffSecondOrderSolver: a record without a
// solving method.
#include "conversions/ode_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::constant_coeff_second_order_solver {
namespace {

using W = JsConstantCoeffSecondOrderSolver;

const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::constant_coeff_second_order_solver
