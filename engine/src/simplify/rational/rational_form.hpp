#pragma once
// Rational forms: an expression as one numerator over one denominator, and
// the combination of such quotients. Only powers with a negative Integer
// exponent and rational numbers count as denominators.
#include <span>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// numerator / denominator; the denominator Integer 1 means none.
struct RationalForm {
  Expression numerator;
  Expression denominator;
};

struct SeparatedFactors {
  std::vector<Expression> numerator;
  std::vector<Expression> denominator;
};

// b^(−k) with an Integer k > 0 goes to the denominator as b^k; every other
// factor to the numerator unchanged.
SeparatedFactors separate_rational_factors(std::span<const Expression> factors);

RationalForm to_rational_form(const Expression& e);

// n for a denominator one, 0 for a numerator zero, else n·d^(−1).
Expression create_rational_division(const Expression& numerator, const Expression& denominator);

// (A·C) / (B·D) for a = A/B and b = C/D.
Expression multiply_rationals(const Expression& a, const Expression& b);

// A/B + C/D: over B when B and D are equal, else over B·D.
Expression add_rationals(const Expression& a, const Expression& b);

}  // namespace quorvane::simplify
