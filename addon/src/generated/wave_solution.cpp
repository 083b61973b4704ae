// The JavaScript class WaveSolution: an opaque record that no operation
// produces.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::wave_solution {
namespace {

const ClassRegistration registration{JsWaveSolution::info, with_value_members<JsWaveSolution>({})};

}  // namespace
}  // namespace quorvane_node::generated::wave_solution
