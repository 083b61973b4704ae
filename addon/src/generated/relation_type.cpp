// The JavaScript class RelationType: the kind of a relation. No
// constructor.
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::relation_type {
namespace {

using quorvane::RelationType;
using W = JsRelationType;

const ClassRegistration registration{W::info, {
    method<W, &clone_value<RelationType>>("cloneValue"),
    method<W, &equals<RelationType>>("equals"),
}};

}  // namespace
}  // namespace quorvane_node::generated::relation_type
