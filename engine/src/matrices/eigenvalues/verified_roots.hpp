#pragma once
// The roots of a squarefree integer polynomial to the precision of doubles,
// each one proven: Aberth–Ehrlich iterations in multi-precision complex
// arithmetic find approximations z₁ … z_d, and the Gerschgorin inclusion of
// the Weierstrass corrections Wᵢ = p(zᵢ) / (lc · Π_{j≠i} (zᵢ − zⱼ)) shows
// that each disk |z − zᵢ| ≤ d·|Wᵢ| holds exactly one root once the disks are
// disjoint. A disk centred on the real axis holds a real root (its mirror
// image is itself), a disk that does not meet the axis a non-real one.
// Where double roots of the coefficients would lose digits to cancellation
// or to close roots, the working precision grows until the disks are small
// enough, and gives up at a fixed bound.
#include <complex>
#include <optional>
#include <vector>

#include <gmpxx.h>

namespace quorvane::inline matrices {

// Every disk radius is at most this fraction of the largest root magnitude.
inline constexpr int kRootRadiusBits = 56;

// The d roots of p (constant first, degree d ≥ 1, no repeated factor, a
// nonzero constant term), the real ones with a zero imaginary component,
// each within 2^-kRootRadiusBits of the largest root magnitude before
// rounding to doubles. None when the
// proof fails at the highest working precision or a root leaves the range
// of doubles.
std::optional<std::vector<std::complex<double>>> verified_roots(const std::vector<mpz_class>& p);

}  // namespace quorvane::matrices
