// The JavaScript class RationalIntegral: the record of a rational function
// integrated by the Risch-style rational part. No constructor.
#include "conversions/integration_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::rational_integral {
namespace {

using W = JsRationalIntegral;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::rational_integral
