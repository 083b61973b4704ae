#pragma once
#include <cstdint>
#include <string>

#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "formatter/format_contexts.hpp"
#include "formatter/format_limits.hpp"

namespace quorvane::inline formatter {

// The LaTeX text of an expression; callers start at depth 0.
FormatResult to_latex_with_depth(const Expression& e, const LaTeXContext& context, std::uint64_t depth);
// The LaTeX of a power, its parts formatted one level below `depth`.
FormatResult format_power(const Expression& base, const Expression& exponent, const LaTeXContext& context,
                          std::uint64_t depth);
// The LaTeX of a calculus node, its parts formatted one level below `depth`.
FormatResult format_calculus(const CalculusData& data, const LaTeXContext& context, std::uint64_t depth);

// The appending forms behind the above.
FormatStatus write_latex(std::string& out, const Expression& e, const LaTeXContext& context, std::uint64_t depth);
FormatStatus write_power_latex(std::string& out, const Expression& base, const Expression& exponent,
                               const LaTeXContext& context, std::uint64_t depth);
FormatStatus write_calculus_latex(std::string& out, const CalculusData& data, const LaTeXContext& context,
                                  std::uint64_t depth);

// Appends "^" or "_" text, bracing every text but a single character
// other than "-" (x^2, x^{10}, x^{-1}).
void append_script(std::string& out, char mark, const std::string& text);

}  // namespace quorvane::formatter
