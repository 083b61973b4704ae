#pragma once
#include <string>

#include "core/expression.hpp"
#include "formatter/format_limits.hpp"
#include "formatter/math_language.hpp"

namespace quorvane::inline formatter {

// The LaTeX text with the default context (the engine's default output).
FormatResult format(const Expression& e);

// The text of an expression in an output language: LaTeX, Wolfram, plain
// text (Simple and Human), the pretty JSON form of the expression, or
// Markdown (the LaTeX text between "$$" marks).
FormatResult format_as(const Expression& e, MathLanguage language);

}  // namespace quorvane::formatter
