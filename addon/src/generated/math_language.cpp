// The JavaScript class MathLanguage: an output language.
#include "conversions/format_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/output_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::math_language {
namespace {

using W = JsMathLanguage;

const ClassRegistration registration{W::info, with_value_members<W>({
    method<W, &output_members::as_str>("asStr"),
    constructor<W, &output_members::new_math_language>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::math_language
