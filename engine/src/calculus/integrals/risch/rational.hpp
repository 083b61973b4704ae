#pragma once
// The rational part of the Risch-style integrator: n/d as a record of a
// polynomial part, logarithmic terms c·ln|q| and an integrand left
// unintegrated, and the expression that such a record stands for.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

struct RationalIntegral {
  Expression polynomial_part;
  // (c, q) for c·ln|q|.
  std::vector<std::pair<Expression, Expression>> logarithmic_terms;
  std::optional<Expression> remaining_integrand;
  // The variable of integration, which the assembled expression names in
  // its unevaluated integral; not part of equality.
  Symbol variable = Symbol::scalar("x");

  bool operator==(const RationalIntegral& other) const {
    return polynomial_part == other.polynomial_part && logarithmic_terms == other.logarithmic_terms &&
           remaining_integrand == other.remaining_integrand;
  }
  RationalIntegral clone() const { return *this; }
};

namespace risch::rational {

// Parts without rational roots of higher degree than this get no
// Rothstein–Trager terms; they stay in the remaining integrand.
inline constexpr std::int64_t kMaxRothsteinTragerDegree = 8;

// ∫n/d dx. Over the rationals: the antiderivative of the quotient, the
// logarithmic terms with rational coefficients (c·ln|d| when d is
// square-free and the remainder is c·d', else the terms of each
// square-free part: residues at rational roots, c·ln|Q| for quadratics,
// Rothstein–Trager for the rest), and the rest of the remainder over d,
// exactly, as the remaining integrand. Otherwise one division step and c·ln|d|, or n/d
// left whole. A zero d gives the polynomial part Undefined.
RationalIntegral integrate_rational(const Expression& n, const Expression& d, const Symbol& x);

// The polynomial part, the terms c·ln(abs(q)) and "integrate"(rest, x) for
// the record's variable x, summed.
Expression assemble_integral(const RationalIntegral& ri);

// Term by term: c·x, x^2/2, x^k as x^(k+1)/(k+1) (ln|x| for k = -1), a
// product with one factor in x; anything else the unevaluated integral.
Expression integrate_polynomial(const Expression& p, const Symbol& x);

// The exact quotient a/b when b divides a, else a·b^-1; Undefined for a
// zero b.
Expression divide_polynomials(const Expression& a, const Expression& b, const Symbol& x);

// The single pair (c, d) when d is square-free and n = c·d' with c free of
// x; no pair otherwise.
std::vector<std::pair<Expression, Expression>> extract_logarithmic_terms(const Expression& n, const Expression& d,
                                                                         const Symbol& x);

}  // namespace risch::rational

}  // namespace quorvane::calculus
