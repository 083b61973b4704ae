#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane::inline functions {

// ln (natural) and log (base 10).
class LogarithmicIntelligence : public FamilyContainer {
 public:
  LogarithmicIntelligence();

 private:
  void initialize_ln();
  void initialize_log();
};

}  // namespace quorvane::functions
