#pragma once
// The entry of the Risch-style integrator: reciprocals and integrands that
// are not rational functions take the transcendental method; rational ones
// are left to rational-function integration.
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus::risch {

// The Elementary answer of the transcendental method, or none.
std::optional<Expression> try_risch_integration(const Expression& integrand, const Symbol& x);

}  // namespace quorvane::calculus::risch
