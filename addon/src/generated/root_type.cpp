// The JavaScript class RootType: the kind of a root found. Nothing returns
// one. No constructor.
#include "conversions/root_finding_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::root_type {
namespace {

using W = JsRootType;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::root_type
