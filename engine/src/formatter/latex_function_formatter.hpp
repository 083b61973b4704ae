#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/expression.hpp"
#include "formatter/format_contexts.hpp"
#include "formatter/format_limits.hpp"

namespace quorvane::inline formatter {

// The LaTeX of a call of `name` with `args`: the notations of the known
// names (log with base, roots, factorials, indexed functions, ...), the
// operator commands (\sin, \ln, ...) and plain calls otherwise.
FormatResult function_to_latex_with_depth(std::string_view name, std::span<const Expression> args,
                                          const LaTeXContext& context, std::uint64_t depth);
FormatStatus write_function_latex(std::string& out, std::string_view name, std::span<const Expression> args,
                                  const LaTeXContext& context, std::uint64_t depth);

// Names written as LaTeX operator commands, with a leading backslash.
bool is_known_latex_function(std::string_view name) noexcept;

}  // namespace quorvane::formatter
