// The JavaScript class EigenDecomposition: an opaque record that scripts can copy and
// compare. No constructor.
#include "conversions/matrix_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::eigen_decomposition {
namespace {

const ClassRegistration registration{JsEigenDecomposition::info, with_value_members<JsEigenDecomposition>({})};

}  // namespace
}  // namespace quorvane_node::generated::eigen_decomposition
