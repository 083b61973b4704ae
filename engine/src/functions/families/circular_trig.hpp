#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane::inline functions {

// sin, cos, tan, cot, sec and csc.
class CircularTrigIntelligence : public FamilyContainer {
 public:
  CircularTrigIntelligence();

 private:
  void initialize_sin_cos();
  void initialize_tan_cot();
  void initialize_sec_csc();
};

}  // namespace quorvane::functions
