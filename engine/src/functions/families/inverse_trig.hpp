#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane::inline functions {

// arcsin, arccos, arctan, arcsec, arccsc and arccot.
class InverseTrigIntelligence : public FamilyContainer {
 public:
  InverseTrigIntelligence();

 private:
  void initialize_inverse_trig();
};

}  // namespace quorvane::functions
