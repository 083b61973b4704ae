#pragma once
// Values of functions of exact numbers. A function of exact numbers whose
// Float is infinite, NaN, zero or below 1e-10 in magnitude (subnormals
// included) does not stand for its value: past the doubles the Float has
// lost the scale, and below 1e-10 the canonical sum and product would count
// it as zero although the value is not. Such a call stays exact, and its
// value is carried instead by a BigFloat of MPFR (core/big_float.hpp), whose
// exponent is far wider than a double's, so that the products, quotients,
// powers and sums that bring it back within the doubles still give their
// Floats. The Float of a call that the doubles hold is its correctly
// rounded value.
#include <optional>
#include <span>
#include <string_view>

#include "core/big_float.hpp"
#include "core/expression.hpp"
#include "core/scoped_thread_flag.hpp"

namespace quorvane::inline simplify {

// A Float that is lost: infinite, NaN, or below 1e-10 in magnitude (zero
// and the subnormals included), the size under which a Float counts as
// zero.
bool is_lost_float(double v) noexcept;

// Whether `value`, the dispatch's value of a call with these arguments,
// is a lost Float of exact arguments (no Float anywhere in them).
bool is_lost_call_value(const Expression& value, std::span<const Expression> args);

// Whether `e` is a call of exact number arguments.
bool is_exact_number_call(const Expression& e);

// Whether the arguments are exact input: no Float, symbol or other unknown
// anywhere in them (numbers, constants and calls joined by arithmetic).
bool exact_constant_arguments(std::span<const Expression> args);

// f(a) by MPFR for the one-argument functions it knows (exp, ln, log,
// sqrt, the circular and hyperbolic functions and their inverses, erf,
// erfc), to BigFloat::kWorkingBits; none for any other name and where the
// value is not a finite nonzero real.
std::optional<BigFloat> function_value(std::string_view name, const BigFloat& a);

// The value of a call of exact number arguments with a wide exponent: the
// function's MPFR value, otherwise the dispatch's Float where it is a
// normal double. None for every other call.
std::optional<BigFloat> exact_call_value(const Expression& call);

// The correctly rounded Float of a one-argument call of an exact number
// whose MPFR value is finite and nonzero; none otherwise.
std::optional<Expression> correctly_rounded_call(std::string_view name, std::span<const Expression> args);

// A number with a wide exponent: exact numbers to BigFloat::kWorkingBits,
// a finite Float as it is; none for an infinite or NaN Float, a rational
// with a zero denominator and any other node.
std::optional<BigFloat> wide_number(const Expression& number);

// While one lives on a thread, calls of exact input stay calls in the
// simplifier instead of becoming Floats: the exact form of a sum, product
// or power whose value the doubles lose. The memo of simplification is not
// used meanwhile, so that neither form answers for the other.
class ExactCallsKept : ScopedThreadFlag {
 public:
  ExactCallsKept() noexcept;
};

bool exact_calls_kept() noexcept;

}  // namespace quorvane::simplify
