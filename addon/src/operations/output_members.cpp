/*
 * Hands expressions to the engine's formatters, its display tests and its JSON serializer, and
 * makes the language and context objects that the formatting calls take. A caller makes a context
 * or language first and then passes it with the expression, and the engine's result, error
 * included, is returned as it is. No state is kept between calls.
 */
#include "operations/output_members.hpp"

#include "formatter/format_dispatch.hpp"
#include "formatter/latex_formatter.hpp"
#include "formatter/simple_formatter.hpp"
#include "formatter/smart_display_formatter.hpp"
#include "formatter/wolfram_formatter.hpp"

namespace quorvane_node::output_members {

using quorvane::MathSerializer;
using quorvane::SmartDisplayFormatter;

// The qualifier is needed: the bare name would also find this wrapper itself.
FormatResult format(const Expression& self) { return quorvane::format(self); }

FormatResult format_as(const Expression& self, const quorvane::MathLanguage& language) {
  return quorvane::format_as(self, language);
}

FormatResult to_latex_with_depth(const Expression& self, const quorvane::LaTeXContext& context, std::int64_t depth) {
  // A depth of -1 arrives as 2^64 - 1, the largest count there is, and not as a small one.
  return quorvane::to_latex_with_depth(self, context, static_cast<std::uint64_t>(depth));
}

FormatResult to_simple_with_depth(const Expression& self, const quorvane::SimpleContext& context, std::int64_t depth) {
  return quorvane::to_simple_with_depth(self, context, static_cast<std::uint64_t>(depth));
}

FormatResult to_wolfram_with_depth(const Expression& self, const quorvane::WolframContext& context,
                                   std::int64_t depth) {
  return quorvane::to_wolfram_with_depth(self, context, static_cast<std::uint64_t>(depth));
}

// A new language object starts as LaTeX; this is the default that JavaScript sees.
quorvane::MathLanguage new_math_language() { return quorvane::MathLanguage::LaTeX; }
// Builds a string of its own, so the result does not depend on the storage behind the engine's
// text.
std::string as_str(const quorvane::MathLanguage& self) { return std::string(quorvane::as_str(self)); }
// The empty braces leave each setting at the default that the context type itself gives it.
quorvane::LaTeXContext new_latex_context() { return {}; }
quorvane::WolframContext new_wolfram_context() { return {}; }
quorvane::SimpleContext new_simple_context() { return {}; }

bool is_negated_expression(const Expression& e) { return SmartDisplayFormatter::is_negated_expression(e); }
std::optional<Expression> extract_negated_expression(const Expression& e) {
  return SmartDisplayFormatter::extract_negated_expression(e);
}
bool is_division_expression(const Expression& e) { return SmartDisplayFormatter::is_division_expression(e); }

quorvane::SerializationResult<Expression> parse_json(const std::string& json) { return MathSerializer::parse(json); }
quorvane::SerializationResult<std::string> stringify(const Expression& e) { return MathSerializer::stringify(e); }
quorvane::SerializationResult<std::string> stringify_compact(const Expression& e) {
  return MathSerializer::stringify_compact(e);
}

}  // namespace quorvane_node::output_members
