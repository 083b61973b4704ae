// The JavaScript class CharacteristicSolution: the record the method of
// characteristics would fill; no operation produces one.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::characteristic_solution {
namespace {

const ClassRegistration registration{JsCharacteristicSolution::info, with_value_members<JsCharacteristicSolution>({})};

}  // namespace
}  // namespace quorvane_node::generated::characteristic_solution
