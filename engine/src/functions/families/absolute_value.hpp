#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane {

// abs.
class AbsoluteValueIntelligence : public FamilyContainer {
 public:
  AbsoluteValueIntelligence();

 private:
  void initialize_abs();
};

}  // namespace quorvane
