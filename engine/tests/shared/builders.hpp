#pragma once
// Builders of expressions for the tests, with one meaning in every folder:
// leaves and calls; sums, products and powers through the canonical
// constructors (add, mul, pow); and raw nodes that keep exactly the shape
// they are given (raw_add, raw_mul, raw_pow, raw_big), for the tests of the
// formatters and of the simplifier itself.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "core/number.hpp"

namespace test_support {

using quorvane::Expression;

inline Expression sym(std::string_view name) { return Expression::symbol(name); }
inline Expression matrix_sym(std::string_view name) { return Expression::symbol(quorvane::Symbol::matrix(name)); }
inline Expression num(std::int64_t v) { return Expression::integer(v); }
inline Expression flt(double v) { return Expression::floating(v); }
inline Expression rat(std::int64_t n, std::int64_t d) { return Expression::rational(n, d); }
// An integer from its decimal digits, a small integer where it fits.
inline Expression big(const char* digits) { return Expression::big_integer(mpz_class(digits)); }
inline Expression call(std::string_view name, std::vector<Expression> args) {
  return Expression::function(name, std::move(args));
}

inline Expression add(std::vector<Expression> terms) { return Expression::add(std::move(terms)); }
inline Expression mul(std::vector<Expression> factors) { return Expression::mul(std::move(factors)); }
inline Expression pow(Expression base, Expression exponent) { return Expression::pow(std::move(base), std::move(exponent)); }
inline Expression pow(Expression base, std::int64_t exponent) { return Expression::pow(std::move(base), num(exponent)); }

inline Expression raw_add(std::vector<Expression> terms) { return Expression::raw_add(std::move(terms)); }
inline Expression raw_mul(std::vector<Expression> factors) { return Expression::raw_mul(std::move(factors)); }
inline Expression raw_pow(Expression base, Expression exponent) {
  return Expression::raw_pow(std::move(base), std::move(exponent));
}
// A big-integer node even where the value fits 64 bits.
inline Expression raw_big(const char* digits) { return Expression(quorvane::Number::big_integer(mpz_class(digits))); }

}  // namespace test_support
