// The JavaScript class RelationType: the kind of a relation. No
// constructor.
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::relation_type {
namespace {

using W = JsRelationType;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::relation_type
