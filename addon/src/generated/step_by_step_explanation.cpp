// The JavaScript class StepByStepExplanation: a whole explanation. The
// constructor takes an array of Step objects; explaining methods make
// them with their own expressions, counts and rules.
#include "conversions/step_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::step_by_step_explanation {
namespace {

using W = JsStepByStepExplanation;

quorvane::StepByStepExplanation from_steps(const std::vector<quorvane::Step>& steps) {
  return quorvane::StepByStepExplanation::from_steps(steps);
}

const ClassRegistration registration{W::info, with_value_members<W>({
    constructor<W, &from_steps>("steps"),
})};

}  // namespace
}  // namespace quorvane_node::generated::step_by_step_explanation
