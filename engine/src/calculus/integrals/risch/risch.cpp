#include "calculus/integrals/risch/risch.hpp"

#include "calculus/integrals/risch/helpers.hpp"
#include "calculus/integrals/risch/hermite.hpp"
#include "calculus/integrals/risch/rde.hpp"

namespace quorvane::inline calculus::risch {

std::optional<Expression> try_risch_integration(const Expression& integrand, const Symbol& x) {
  auto q = helpers::extract_division(integrand);
  const bool reciprocal = q && q->first.is_integer(1);
  if (!reciprocal && hermite::is_rational_function(integrand)) return std::nullopt;
  RischResult r = rde::integrate_transcendental(integrand, x);
  if (auto* e = std::get_if<RischResult::Elementary>(&r.value)) return std::move(e->antiderivative);
  return std::nullopt;
}

}  // namespace quorvane::calculus::risch
