#pragma once
#include <cstdint>
#include <string>

#include "core/expression.hpp"
#include "formatter/format_contexts.hpp"
#include "formatter/format_limits.hpp"

namespace quorvane::inline formatter {

// The plain-text form of an expression (infix operators, "^" powers,
// name(args) calls); callers start at depth 0.
FormatResult to_simple_with_depth(const Expression& e, const SimpleContext& context, std::uint64_t depth);
FormatStatus write_simple(std::string& out, const Expression& e, const SimpleContext& context, std::uint64_t depth);

}  // namespace quorvane::formatter
