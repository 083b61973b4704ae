// The JavaScript class SVDDecomposition: an opaque record that scripts can copy and
// compare. No constructor.
#include "conversions/matrix_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::svd_decomposition {
namespace {

const ClassRegistration registration{JsSVDDecomposition::info, with_value_members<JsSVDDecomposition>({})};

}  // namespace
}  // namespace quorvane_node::generated::svd_decomposition
