// The JavaScript class Step: one titled, described stage of an
// explanation. No constructor; fromStrings makes one from two texts.
#include "conversions/step_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::step {
namespace {

using W = JsStep;

quorvane::Step from_strings(std::string title, std::string description) {
  return quorvane::Step(std::move(title), std::move(description));
}

const ClassRegistration registration{W::info, with_value_members<W>({
    static_method<&from_strings>("fromStrings", "title, description"),
})};

}  // namespace
}  // namespace quorvane_node::generated::step
