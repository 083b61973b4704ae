#pragma once
#include <vector>

#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "shared/numbers.hpp"

namespace quorvane::test {

inline Expression sym(const char* name) { return Expression::symbol(name); }
using test_support::num;
inline Expression add(std::vector<Expression> terms) { return Expression::raw_add(std::move(terms)); }
inline Expression mul(std::vector<Expression> factors) { return Expression::raw_mul(std::move(factors)); }
inline Expression pow(Expression b, Expression e) { return Expression::raw_pow(std::move(b), std::move(e)); }
inline Expression call(const char* name, std::vector<Expression> args) {
  return Expression::function(name, std::move(args));
}
// -1 · e, the shape of a subtracted term.
inline Expression negated(Expression e) { return mul({num(-1), std::move(e)}); }
// a · b^-1, the shape of a division.
inline Expression quotient(Expression a, Expression b) { return mul({std::move(a), pow(std::move(b), num(-1))}); }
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
