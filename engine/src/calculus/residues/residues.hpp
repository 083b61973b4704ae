#pragma once
// Poles, residues and contour integrals. The poles of a quotient are the
// distinct exact roots of its denominator, those of a registered function
// its listed singularities. Over a polynomial denominator with exact complex
// coefficients at an exact complex point the residue is computed. Where the
// numerator and denominator are shown analytic at the point, it is formed
// as a limit scaled by the factorial and taken (from the series of the
// regular part, else by the limit engine), or left as the unevaluated
// "residue" where the order of the pole is not decided. Elsewhere the point
// is no pole shown: the residue is read from a Laurent series
// (laurent_residue.hpp) or left as the unevaluated "residue", as at a
// branch point.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline functions {
class FunctionProperties;
}  // namespace quorvane::functions

namespace quorvane::inline calculus {

// The largest pole order the residue search tries.
inline constexpr std::uint32_t kMaxPoleOrder = 100;

// The most poles whose residues one contour integral sums: each residue
// may take its own bounded work (a tenth of a second or more over a
// denominator of some hundred factors), so their count is bounded too.
inline constexpr std::size_t kMaxContourPoles = 64;

struct ResidueMethods {
  // "limit"((z − a)·N·B⁻¹, z, a), unevaluated.
  static Expression simple_pole_residue(const Expression& numerator, const Expression& denominator,
                                        const Symbol& z, const Expression& pole);
  // 1/(m − 1)! · "limit"(d^(m−1)/dz^(m−1) [(z − a)^m·N·B⁻¹], z, a); order 1
  // is the simple pole, order 0 the unevaluated "residue".
  static Expression higher_order_pole_residue(const Expression& numerator, const Expression& denominator,
                                              const Symbol& z, const Expression& pole, std::uint32_t order);
  // n! exactly.
  static Expression factorial(std::uint32_t n);
};

// The poles of e in z, each listed once; nothing when a denominator in z
// has roots that the solvers do not find.
std::optional<std::vector<Expression>> find_poles_complete(const Expression& e, const Symbol& z);
// The poles found, each once (an empty list when the roots are unknown).
std::vector<Expression> find_poles(const Expression& e, const Symbol& z);
// The residue of e at a: its value, the limit formula, or the unevaluated
// "residue"(e, z, a).
Expression residue(const Expression& e, const Symbol& z, const Expression& a);
// The integral of e around a circle enclosing all its singular points:
// 2πi times the sum of the residues of each term at its singular points
// (singular_points.hpp), or the residue at infinity where one of them is
// left unevaluated; 0 without singular points. The unevaluated
// "contour_integral"(e, z) where a term's singular points are not shown
// complete (branch points among them), number more than
// kMaxContourPoles, or their residues are not found.
Expression contour_integral(const Expression& e, const Symbol& z);

// The distinct exact roots of a denominator in z, or nothing when they are
// not all found.
std::optional<std::vector<Expression>> find_rational_poles(const Expression& denominator, const Symbol& z);
// The singularities listed in an elementary record; none for the others.
std::vector<Expression> get_singularities_from_props(const FunctionProperties& props);
// Zero as written: products with a zero factor, sums of zeros, zero
// numbers (a Float below 1e-10); nothing is simplified.
bool is_expression_zero(const Expression& e);

}  // namespace quorvane::calculus
