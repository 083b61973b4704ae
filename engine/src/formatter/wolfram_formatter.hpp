#pragma once
#include <cstdint>
#include <string>

#include "core/expression.hpp"
#include "formatter/format_contexts.hpp"
#include "formatter/format_limits.hpp"

namespace quorvane::inline formatter {

// The Wolfram Language form of an expression (Plus[x, 1], Sin[x]); callers
// start at depth 0.
FormatResult to_wolfram_with_depth(const Expression& e, const WolframContext& context, std::uint64_t depth);
FormatStatus write_wolfram(std::string& out, const Expression& e, const WolframContext& context, std::uint64_t depth);

}  // namespace quorvane::formatter
