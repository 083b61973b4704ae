/*
 * Gathers the records of the Legendre, Hermite, Laguerre and Chebyshev families into one map, and
 * answers a name lookup by asking the four in turn, stopping at the first that has the name.
 */
#include "functions/families/polynomial.hpp"

namespace quorvane::inline functions {

PropertiesMap PolynomialIntelligence::get_all_properties() const {
  PropertiesMap all;
  all.reserve(112);
  merge_properties(all, legendre_family.properties());
  merge_properties(all, hermite_family.properties());
  merge_properties(all, laguerre_family.properties());
  merge_properties(all, chebyshev_family.properties());
  return all;
}

bool PolynomialIntelligence::is_polynomial_function(std::string_view name) const {
  return legendre_family.has_function(name) || hermite_family.has_function(name) ||
         laguerre_family.has_function(name) || chebyshev_family.has_function(name);
}

}  // namespace quorvane::functions
