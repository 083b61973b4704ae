// The JavaScript class FormattingError: the formatter error. No constructor.
#include "conversions/format_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::formatting_error {
namespace {

using W = JsFormattingError;

const ClassRegistration registration{W::info, with_value_members<W>({})};

}  // namespace
}  // namespace quorvane_node::generated::formatting_error
