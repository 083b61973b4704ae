// The JavaScript class DifferentialExtension: one level of the differential
// extension tower of an integrand. No constructor.
#include "conversions/integration_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::differential_extension {
namespace {

using W = JsDifferentialExtension;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::differential_extension
