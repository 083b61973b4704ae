/*
 * Groups the four family objects by value, so they live exactly as long as the object that holds
 * them; they are public, so a caller can also query one family directly.
 */
#pragma once
#include <string_view>

#include "functions/families/chebyshev.hpp"
#include "functions/families/hermite.hpp"
#include "functions/families/laguerre.hpp"
#include "functions/families/legendre.hpp"

namespace quorvane::inline functions {

// Every orthogonal-polynomial family.
class PolynomialIntelligence {
 public:
  PropertiesMap get_all_properties() const;
  bool is_polynomial_function(std::string_view name) const;

  LegendreIntelligence legendre_family;
  HermiteIntelligence hermite_family;
  LaguerreIntelligence laguerre_family;
  ChebyshevIntelligence chebyshev_family;
};

}  // namespace quorvane::functions
