// The JavaScript class CharacteristicsError: the failure of the method of
// characteristics, whose debug text is what methodOfCharacteristics throws.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::characteristics_error {
namespace {

const ClassRegistration registration{JsCharacteristicsError::info, with_value_members<JsCharacteristicsError>({})};

}  // namespace
}  // namespace quorvane_node::generated::characteristics_error
