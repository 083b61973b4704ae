// The JavaScript class EquationType: one of the twelve kinds of equation.
// No constructor; instances come from EquationAnalyzer.analyze.
#include "conversions/solver_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::equation_type {
namespace {

using W = JsEquationType;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::equation_type
