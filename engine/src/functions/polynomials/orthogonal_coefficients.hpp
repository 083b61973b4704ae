#pragma once
#include <cstdint>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "core/symbol.hpp"

namespace quorvane::inline functions::orthogonal {

// The classical orthogonal families, each defined by its first two members
// and a three-term recurrence P(k+1) = (a_k x + b_k) P(k) + c_k P(k-1).
enum class OrthogonalFamily : std::uint8_t { Legendre, Hermite, Laguerre, ChebyshevFirst, ChebyshevSecond };

// The registry name of a family: "legendre_p", "hermite", "laguerre",
// "chebyshev_first", "chebyshev_second".
const char* family_name(OrthogonalFamily family) noexcept;

// A degree (or recurrence step) as an Integer, or a BigInteger beyond the
// signed 64-bit range.
Expression degree_expression(std::uint64_t n);

// The exact coefficients of P_n, lowest degree first (n + 1 of them), by
// the recurrence on integer vectors. Work grows with n squared times the
// size of the numbers; callers bound n.
std::vector<mpq_class> orthogonal_coefficients(OrthogonalFamily family, std::uint64_t n);

// P_n as the canonical sum of c_k * variable^k over the non-zero
// coefficients; for a variable that is not scalar, P_n in the scalar x with
// the variable substituted; the unevaluated call name(n, variable) above
// kMaxOrthogonalDegree.
Expression orthogonal_polynomial(OrthogonalFamily family, std::uint64_t n, const Symbol& variable);

}  // namespace quorvane::functions::orthogonal
