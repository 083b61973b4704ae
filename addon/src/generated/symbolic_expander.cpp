// The JavaScript class SymbolicExpander: a plain 64-bit value nothing reads. Nothing returns one.
// No constructor.
#include "conversions/groebner_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::symbolic_expander {
namespace {

using W = JsSymbolicExpander;

const ClassRegistration registration{W::info, with_clone_member<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::symbolic_expander
