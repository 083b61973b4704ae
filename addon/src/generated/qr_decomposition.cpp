// The JavaScript class QRDecomposition: an opaque record that scripts can copy and
// compare. No constructor.
#include "conversions/matrix_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::qr_decomposition {
namespace {

const ClassRegistration registration{JsQRDecomposition::info, with_value_members<JsQRDecomposition>({})};

}  // namespace
}  // namespace quorvane_node::generated::qr_decomposition
