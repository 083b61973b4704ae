#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane::inline functions {

// The Laguerre polynomials, under "laguerre".
class LaguerreIntelligence : public FamilyContainer {
 public:
  LaguerreIntelligence();

 private:
  void initialize_laguerre_polynomials();
};

}  // namespace quorvane::functions
