// The JavaScript class HeuristicGCDFailed: the marker of a heuristic gcd that found nothing. Nothing returns one.
// No constructor.
#include "conversions/groebner_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::heuristic_gcd_failed {
namespace {

using W = JsHeuristicGCDFailed;

const ClassRegistration registration{W::info, with_clone_member<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::heuristic_gcd_failed
