/*
 * Builds the call node that strategies and the registry return when no rule fits.
 */
#include "simplify/strategies/strategy.hpp"

#include <vector>

namespace quorvane::inline simplify {

Expression unevaluated_call(std::string_view function, std::span<const Expression> args) {
  return Expression::function(function, std::vector<Expression>(args.begin(), args.end()));
}

}  // namespace quorvane::simplify
