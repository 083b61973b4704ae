#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane::inline functions {

// The Legendre polynomials, under "legendre_p".
class LegendreIntelligence : public FamilyContainer {
 public:
  LegendreIntelligence();

 private:
  void initialize_legendre_polynomials();
};

}  // namespace quorvane::functions
