#pragma once
#include "functions/families/family_container.hpp"

namespace quorvane::inline functions {

// The Chebyshev polynomials of the first kind (chebyshev_first, T_n) and of
// the second kind (chebyshev_second, U_n).
class ChebyshevIntelligence : public FamilyContainer {
 public:
  ChebyshevIntelligence();

 private:
  void initialize_chebyshev_polynomials();
};

}  // namespace quorvane::functions
