#include "core/gcd.hpp"

#include <algorithm>
#include <limits>

#include "core/whole_numbers.hpp"
#include "polynomials/big_poly.hpp"
#include "polynomials/exact_floats.hpp"
#include "polynomials/heuristic_gcd.hpp"
#include "polynomials/primitive_parts.hpp"
#include "polynomials/coefficient_ops.hpp"
#include "polynomials/modular_gcd.hpp"
#include "polynomials/poly_division.hpp"
#include "polynomials/sparse_polynomial/canonical_expression.hpp"
#include "polynomials/sparse_polynomial/conversion.hpp"
#include "polynomials/sparse_polynomial/multivariate_gcd.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/expand/univariate_terms.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline core {

namespace {

Expression absolute_value(const Expression& n) {
  if (n.number().sign() >= 0) return n;
  if (n.is_float()) return Expression::floating(-n.float_value());
  const mpq_class v = -n.number().to_mpq();
  return v.get_den() == 1 ? Expression::big_integer(v.get_num()) : Expression::big_rational(v);
}

GcdRefusal coefficient_refusal() {
  return GcdRefusal{"coefficients above " + std::to_string(kMaxGcdCoefficientBits) + " bits"};
}

// The symbol of an integer polynomial as its terms are written: e itself,
// a base, a term of a sum or a factor of a term; none when there is none
// at that depth, where a polynomial in 64-bit words would show it.
std::optional<Symbol> written_variable(const Expression& e) {
  const auto of_factor = [](const Expression& f) -> std::optional<Symbol> {
    if (f.is_symbol()) return f.symbol();
    if (f.is_pow() && f.base().is_symbol()) return f.base().symbol();
    return std::nullopt;
  };
  const auto of_term = [&](const Expression& t) -> std::optional<Symbol> {
    if (!t.is_mul()) return of_factor(t);
    for (const Expression& f : t.operands())
      if (auto s = of_factor(f)) return s;
    return std::nullopt;
  };
  if (!e.is_add()) return of_term(e);
  for (const Expression& t : e.operands())
    if (auto s = of_term(t)) return s;
  return std::nullopt;
}

// The primitive gcd of integer polynomials past the degree of the
// remainder sequences: the heuristic gcd, then the modular gcd within its
// work; where neither settles, that degree is the bound that refused the
// work.
Result<Expression, GcdRefusal> high_degree_gcd(const BigIntPoly& a, const BigIntPoly& b, const Symbol& x) {
  auto pa = bounded_primitive_part(a.coeffs);
  auto pb = pa ? bounded_primitive_part(b.coeffs) : std::nullopt;
  if (!pb) return coefficient_refusal();
  if (auto g = heuristic_gcd(*pa, *pb)) return BigIntPoly{std::move(*g)}.to_expression(x);
  if (auto g = bounded_modular_gcd(*pa, *pb)) return BigIntPoly{std::move(*g)}.to_expression(x);
  return GcdRefusal{"degree above " + std::to_string(kMaxDensePolyDegree)};
}

// a / d for integer polynomials as written past the degree of the general
// reading, up to that of the dense gcd, by long division over the whole
// numbers (within its work bound); none when they do not read so, the
// degrees are within the general reading's, or d does not divide a there.
std::optional<Expression> high_degree_quotient(const Expression& a, const Expression& d) {
  std::optional<Symbol> x = written_variable(a);
  if (!x) x = written_variable(d);
  if (!x) return std::nullopt;
  auto pa = big_int_poly_to_degree(a, *x, kMaxDenseGcdDegree);
  auto pd = pa ? big_int_poly_to_degree(d, *x, kMaxDenseGcdDegree) : std::nullopt;
  if (!pd || pd->is_zero() || std::max(pa->degree(), pd->degree()) <= kMaxDensePolyDegree) return std::nullopt;
  auto qr = div_rem(*pa, *pd);
  if (!qr || !qr.value().second.is_zero()) return std::nullopt;
  return qr.value().first.to_expression(*x);
}

// The exponent k of a monomial c·x^k with a whole c other than 0, read at
// once as the terms of a canonical sum stand. A monomial shares with any
// polynomial only the power of x both hold, so neither is read densely:
// factoring the common part out of a long sum takes one such gcd a term.
std::optional<std::uint32_t> monomial_exponent(const Expression& e, const Symbol& x) {
  UnivariateMonomial m;
  if (!read_univariate_monomial(e, x, m) || (m.coefficient && is_zero(*m.coefficient))) return std::nullopt;
  if (m.exponent > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(m.exponent);
}

template <class C>
std::uint32_t lowest_exponent(const Poly<C>& p) {
  std::uint32_t k = 0;
  while (p.coeffs[k] == 0) ++k;
  return k;
}

Expression power_of(const Symbol& x, std::uint32_t k) {
  UnivariateTerms terms;
  terms.emplace_back(k, mpz_class(1));
  return univariate_tree(x, terms);
}

// The gcd when an operand is a monomial c·x^k (exponents ka, kb): the
// power of x both hold; none when neither is one.
template <class C>
std::optional<Expression> monomial_gcd(std::optional<std::uint32_t> ka, std::optional<std::uint32_t> kb,
                                       const Poly<C>& a, const Poly<C>& b, const Symbol& x) {
  if (ka) return power_of(x, std::min(*ka, lowest_exponent(b)));
  if (kb) return power_of(x, std::min(*kb, lowest_exponent(a)));
  return std::nullopt;
}

// The primitive gcd of non-zero integer polynomials in machine words,
// where the word kernels settle it: the gcd of values at a power of two
// from a few dozen coefficients or past the remainder sequences' degree,
// the modular kernel below.
std::optional<IntPoly> word_gcd(const IntPoly& a, const IntPoly& b) {
  if (std::min(a.degree(), b.degree()) >= kHeuristicGcdDegree ||
      std::max(a.degree(), b.degree()) > kMaxDensePolyDegree) {
    if (auto g = heuristic_gcd(a.coeffs, b.coeffs)) return IntPoly{std::move(*g)};
    return std::nullopt;
  }
  return modular_gcd(a, b);
}

// The primitive gcd of non-zero integer polynomials of any coefficients.
Result<Expression, GcdRefusal> dense_integer_gcd(const BigIntPoly& a, const BigIntPoly& b, const Symbol& x) {
  if (std::max(a.degree(), b.degree()) > kMaxDensePolyDegree) return high_degree_gcd(a, b, x);
  auto g = poly_gcd(a, b);
  if (!g) return coefficient_refusal();
  return g.value().to_expression(x);
}

// The primitive gcd of two polynomials that read as integer polynomials in
// x as written (coefficients of any size); none when either does not read
// so or is zero (the general path then multiplies them out). Where every
// coefficient fits a machine word, the operands are read and their gcd
// taken in words, without a whole number made for each coefficient.
std::optional<Result<Expression, GcdRefusal>> integer_polynomial_gcd(const Expression& a, const Expression& b,
                                                                     const Symbol& x) {
  const auto ka = monomial_exponent(a, x), kb = monomial_exponent(b, x);
  if (ka && kb) return power_of(x, std::min(*ka, *kb));
  auto wa = int_poly_to_degree(a, x, kMaxDenseGcdDegree);
  auto wb = wa ? int_poly_to_degree(b, x, kMaxDenseGcdDegree) : std::nullopt;
  if (wa && wb) {
    if (wa->is_zero() || wb->is_zero()) return std::nullopt;
    if (auto g = monomial_gcd(ka, kb, *wa, *wb, x)) return std::move(*g);
    if (auto g = word_gcd(*wa, *wb)) return g->to_expression(x);
    return dense_integer_gcd(to_big_int_poly(*wa), to_big_int_poly(*wb), x);
  }
  auto pa = big_int_poly_to_degree(a, x, kMaxDenseGcdDegree);
  auto pb = pa ? big_int_poly_to_degree(b, x, kMaxDenseGcdDegree) : std::nullopt;
  if (!pa || !pb || pa->is_zero() || pb->is_zero()) return std::nullopt;
  if (auto g = monomial_gcd(ka, kb, *pa, *pb, x)) return std::move(*g);
  return dense_integer_gcd(*pa, *pb, x);
}

struct PolynomialPair {
  Symbol x;
  BigRationalCoeffs a, b;
};

// Both operands as polynomials in their one common variable (any symbol
// when they have none).
Result<PolynomialPair, GcdRefusal> read_pair(const Expression& a, const Expression& b) {
  const std::vector<Symbol> variables = common_variables(a, b);
  if (variables.size() > 1) return GcdRefusal{};
  const Symbol x = variables.empty() ? Symbol("x") : variables[0];
  BigPolyRead ra = read_big_poly(a, x);
  BigPolyRead rb = read_big_poly(b, x);
  for (const BigPolyRead* r : {&ra, &rb}) {
    if (r->status == BigPolyRead::Status::NotPolynomial) return GcdRefusal{};
  }
  for (const BigPolyRead* r : {&ra, &rb}) {
    if (r->status == BigPolyRead::Status::OverBound) return GcdRefusal{r->bound};
  }
  return PolynomialPair{x, std::move(ra.coeffs), std::move(rb.coeffs)};
}

// e over the variables, multiplied out when it is written with products or
// powers of sums; none when it is not a polynomial in them.
std::optional<FlatPolynomial> read_expanded(const Expression& e, std::span<const Symbol> variables) {
  auto p = sparse_from_expression(e, variables);
  if (!p) p = sparse_from_expression(expand(e), variables);
  if (!p) return std::nullopt;
  return FlatPolynomial::from_sparse(*p);
}

// Both operands as polynomials in the variables, multiplied out first when
// they are written with products or powers of sums.
Result<FlatPolynomialPair, GcdRefusal> read_expanded_pair(const Expression& a, const Expression& b,
                                                          const std::vector<Symbol>& variables) {
  if (variables.size() > kMaxSparseVariables)
    return GcdRefusal{"more than " + std::to_string(kMaxSparseVariables) + " variables"};
  auto pa = read_expanded(a, variables);
  auto pb = pa ? read_expanded(b, variables) : std::nullopt;
  if (!pa || !pb) return GcdRefusal{};
  return FlatPolynomialPair{variables, std::move(*pa), std::move(*pb)};
}

// The variables of both: those the flat reading found, or else those of
// any other form.
std::vector<Symbol> variables_of(const std::optional<FlatPolynomialPair>& flat, const Expression& a,
                                 const Expression& b) {
  return flat ? flat->variables : common_variables(a, b);
}

Result<Expression, GcdRefusal> multivariate(const FlatPolynomialPair& pair) {
  auto g = multivariate_gcd(pair.a, pair.b);
  if (!g) return GcdRefusal{std::move(g).error().bound};
  return canonical_expression(g.value(), pair.variables);
}

std::optional<Expression> multivariate_quotient(const FlatPolynomialPair& pair) {
  auto q = multivariate_exact_quotient(pair.a, pair.b);
  if (!q) return std::nullopt;
  return canonical_expression(*q, pair.variables);
}

}  // namespace

std::vector<Symbol> common_variables(const Expression& a, const Expression& b) {
  std::vector<Symbol> out = a.find_variables();
  for (const Symbol& s : b.find_variables())
    if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  std::sort(out.begin(), out.end(), symbol_order);
  return out;
}

std::optional<Result<Expression, GcdRefusal>> written_integer_gcd(const Expression& a, const Expression& b) {
  if (a == b) return std::nullopt;
  std::optional<Symbol> x = written_variable(a);
  if (!x) x = written_variable(b);
  if (!x) return std::nullopt;
  return integer_polynomial_gcd(a, b, *x);
}

Result<Expression, GcdRefusal> checked_gcd(const Expression& a, const Expression& b) {
  if (a.is_number() && b.is_number()) {
    // Exact: the gcd of -2^63 and itself is 2^63, and whole numbers of any
    // size have a gcd like any other integers.
    if (auto g = whole_number_gcd(a, b)) return std::move(*g);
    // A gcd of numbers is non-negative: gcd(-1/2, 0) is 1/2.
    if (a == b || is_zero(b)) return absolute_value(a);
    if (is_zero(a)) return absolute_value(b);
    return Expression::integer(1);
  }
  if (a == b) return a;
  // Integer polynomials in the variable their terms show, read once each
  // and known not zero once read.
  if (auto g = written_integer_gcd(a, b)) return std::move(*g);
  if (is_zero(a)) return b;
  if (is_zero(b)) return a;
  // Floats are read as the exact rationals they are: x^2 - 1.0 and x - 1.0
  // share x - 1.
  const auto exact_a = exact_floats(a), exact_b = exact_floats(b);
  if (exact_a || exact_b) return checked_gcd(exact_a.value_or(a), exact_b.value_or(b));
  // Expanded polynomials, the common case, are read straight from their
  // terms, finding their variables on the way.
  const auto flat = read_flat_pair(a, b);
  if (flat && flat->variables.size() > 1) return multivariate(*flat);
  const std::vector<Symbol> variables = variables_of(flat, a, b);
  if (variables.size() == 1) {
    if (auto g = integer_polynomial_gcd(a, b, variables[0])) return std::move(*g);
  }
  if (variables.size() > 1) {
    auto pair = read_expanded_pair(a, b, variables);
    if (!pair) return std::move(pair).error();
    return multivariate(pair.value());
  }
  auto pair = read_pair(a, b);
  if (!pair) return std::move(pair).error();
  const PolynomialPair& p = pair.value();
  if (p.a.empty()) return b;
  if (p.b.empty()) return a;
  // The gcd of the primitive parts: the common numeric factor of the
  // operands is not part of it.
  auto g = poly_gcd(BigIntPoly{content_and_primitive(p.a).primitive}, BigIntPoly{content_and_primitive(p.b).primitive});
  if (!g) return coefficient_refusal();
  return g.value().to_expression(p.x);
}

Expression gcd(const Expression& a, const Expression& b) {
  auto g = checked_gcd(a, b);
  return g ? std::move(g).value() : Expression::integer(1);
}

std::optional<Expression> exact_quotient(const Expression& a, const Expression& d) {
  const auto exact_a = exact_floats(a), exact_d = exact_floats(d);
  if (exact_a || exact_d) return exact_quotient(exact_a.value_or(a), exact_d.value_or(d));
  if (auto q = high_degree_quotient(a, d)) return q;
  const auto flat = read_flat_pair(a, d);
  if (flat && flat->variables.size() > 1) return multivariate_quotient(*flat);
  const std::vector<Symbol> variables = variables_of(flat, a, d);
  if (variables.size() > 1) {
    auto pair = read_expanded_pair(a, d, variables);
    if (!pair) return std::nullopt;
    return multivariate_quotient(pair.value());
  }
  auto pair = read_pair(a, d);
  if (!pair) return std::nullopt;
  auto q = big_poly_exact_quotient(pair.value().a, pair.value().b);
  if (!q) return std::nullopt;
  return big_poly_to_expression(*q, pair.value().x);
}

}  // namespace quorvane::core
