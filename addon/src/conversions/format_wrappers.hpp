#pragma once
// The wrappers of the formatter vocabulary: output languages, the option
// records of the three text formatters and the formatter's error.
#include "formatter/format_contexts.hpp"
#include "formatter/formatting_error.hpp"
#include "formatter/math_language.hpp"
#include "runtime/static_class.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsMathLanguage, quorvane::MathLanguage, "MathLanguage", "math_language")
QUORVANE_VALUE_WRAPPER(JsLaTeXContext, quorvane::LaTeXContext, "LaTeXContext", "la_te_x_context")
QUORVANE_VALUE_WRAPPER(JsWolframContext, quorvane::WolframContext, "WolframContext", "wolfram_context")
QUORVANE_VALUE_WRAPPER(JsSimpleContext, quorvane::SimpleContext, "SimpleContext", "simple_context")
QUORVANE_VALUE_WRAPPER(JsFormattingError, quorvane::FormattingError, "FormattingError", "formatting_error")
QUORVANE_STATIC_CLASS(JsSmartDisplayFormatter, "SmartDisplayFormatter", "smart_display_formatter")

}  // namespace quorvane_node
