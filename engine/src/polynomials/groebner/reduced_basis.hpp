#pragma once
// The reduced Gröbner basis over the rationals by Buchberger's algorithm
// with the normal strategy: the pending pair of smallest lcm goes first;
// Gebauer and Möller's update drops the pairs that the product and chain
// criteria settle and retires the elements whose leading monomial a newer
// one divides; every S-polynomial is reduced fully. The sugar strategy is
// not used: on inhomogeneous systems whose degree drops it lets the
// coefficients grow past every bound. Every step is exact, so the result is a Gröbner basis
// of the ideal by Buchberger's criterion, and each element lies in the
// ideal by construction.
#include <span>
#include <vector>

#include "polynomials/groebner/scaled_kernel.hpp"

namespace quorvane::inline polynomials::groebner {

// The reduced Gröbner basis of the ideal of `generators` (nonempty ones,
// in the kernel's layout): monic (scale 1 / leading coefficient), sorted by
// descending leading monomial; empty for the zero ideal. The kernel's work
// bound holds throughout.
std::vector<ScaledPolynomial> reduced_basis(Kernel& kernel, std::span<const ScaledPolynomial> generators);

// The same for sparse polynomials (all with the same num_vars), within the
// kernel's bounds.
Result<std::vector<SparsePolynomial>, KernelFailure> reduced_groebner_basis(
    std::span<const SparsePolynomial> generators, MonomialOrder order);

}  // namespace quorvane::polynomials::groebner
