/*
 * Writes eigenpairs down from closed formulas as symbolic expressions; no equation is solved.
 * Equal end conditions use append_whole_modes and mixed ones odd_modes, with sin for a Dirichlet
 * left end and cos for a Neumann one. Each loop pass pushes one eigenvalue and one function, which
 * keeps the two lists paired.
 */
#include "calculus/pde/eigenvalue_problem.hpp"

#include <string_view>

#include "calculus/named_call.hpp"

namespace quorvane::inline calculus::eigenvalue_problem {

namespace {

// k has to fit a signed 64-bit integer, since a larger one would change its value in the cast.
Expression integer(std::uint64_t k) { return Expression::integer(static_cast<std::int64_t>(k)); }
Expression square(const Expression& e) { return Expression::pow(e, Expression::integer(2)); }
Expression inverse(const Expression& e) { return Expression::pow(e, Expression::integer(-1)); }

// The pairs with a whole number of half waves, k = first..last:
// (kπ)²·(L²)⁻¹ and f(kπ·x·L⁻¹).
void append_whole_modes(Eigenpairs& out, std::string_view f, const Expression& position, const Expression& length,
                        std::uint64_t first, std::uint64_t last) {
  const Expression inverse_square = inverse(square(length));
  const Expression inverse_length = inverse(length);
  // Appends to what out already holds, and does nothing when first > last. For k = 2 the pair is
  // (2π)²·(L²)⁻¹ and f(2π·x·L⁻¹).
  for (std::uint64_t k = first; k <= last; ++k) {
    Expression k_pi = Expression::mul({integer(k), Expression::pi()});
    out.eigenvalues.push_back(Expression::mul({square(k_pi), inverse_square}));
    out.eigenfunctions.push_back(named_call(f, {Expression::mul({k_pi, position, inverse_length})}));
  }
}

// The pairs with an odd number of quarter waves, k = 1..n:
// ((2k−1)π)²·(4·L²)⁻¹ and f((2k−1)·π·x·(2·L)⁻¹).
Eigenpairs odd_modes(std::string_view f, const Expression& position, const Expression& length, std::uint64_t n) {
  const Expression inverse_denominator = inverse(Expression::mul({Expression::integer(4), square(length)}));
  const Expression inverse_double = inverse(Expression::mul({Expression::integer(2), length}));
  Eigenpairs out;
  out.eigenvalues.reserve(n);
  out.eigenfunctions.reserve(n);
  for (std::uint64_t k = 1; k <= n; ++k) {
    // For k = 2 this is 2·2 − 1 = 3, giving (3π)²·(4·L²)⁻¹ and f(3·π·x·(2·L)⁻¹).
    Expression odd = Expression::add({Expression::mul({Expression::integer(2), integer(k)}), Expression::integer(-1)});
    Expression odd_pi = Expression::mul({odd, Expression::pi()});
    out.eigenvalues.push_back(Expression::mul({square(odd_pi), inverse_denominator}));
    Expression argument = Expression::mul({Expression::mul({odd, Expression::pi(), position}), inverse_double});
    out.eigenfunctions.push_back(named_call(f, {std::move(argument)}));
  }
  return out;
}

}  // namespace

// Starts at k = 1 because k = 0 would give sin(0), the zero function, which is no eigenfunction.
Eigenpairs solve_dirichlet_dirichlet(const Expression& position, const Expression& length, std::uint64_t n) {
  Eigenpairs out;
  out.eigenvalues.reserve(n);
  out.eigenfunctions.reserve(n);
  append_whole_modes(out, "sin", position, length, 1, n);
  return out;
}

// At x = L the argument is an odd multiple of π/2, where the slope of sin is zero as the Neumann
// end demands.
Eigenpairs solve_dirichlet_neumann(const Expression& position, const Expression& length, std::uint64_t n) {
  return odd_modes("sin", position, length, n);
}

Eigenpairs solve_neumann_dirichlet(const Expression& position, const Expression& length, std::uint64_t n) {
  return odd_modes("cos", position, length, n);
}

Eigenpairs solve_neumann_neumann(const Expression& position, const Expression& length, std::uint64_t n) {
  Eigenpairs out;
  // The constant 1 has zero slope at both ends and belongs to λ = 0; it is added even for n = 0.
  out.eigenvalues.push_back(Expression::integer(0));
  out.eigenfunctions.push_back(Expression::integer(1));
  // The test keeps n − 1 from wrapping to a huge count when n is 0. For n = 3 the modes k = 1 and
  // 2 follow the constant.
  if (n > 1) append_whole_modes(out, "cos", position, length, 1, n - 1);
  return out;
}

}  // namespace quorvane::calculus::eigenvalue_problem
