#pragma once
// The unevaluated series coefficients of separated solutions.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus::fourier {

// The scalar symbols prefix_1 … prefix_n, in this order; empty for n = 0.
std::vector<Expression> create_symbolic_coefficients(std::string_view prefix, std::uint64_t n);

}  // namespace quorvane::calculus::fourier
