#pragma once
// The polynomial tests of the integrators (strategy::is_polynomial lives
// with the dispatcher).
#include <cstdint>

#include "calculus/integrals/strategy.hpp"
#include "core/expression.hpp"

namespace quorvane::inline calculus {

namespace helpers {
// Numbers and symbols; sums and products of passing parts; x^k and p^k
// with k a machine Integer of at least 0; any power of another symbol.
bool is_polynomial(const Expression& e, const Symbol& x);
// x 1, other symbols 0, sums the largest term degree, products the sum,
// x^k k, every other node 0.
std::int64_t polynomial_degree(const Expression& e, const Symbol& x);
}  // namespace helpers

}  // namespace quorvane::calculus
