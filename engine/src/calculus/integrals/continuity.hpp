#pragma once
// Proof that an expression is continuous on a closed real interval of its
// variable, by interval arithmetic over pieces of the interval: every
// division, logarithm, root and circular function is shown to stay away
// from its singularities on each piece. A piece that may hold a
// singularity is halved until the pieces are too small or too many, and
// then the answer is no. Used to refuse definite integrals across poles.
#include "core/expression.hpp"

namespace quorvane::inline calculus::integrals {

// Work bounds of one proof: pieces examined, and nodes visited over all
// pieces together.
inline constexpr int kMaxContinuityPieces = 4096;
inline constexpr long kMaxContinuityNodeVisits = 4000000;

// True only when e is proved real-valued and continuous for x in [lo, hi]
// (lo <= hi, both finite). Subexpressions free of x count as finite
// constants; a function whose behaviour is not known gives false.
bool continuous_on(const Expression& e, const Symbol& x, double lo, double hi);

}  // namespace quorvane::calculus::integrals
