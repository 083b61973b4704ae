/*
 * Accepts orders 2 to 5 inclusive, testing the signed value before the cast so no negative order
 * wraps.
 */
#include "calculus/integrals/numerical.hpp"

namespace quorvane::inline calculus {

Result<GaussianQuadrature, QuadratureOrderError> GaussianQuadrature::create(std::int64_t order) {
  if (order < 2 || order > 5) return QuadratureOrderError{};
  return GaussianQuadrature{static_cast<std::uint64_t>(order)};
}

}  // namespace quorvane::calculus
