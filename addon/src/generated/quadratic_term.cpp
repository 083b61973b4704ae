// The JavaScript class QuadraticTerm: a quadratic factor and its multiplicity. Nothing returns one.
// No constructor.
#include "conversions/groebner_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::quadratic_term {
namespace {

using W = JsQuadraticTerm;

const ClassRegistration registration{W::info, with_clone_member<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::quadratic_term
