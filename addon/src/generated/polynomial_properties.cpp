// The JavaScript class PolynomialProperties: the record of one family of
// orthogonal polynomials. No constructor.
#include "conversions/function_property_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::polynomial_properties {
namespace {

const ClassRegistration registration{JsPolynomialProperties::info, with_clone_member<JsPolynomialProperties>({})};

}  // namespace
}  // namespace quorvane_node::generated::polynomial_properties
