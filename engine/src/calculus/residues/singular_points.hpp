#pragma once
// The singular points of an expression in the finite plane, given only when
// the walk shows the list complete: a contour integral around all of them
// is then the sum of their residues. Sums, products and non-negative
// integer powers add no points; a negative integer power adds the roots of
// its base, which must be a polynomial in z whose roots are all found (or
// at least finitely many, for exact complex coefficients);
// exp, sin, cos, sinh, cosh and powers of a positive number add the
// singular points of their argument (essential singularities where it has
// a pole). Roots, logarithms, non-integer powers and every other call of z
// leave the list undecided: a branch point has no contour integral without
// a cut, and other functions may have singular points beyond those listed.
#include <optional>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The most singular points one walk collects.
inline constexpr std::size_t kMaxSingularPoints = 64;

// The point appended unless it is already listed.
void add_distinct(std::vector<Expression>& into, const Expression& point);
// The factors whose roots are the roots of e: the factors of products and
// the bases of positive integer powers, taken apart.
void collect_bases(const Expression& e, std::vector<Expression>& out);

// The singular points of an expression: listed, each once, or only known
// to be finitely many where a polynomial with exact complex coefficients
// has roots that the solvers do not give exactly.
struct SingularPoints {
  std::vector<Expression> points;
  bool all_listed = true;
};

// The singular points of e in z, or nothing when they are not shown
// finitely many and complete, would pass kMaxSingularPoints, or e is too
// large a tree to walk.
std::optional<SingularPoints> singular_points(const Expression& e, const Symbol& z);

}  // namespace quorvane::calculus
