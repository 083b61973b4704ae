// The JavaScript class GaussianQuadrature.
#include "conversions/integration_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/integration_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::gaussian_quadrature {
namespace {

namespace im = integration_members;

// The constructor is the sole member, so a script can create an instance but finds no method
// declared here. The order argument goes to im::new_gaussian_quadrature, which builds the
// instance.
const ClassRegistration registration{JsGaussianQuadrature::info, {
    constructor<JsGaussianQuadrature, &im::new_gaussian_quadrature>("order"),
}};

}  // namespace
}  // namespace quorvane_node::generated::gaussian_quadrature
