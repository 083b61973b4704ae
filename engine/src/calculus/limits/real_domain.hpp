#pragma once
// Whether an expression in t leaves the real numbers for every small t > 0:
// one of its parts is a logarithm, an even root or a power with a varying
// exponent of a quantity that stays negative there, or an arcsine or
// arccosine of one that stays beyond ±1. A limit from that side is then
// outside the function's real domain.
#include <functional>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The sign a quantity keeps for small t > 0, or nothing when not shown.
using SignNear = std::function<std::optional<int>(const Expression&)>;

bool leaves_real_domain(const Expression& e, const Symbol& t, const SignNear& sign_near);

}  // namespace quorvane::calculus
