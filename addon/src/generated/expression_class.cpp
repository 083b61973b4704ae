// The JavaScript class ExpressionClass: the polynomial class of an
// expression, as Expression.classify gives it. No constructor.
#include "conversions/polynomial_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::expression_class {
namespace {

using W = JsExpressionClass;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::expression_class
