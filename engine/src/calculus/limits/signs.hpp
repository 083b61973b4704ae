#pragma once
// Signs that decide whether a limit is +∞ or −∞, and the polynomial
// reading of an expression by its leading term.
#include <cstdint>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// −1, 0 or 1 for a value that evaluates to a real number or to ±∞ (also
// the product −1·Infinity); nothing otherwise.
std::optional<int> numeric_sign(const Expression& value);
// Infinity, NegativeInfinity, or a number times Infinity.
bool is_signed_infinity(const Expression& value);
// Infinity for a positive sign, the canonical product −1·Infinity else.
Expression signed_infinity(int sign);
// Holds no unevaluated "limit", no undefined() and no Undefined constant.
bool is_decided(const Expression& value);

// The polynomial reading of e in x with numeric coefficients: its degree
// and leading coefficient.
struct LeadingTerm {
  std::int64_t degree;
  Expression coefficient;
};
std::optional<LeadingTerm> leading_term(const Expression& e, const Symbol& x);

}  // namespace quorvane::calculus
