// The JavaScript class LUDecomposition: an opaque record that scripts can copy and
// compare. No constructor.
#include "conversions/matrix_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::lu_decomposition {
namespace {

const ClassRegistration registration{JsLUDecomposition::info, with_value_members<JsLUDecomposition>({})};

}  // namespace
}  // namespace quorvane_node::generated::lu_decomposition
