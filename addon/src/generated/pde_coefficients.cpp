// The JavaScript class PdeCoefficients: an opaque record of three
// coefficients that no operation produces.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::pde_coefficients {
namespace {

const ClassRegistration registration{JsPdeCoefficients::info, with_value_members<JsPdeCoefficients>({})};

}  // namespace
}  // namespace quorvane_node::generated::pde_coefficients
