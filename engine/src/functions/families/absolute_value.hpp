/*
 * Declares the container for abs, which its constructor fills, so no separate setup call is
 * needed.
 */
#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane::inline functions {

// abs.
class AbsoluteValueIntelligence : public FamilyContainer {
 public:
  AbsoluteValueIntelligence();

 private:
  void initialize_abs();
};

}  // namespace quorvane::functions
