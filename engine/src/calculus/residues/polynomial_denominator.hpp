#pragma once
// Residues of c·N(z)/D(z) where D is a polynomial with exact complex
// coefficients and the point an exact complex number: the order of the
// pole is the multiplicity of the root, decided exactly, and the residue is
// the coefficient of t^(m−1) in N(a + t)/Q(a + t) for D = (z − a)^m·Q.
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The residue, exact for a polynomial N and in terms of the values of N
// and its derivatives at a for another N analytic at a; nothing for any
// other shape, or a point or denominator that the exact reading does not
// take.
std::optional<Expression> residue_over_polynomial(const Expression& e, const Symbol& z, const Expression& a);

}  // namespace quorvane::calculus
