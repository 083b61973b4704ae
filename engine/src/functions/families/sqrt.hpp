#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane::inline functions {

// sqrt, as its own family (the registry holds the exponential family's
// sqrt record instead).
class SqrtIntelligence : public FamilyContainer {
 public:
  SqrtIntelligence();

 private:
  void initialize_sqrt();
};

// 2/3·(x^(3/2)): the antiderivative of sqrt in the variable.
Expression sqrt_antiderivative(const Symbol& variable);

}  // namespace quorvane::functions
