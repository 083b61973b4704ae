// The JavaScript class LinearTerm: a linear factor and its multiplicity. Nothing returns one.
// No constructor.
#include "conversions/groebner_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::linear_term {
namespace {

using W = JsLinearTerm;

const ClassRegistration registration{W::info, with_clone_member<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::linear_term
