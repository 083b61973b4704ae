#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane::inline functions {

// exp and a second sqrt record (the one the registry keeps).
class ExponentialIntelligence : public FamilyContainer {
 public:
  ExponentialIntelligence();

 private:
  void initialize_exp();
  void initialize_sqrt();
};

}  // namespace quorvane::functions
