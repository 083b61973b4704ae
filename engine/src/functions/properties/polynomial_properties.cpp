/*
 * Maps each polynomial family to its fixed text; the returned views point at string literals, so
 * they stay valid for the whole run.
 */
#include "functions/properties/polynomial_properties.hpp"

namespace quorvane::inline functions {

std::string_view polynomial_family_name(PolynomialFamily family) noexcept {
  switch (family) {
    case PolynomialFamily::Legendre: return "Legendre";
    case PolynomialFamily::Hermite: return "Hermite";
    case PolynomialFamily::Laguerre: return "Laguerre";
    case PolynomialFamily::Chebyshev: return "Chebyshev";
    case PolynomialFamily::Jacobi: return "Jacobi";
    case PolynomialFamily::Gegenbauer: return "Gegenbauer";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer.
  return "Legendre";
}

}  // namespace quorvane::functions
