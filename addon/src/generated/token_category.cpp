// The JavaScript class TokenCategory: a token kind of the implicit-multiplication pre-pass. No constructor.
#include "conversions/parser_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::token_category {
namespace {

const ClassRegistration registration{JsTokenCategory::info, with_value_members<JsTokenCategory>({})};

}  // namespace
}  // namespace quorvane_node::generated::token_category
