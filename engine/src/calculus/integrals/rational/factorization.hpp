#pragma once
// The factors of a denominator found by rational-function integration:
// linear factors with their roots and monic quadratics without rational
// roots, each with its multiplicity.
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "calculus/integrals/rational/dense_poly.hpp"
#include "core/expression.hpp"

namespace quorvane::inline calculus {

// Denominators of higher degree, or with coefficients of more bits, are
// not factored.
inline constexpr std::int64_t kMaxRationalDegree = 64;
inline constexpr std::size_t kMaxRationalCoefficientBits = 512;

// One factor of a denominator: (x - root)^multiplicity or
// (x^2 + b x + c)^multiplicity.
struct Factor {
  struct Linear {
    Expression root;
    std::int64_t multiplicity;
  };
  struct Quadratic {
    Expression b;
    Expression c;
    std::int64_t multiplicity;
  };
  std::variant<Linear, Quadratic> value;
};

namespace integrals {

// One factor of a denominator over the rationals: a monic poly of degree
// 1, or of degree 2 without rational roots, with its multiplicity.
struct ExactFactor {
  dense::QPoly poly;
  std::int64_t multiplicity;
};

// The factors of a polynomial of positive degree: square-free parts, their
// rational roots and remaining quadratics. None beyond the degree and
// coefficient bounds, when the rational-root search is refused, or when a
// square-free part keeps a factor of degree 3 or more without rational
// roots.
std::optional<std::vector<ExactFactor>> factor_polynomial(const dense::QPoly& p);

// The factors of a denominator over the rationals, taking apart the
// products and powers it is written with first (so that factors written
// separately need not be found again in their product); equal factors of
// different parts are merged. None when a part is no polynomial over the
// rationals, or has no factorization.
// The denominator is a number times the product of the factors, which are
// pairwise coprime.
std::optional<std::vector<ExactFactor>> factor_exactly(const Expression& d, const Symbol& x);

// The partial-fraction numerators of r/d over a factor f^m of d coprime to
// d/f^m: entry k-1 is the numerator over f^k, of degree below deg f. None
// when d/f^m and f share a factor.
std::optional<std::vector<dense::QPoly>> partial_fraction_numerators(const dense::QPoly& r, const dense::QPoly& d,
                                                                    const ExactFactor& f);

// The degree in x of a polynomial with coefficients free of x, read as
// written (a power of a sum counts multiplied out); none for anything else
// or beyond kMaxRationalDegree.
std::optional<std::int64_t> written_degree(const Expression& e, const Symbol& x);

// e as a polynomial in x over the rationals within the bounds above.
std::optional<dense::QPoly> read_rational_poly(const Expression& e, const Symbol& x);
Expression poly_expression(const dense::QPoly& p, const Symbol& x);

}  // namespace integrals

namespace rational {
// The factors of a denominator in x. A polynomial over the rationals is
// factored exactly (numeric content aside); otherwise products and integer
// powers are taken apart, a factor free of x contributes nothing and a
// factor linear in x, or a monic quadratic in x, with coefficients free of
// x gives its factor. Any other factor that contains x makes the whole
// factorization absent.
std::optional<std::vector<Factor>> factor_simple_denominator(const Expression& d, const Symbol& x);
}  // namespace rational

namespace helpers {
// e read as x^2 + b x + c with the x^2 coefficient exactly the Integer 1;
// terms in x other than x and x^2 land in c, other powers stop the reading.
std::optional<std::pair<Expression, Expression>> try_extract_quadratic(const Expression& e, const Symbol& x);
}  // namespace helpers

}  // namespace quorvane::calculus
