#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/expression.hpp"

namespace quorvane::inline core {

// Maps a call of a known function to its evaluator. The arguments are
// already evaluated or simplified by the caller. None means the caller
// keeps the call: an unknown name, a call whose argument count differs
// from what the function takes, or arguments of the wrong kind.
std::optional<Expression> evaluate_function_dispatch(std::string_view name, std::span<const Expression> args);

// A call of a circular function (sin, cos, tan, sec, csc, cot) whose one
// argument is an exact angle x + b·π, b nonzero (exact numbers and π
// joined by sums and exact multiples), as a Float reduced exactly: π
// taken as a Float first would lose the whole turns of a large b. The call
// itself, argument unchanged, at a pole and where the reduction cannot
// settle the value; none for any other call, which takes the ordinary
// evaluation.
std::optional<Expression> evaluate_exact_pi_angle(std::string_view name, std::span<const Expression> args);

// The size from which the Float of an exact angle that is not reduced
// exactly no longer serves: the Float holds the angle to a few units of
// its last place, here 2^-26 or more, which moves the value of a circular
// function in more than the last half of its bits.
inline constexpr double kMaxFloatAngle = 0x1p26;

// True for a call of a circular function whose one argument is exact (no
// Float and no symbol: numbers and constants joined by arithmetic and
// calls) and not read by evaluate_exact_pi_angle, when its numeric value
// `values` is a Float of magnitude kMaxFloatAngle or more (or not a
// number): the call then stays as it is.
bool loses_exact_angle(std::string_view name, std::span<const Expression> args, std::span<const Expression> values);

// The explicit polynomial of the given degree (a non-negative Integer or
// BigInteger within the expansion's bound) in x, evaluated at `point`.
using ExplicitPolynomial = Expression (*)(std::uint64_t degree);
std::optional<Expression> evaluate_orthogonal_polynomial(const Expression& degree, const Expression& point,
                                                         ExplicitPolynomial expansion);

}  // namespace quorvane::core
