#pragma once
// The wrappers of explanation steps and whole explanations, which every
// explaining method returns, and the conversion of a step list into an
// array of Step objects.
#include <utility>
#include <vector>

#include "educational/step_by_step_explanation.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsStep, quorvane::Step, "Step", "step")
QUORVANE_VALUE_WRAPPER(JsStepByStepExplanation, quorvane::StepByStepExplanation, "StepByStepExplanation",
                       "step_by_step_explanation")

// A new array of Step objects, one per step, in order. Methods that return
// an explanation return the StepByStepExplanation itself (it converts as
// any class value); a solver's [result, explanation] pair is a
// std::tuple<SolverResult, StepByStepExplanation> result.
inline JsResult<napi_value> step_list_to_js(napi_env env, std::vector<quorvane::Step> steps) {
  return ToJs<std::vector<quorvane::Step>>::make(env, std::move(steps));
}

}  // namespace quorvane_node
