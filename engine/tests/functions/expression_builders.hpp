#pragma once
// Shorthands the evaluator tests build their calls and big integers with.
#include <utility>

#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::test_builders {

inline Expression call(const char* name, Expression arg) { return Expression::function(name, {std::move(arg)}); }
inline Expression call2(const char* name, Expression a, Expression b) {
  return Expression::function(name, {std::move(a), std::move(b)});
}
inline Expression big(const char* decimal) { return Expression::big_integer(mpz_class(decimal)); }

}  // namespace quorvane::test_builders
