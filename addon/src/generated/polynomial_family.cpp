// The JavaScript class PolynomialFamily: the name of an orthogonal family, one byte. No
// constructor.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::polynomial_family {
namespace {

const ClassRegistration registration{JsPolynomialFamily::info, with_value_members<JsPolynomialFamily>({})};

}  // namespace
}  // namespace quorvane_node::generated::polynomial_family
