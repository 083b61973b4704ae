// The JavaScript class EigenvalueSolution: an opaque record that scripts can copy and
// compare. No constructor.
#include "conversions/matrix_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::eigenvalue_solution {
namespace {

const ClassRegistration registration{JsEigenvalueSolution::info, with_value_members<JsEigenvalueSolution>({})};

}  // namespace
}  // namespace quorvane_node::generated::eigenvalue_solution
