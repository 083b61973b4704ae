// The JavaScript class ComplexEigenvalue: an opaque record that scripts can copy and
// compare. No constructor.
#include "conversions/matrix_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::complex_eigenvalue {
namespace {

const ClassRegistration registration{JsComplexEigenvalue::info, with_value_members<JsComplexEigenvalue>({})};

}  // namespace
}  // namespace quorvane_node::generated::complex_eigenvalue
