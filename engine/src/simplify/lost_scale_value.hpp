#pragma once
// Expressions whose value calls of exact input carry (lost_values.hpp):
// numbers and such calls joined by sums, products and whole powers, as
// exp(-745) · 10^320, exp(-370)^2 · 10^320, exp(711) · exp(-708),
// (exp(-738) + exp(-760)) · 10^338 or 10^-20 · sqrt(2). Their value is
// taken with a wide exponent (core/big_float.hpp), so that it comes back
// to a Float wherever the doubles hold it, while the exact form stands
// wherever they do not.
#include <optional>
#include <span>
#include <vector>

#include "core/big_float.hpp"
#include "core/expression.hpp"

namespace quorvane::inline simplify {

// The value of numbers and calls of exact input joined by sums, products
// and whole powers (a call of such an expression too, exp(exp(7))); none
// for any other expression, for a sum that cancels more than 60 of its
// bits, a power whose exponent is not an integer or passes 2^60, a value
// whose exponent passes 2^52, and past 64 nodes read.
std::optional<BigFloat> numeric_value(const Expression& e);

// Whether a call of exact numbers (or a call of one) stands among the
// operands of the sums and products of `e` and the bases of its powers,
// within the nodes the reader reads: a test of the nodes alone.
bool may_hold_exact_call(const Expression& e);

// Whether `e` is a sum or product of a Float and an exact number that the
// canonical constructors keep apart because their value is one the
// doubles lose (simplify/numeric_accumulator.hpp): 2.449 · 10^400.
bool numbers_kept_apart(const Expression& e);

// Where the value of a lost scale is a Float.
enum class LostScaleUse {
  // A part of a larger expression: a value that is not lost itself
  // (finite, 1e-10 or more in magnitude).
  Part,
  // A whole result: any normal double.
  Result,
};

// The Float of the value of an expression holding calls of exact input
// (numeric_value), or of numbers kept apart, where the use takes it; the
// expression itself otherwise.
Expression settle_lost_scale(Expression e, LostScaleUse use);

// Factors of a product: the numbers and the factors whose value is a lost
// scale, when there is a lost call among them and its value is no lost
// Float, become one Float in front of the others. False when nothing
// changed.
bool fold_lost_scale_factors(std::vector<Expression>& factors);

// Factors of a product holding a lost call beside Floats: where the Floats
// alone are a double that is not lost but their product with the exact
// numbers is (2.5 · 10^429 is ∞, 0.5 · 10^-400 is zero), the coefficient's
// double would drop the scale that the lost call brings back, so the
// numbers become their exact product in front of the others (a double is
// an exact rational). False when nothing changed; the total that is not
// lost is fold_lost_scale_factors' to take first.
bool exact_numbers_beside_lost_calls(std::vector<Expression>& factors);

}  // namespace quorvane::simplify
