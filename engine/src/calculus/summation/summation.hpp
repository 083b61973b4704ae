#pragma once
// Closed-form sums of a few recognised shapes (summands free of the index,
// powers of the index with exponents 0 to 3, the index itself, geometric
// terms r^k and r^(c·k) with an exact ratio, geometric float terms) and the
// textbook series formulas; every other sum or product comes back as an
// unevaluated call. Closed forms cost the same for any bounds, but for the
// exact power of a geometric ratio, which the canonical power bounds.
#include <cstdint>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

enum class ConvergenceResult : std::uint8_t { Converges = 0, Diverges = 1, Undetermined = 3 };

struct SummationMethods {
  // 1^k + … + n^k for an Integer k from 0 to 3, else "power_sum"(k, n).
  static Expression power_sum(const Expression& k, const Expression& n);
  // The p-series test on var^p with a Float exponent p.
  static ConvergenceResult convergence_test(const Expression& term, const Symbol& variable);
  // n/2 · (2a + (n − 1)d)
  static Expression arithmetic_series(const Expression& a, const Expression& d, const Expression& n);
  // a(1 − r^n)/(1 − r); a·n for a ratio equal to 1.
  static Expression geometric_series(const Expression& a, const Expression& r, const Expression& n);
  // a/(1 − r); a numeric ratio of magnitude 1 or more gives the unevaluated
  // "infinite_geometric_series"(a, r).
  static Expression infinite_geometric_series(const Expression& a, const Expression& r);
};

// Σ_{var=start}^{end} summand, or the unevaluated "finite_sum".
Expression finite_sum(const Expression& summand, const Symbol& variable, const Expression& start,
                      const Expression& end);
// Σ_{var=start}^{∞} summand, or the unevaluated "infinite_sum".
Expression infinite_sum(const Expression& summand, const Symbol& variable, const Expression& start);
// Always the unevaluated "finite_product" and "infinite_product".
Expression finite_product(const Expression& e, const Symbol& variable, const Expression& start,
                          const Expression& end);
Expression infinite_product(const Expression& e, const Symbol& variable, const Expression& start);

// end − start + 1, simplified.
Expression term_count(const Expression& start, const Expression& end);

}  // namespace quorvane::calculus
