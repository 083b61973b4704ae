// The JavaScript class ComplexEigenDecomposition: an opaque record that scripts can copy and
// compare. No constructor.
#include "conversions/matrix_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::complex_eigen_decomposition {
namespace {

const ClassRegistration registration{JsComplexEigenDecomposition::info, with_value_members<JsComplexEigenDecomposition>({})};

}  // namespace
}  // namespace quorvane_node::generated::complex_eigen_decomposition
