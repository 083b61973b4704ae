// The JavaScript class CholeskyDecomposition: an opaque record that scripts can copy and
// compare. No constructor.
#include "conversions/matrix_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::cholesky_decomposition {
namespace {

const ClassRegistration registration{JsCholeskyDecomposition::info, with_value_members<JsCholeskyDecomposition>({})};

}  // namespace
}  // namespace quorvane_node::generated::cholesky_decomposition
