#pragma once
// Sums and products in which a Float made from exact input (a call of exact
// numbers inside a product or sum becomes its Float) meets other numbers.
// The doubles may lose the value of the whole although the user wrote no
// float: sqrt(2) · 10^-20 would count as zero, sqrt(2) · 10^400 would be
// infinite. Such a sum or product is decided by its whole value instead,
// worked out with a wide exponent: where that value is one the doubles
// hold, it is its Float; otherwise the exact form stands, with the calls
// kept (simplify/lost_values.hpp).
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "core/expression.hpp"

namespace quorvane::inline simplify {

// Whether a simplified sum or product came out as a value the doubles
// lost: a zero, an infinite or NaN Float or one below 1e-10, or a
// coefficient or total that is an infinite or NaN Float.
bool holds_lost_number(const Expression& result);

// Whether a number-valued tree (numbers, calls, sums, products, whole
// powers) has a value that the doubles lose, although it is not zero.
bool lost_value(const Expression& e);

// The result of `compute` run while the calls of exact input stay calls:
// its Float where its value is one the doubles hold (finite and 1e-10 or
// more in magnitude), the exact form otherwise.
Expression settle_exact_form(const std::function<Expression()>& compute);

// The value that an evaluation gives a sum, product or power `e` of exact
// input whose `result`, worked out in doubles, holds a lost number or has
// a value the doubles lose: the Float of the whole value where it is one
// the doubles hold, otherwise the exact form of `e`. Any other result as
// it is.
Expression decided_evaluation(const Expression& e, Expression result);

// The Float of a one-argument call whose argument is a Float and an exact
// number kept apart (sqrt(2.5 · 10^400)), worked out whole, where it is a
// value the doubles hold; none otherwise.
std::optional<Expression> kept_apart_call_value(std::string_view name, std::span<const Expression> args);

// Whether a call of these arguments as written, exact input, keeps its
// call where its arguments worked out give a lost Float (exp of exp(7)).
bool keeps_lost_call(std::span<const Expression> written_args, const Expression& value);

}  // namespace quorvane::simplify
