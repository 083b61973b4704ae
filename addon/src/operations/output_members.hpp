#pragma once
// The output members: the Expression formatting methods, the formatting
// classes and the JSON serializer.
#include <cstdint>
#include <optional>
#include <string>

#include "core/expression.hpp"
#include "formatter/format_contexts.hpp"
#include "formatter/formatting_error.hpp"
#include "formatter/math_language.hpp"
#include "formatter/serialization/math_serializer.hpp"

namespace quorvane_node::output_members {

using quorvane::Expression;
using quorvane::FormatResult;

FormatResult format(const Expression& self);
FormatResult format_as(const Expression& self, const quorvane::MathLanguage& language);
// The depth reaches the formatter bit for bit as an unsigned count, so a
// negative depth is refused by its limit.
FormatResult to_latex_with_depth(const Expression& self, const quorvane::LaTeXContext& context, std::int64_t depth);
FormatResult to_simple_with_depth(const Expression& self, const quorvane::SimpleContext& context, std::int64_t depth);
FormatResult to_wolfram_with_depth(const Expression& self, const quorvane::WolframContext& context,
                                   std::int64_t depth);

quorvane::MathLanguage new_math_language();
std::string as_str(const quorvane::MathLanguage& self);
quorvane::LaTeXContext new_latex_context();
quorvane::WolframContext new_wolfram_context();
quorvane::SimpleContext new_simple_context();

bool is_negated_expression(const Expression& e);
std::optional<Expression> extract_negated_expression(const Expression& e);
bool is_division_expression(const Expression& e);

quorvane::SerializationResult<Expression> parse_json(const std::string& json);
quorvane::SerializationResult<std::string> stringify(const Expression& e);
quorvane::SerializationResult<std::string> stringify_compact(const Expression& e);

}  // namespace quorvane_node::output_members
