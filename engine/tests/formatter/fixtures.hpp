#pragma once
#include <vector>

#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "shared/builders.hpp"

namespace quorvane::test {

// The formatters are shown trees exactly as built: raw nodes.
using test_support::call;
using test_support::num;
using test_support::raw_add;
using test_support::raw_mul;
using test_support::raw_pow;
using test_support::sym;
// -1 · e, the shape of a subtracted term.
inline Expression negated(Expression e) { return raw_mul({num(-1), std::move(e)}); }
// a · b^-1, the shape of a division.
inline Expression quotient(Expression a, Expression b) {
  return raw_mul({std::move(a), raw_pow(std::move(b), num(-1))});
}
inline Expression limit(Expression e, const char* var, Expression point, LimitDirection direction) {
  return Expression::calculus(LimitForm{std::move(e), Symbol(var), std::move(point), direction});
}
// A chain of `levels` single-argument calls of f around x.
inline Expression nested_calls(int levels) {
  Expression e = sym("x");
  for (int i = 0; i < levels; ++i) e = call("f", {e});
  return e;
}

}  // namespace quorvane::test
