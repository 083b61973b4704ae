// The JavaScript class PartialFractionDecomposition: a partial-fraction
// decomposition. Nothing returns one. No constructor.
#include "conversions/integration_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::partial_fraction_decomposition {
namespace {

using W = JsPartialFractionDecomposition;

const ClassRegistration registration{W::info, with_clone_member<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::partial_fraction_decomposition
