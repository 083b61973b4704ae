#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane::inline functions {

// The Hermite polynomials, under "hermite".
class HermiteIntelligence : public FamilyContainer {
 public:
  HermiteIntelligence();

 private:
  void initialize_hermite_polynomials();
};

}  // namespace quorvane::functions
