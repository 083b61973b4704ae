#pragma once
// The eigenpairs of −X″ = λ·X on an interval of length L with Dirichlet or
// Neumann ends. `position` is the distance from the left end: the variable
// itself on [0, L], or x − a on [a, a + L].
#include <cstdint>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus::eigenvalue_problem {

// Pair i of the two lists belongs together.
struct Eigenpairs {
  std::vector<Expression> eigenvalues;
  std::vector<Expression> eigenfunctions;
  bool operator==(const Eigenpairs&) const = default;
};

// (kπ/L)², sin(kπ·x/L), k = 1..n.
Eigenpairs solve_dirichlet_dirichlet(const Expression& position, const Expression& length, std::uint64_t n);
// ((2k−1)π)²/(4L²), sin((2k−1)π·x/(2L)), k = 1..n.
Eigenpairs solve_dirichlet_neumann(const Expression& position, const Expression& length, std::uint64_t n);
// ((2k−1)π)²/(4L²), cos((2k−1)π·x/(2L)), k = 1..n.
Eigenpairs solve_neumann_dirichlet(const Expression& position, const Expression& length, std::uint64_t n);
// (0, 1), then (kπ/L)², cos(kπ·x/L) for k = 1..n−1: at least the one pair.
Eigenpairs solve_neumann_neumann(const Expression& position, const Expression& length, std::uint64_t n);

}  // namespace quorvane::calculus::eigenvalue_problem
