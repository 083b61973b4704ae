#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane::inline functions {

// sinh, cosh, tanh, sech, csch, coth, asinh, acosh and atanh.
class HyperbolicIntelligence : public FamilyContainer {
 public:
  HyperbolicIntelligence();

 private:
  void initialize_sinh_cosh();
  void initialize_tanh();
  void initialize_extended();
  void initialize_inverse();
};

}  // namespace quorvane::functions
