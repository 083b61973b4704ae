/*
 * Chooses the formatter for an output language and starts it at depth 0 with a default context.
 * LaTeX is also the fallback for a language value outside the switch.
 */
#include "formatter/format_dispatch.hpp"

#include "formatter/format_limits.hpp"
#include "formatter/json/expression_json.hpp"
#include "formatter/latex_formatter.hpp"
#include "formatter/simple_formatter.hpp"
#include "formatter/wolfram_formatter.hpp"

namespace quorvane::inline formatter {

FormatResult format(const Expression& e) { return to_latex_with_depth(e, LaTeXContext{}, 0); }

FormatResult format_as(const Expression& e, MathLanguage language) {
  switch (language) {
    case MathLanguage::LaTeX: return format(e);
    case MathLanguage::Wolfram: return to_wolfram_with_depth(e, WolframContext{}, 0);
    case MathLanguage::Simple:
    case MathLanguage::Human: return to_simple_with_depth(e, SimpleContext{}, 0);
    case MathLanguage::Json: {
      std::string out;
      if (auto error = write_expression_json(out, e, JsonLayout::Pretty)) {
        // The JSON writer reports failure as plain text, which is wrapped here so that callers see
        // one error type.
        return FormattingError::serialization_error(std::move(*error));
      }
      return out;
    }
    case MathLanguage::Markdown:
      return run_formatter([&](std::string& out) {
        // write_latex is called directly to append between the marks, so the size check runs
        // first. On an error run_formatter drops the text, so a lone "$$" is not returned.
        if (auto error = check_format_size(e)) return error;
        out += "$$";
        if (auto error = write_latex(out, e, LaTeXContext{}, 0)) return error;
        out += "$$";
        return FormatStatus();
      });
  }
  return format(e);
}

}  // namespace quorvane::formatter
