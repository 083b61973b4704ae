#pragma once
// Short builders for the simplifier tests: raw nodes, numbers and symbols.
#include <string>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "shared/numbers.hpp"

namespace quorvane::testing {

inline Expression sym(const char* name) { return Expression::symbol(name); }
inline Expression msym(const char* name) { return Expression::symbol(Symbol::matrix(name)); }
using test_support::num;
inline Expression flt(double v) { return Expression::floating(v); }
inline Expression rat(std::int64_t n, std::int64_t d) { return Expression::rational(n, d); }
inline Expression big(const char* digits) { return Expression(Number::big_integer(mpz_class(digits))); }
inline Expression radd(std::vector<Expression> v) { return Expression::raw_add(std::move(v)); }
inline Expression rmul(std::vector<Expression> v) { return Expression::raw_mul(std::move(v)); }
inline Expression rpow(Expression b, Expression e) { return Expression::raw_pow(std::move(b), std::move(e)); }
inline Expression call(const char* name, std::vector<Expression> args) {
  return Expression::function(name, std::move(args));
}
inline std::string text(const Expression& e) { return e.fmt_debug(); }

}  // namespace quorvane::testing
