/*
 * Builds a function call after mapping its name to the parser's canonical one, moving the
 * arguments along.
 */
#include "calculus/named_call.hpp"

#include <utility>

#include "parser/function_names.hpp"

namespace quorvane::inline calculus {

Expression named_call(std::string_view name, std::vector<Expression> args) {
  return Expression::function(canonical_function_name(name), std::move(args));
}

}  // namespace quorvane::calculus
