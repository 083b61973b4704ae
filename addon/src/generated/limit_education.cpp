// The JavaScript class LimitEducation: registered by name only.
#include "conversions/calculus_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::limit_education {
namespace {

const ClassRegistration registration{JsLimitEducation::info, {}};

}  // namespace
}  // namespace quorvane_node::generated::limit_education
