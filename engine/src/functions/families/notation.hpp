/*
 * Thin inline wrappers over the Expression factories, meant to be pulled in with a using directive
 * so that tables read like formulas. Arguments are taken by value and moved on, so a caller can
 * pass a temporary cheaply or keep its own copy.
 */
#pragma once
// Short names for the expressions the family tables are written in. Sums,
// products and powers go through the canonical constructors; calls are raw.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/expression.hpp"
#include "functions/properties/special_value.hpp"

namespace quorvane::inline functions::notation {

inline Expression num(std::int64_t value) { return Expression::integer(value); }
// Keeps fractions exact, with the sign in the numerator by convention here: frac(-1, 2) is minus
// one half.
inline Expression frac(std::int64_t numerator, std::int64_t denominator) {
  return Expression::rational(numerator, denominator);
}
inline Expression sym(std::string_view name) { return Expression::symbol(Symbol::scalar(name)); }
inline Expression pi() { return Expression::pi(); }
// The symbol named "∞" (not the constant Infinity).
inline Expression infinity_symbol() { return sym("∞"); }

// Fills the vector with push_back because a braced list would copy the argument instead of moving
// it.
inline Expression call(std::string_view name, Expression argument) {
  std::vector<Expression> args;
  args.push_back(std::move(argument));
  return Expression::function(name, std::move(args));
}
// Chosen when the arguments are written as a braced list, as in call("f", {n, x}), which keeps
// their order.
inline Expression call(std::string_view name, std::vector<Expression> args) {
  return Expression::function(name, std::move(args));
}

inline Expression product(Expression a, Expression b) { return Expression::mul(std::move(a), std::move(b)); }
// Passes the three factors to one mul call instead of nesting two products.
inline Expression product(Expression a, Expression b, Expression c) {
  return Expression::mul(std::vector<Expression>{std::move(a), std::move(b), std::move(c)});
}
inline Expression sum(Expression a, Expression b) { return Expression::add(std::move(a), std::move(b)); }
inline Expression power(Expression base, Expression exponent) {
  return Expression::pow(std::move(base), std::move(exponent));
}
// Lets tables write power(u, 2) with a plain integer, which becomes an integer expression first.
inline Expression power(Expression base, std::int64_t exponent) { return power(std::move(base), num(exponent)); }
inline Expression reciprocal(Expression base) { return power(std::move(base), -1); }
// -1·a as one canonical product.
inline Expression negated(Expression a) { return product(num(-1), std::move(a)); }

inline SpecialValue value(std::string input, Expression output, std::string latex) {
  return SpecialValue{std::move(input), std::move(output), std::move(latex)};
}

}  // namespace quorvane::functions::notation
