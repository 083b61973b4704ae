#include "core/gcd.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "core/integer_magnitude.hpp"
#include "core/whole_numbers.hpp"
#include "polynomials/big_poly.hpp"
#include "polynomials/exact_floats.hpp"
#include "polynomials/modular_gcd.hpp"
#include "polynomials/primitive_gcd.hpp"
#include "polynomials/sparse_polynomial/canonical_expression.hpp"
#include "polynomials/sparse_polynomial/conversion.hpp"
#include "polynomials/sparse_polynomial/multivariate_gcd.hpp"
#include "simplify/expand/expand.hpp"
#include "core/zero_one.hpp"

namespace quorvane::inline core {

namespace {

Expression absolute_value(const Expression& n) {
  if (n.number().sign() >= 0) return n;
  if (n.is_float()) return Expression::floating(-n.float_value());
  const mpq_class v = -n.number().to_mpq();
  return v.get_den() == 1 ? Expression::big_integer(v.get_num()) : Expression::big_rational(v);
}

bool fits_int64(const std::vector<mpz_class>& p) {
  return std::all_of(p.begin(), p.end(), [](const mpz_class& c) { return c.fits_slong_p(); });
}

// The primitive gcd with a positive leading coefficient: the modular
// kernel in 64-bit words when the coefficients allow it, else over big
// integers, and the remainder sequence over big integers when neither
// settles it.
std::optional<std::vector<mpz_class>> primitive_part_gcd(const std::vector<mpz_class>& a,
                                                          const std::vector<mpz_class>& b) {
  if (fits_int64(a) && fits_int64(b)) {
    IntPoly pa, pb;
    for (const auto& c : a) pa.coeffs.push_back(c.get_si());
    for (const auto& c : b) pb.coeffs.push_back(c.get_si());
    if (auto g = modular_gcd(pa, pb)) return std::vector<mpz_class>(g->coeffs.begin(), g->coeffs.end());
  }
  if (auto g = modular_gcd(a, b)) return g;
  return primitive_gcd(a, b);
}

bool has_fraction(const BigRationalCoeffs& p) {
  return std::any_of(p.begin(), p.end(), [](const mpq_class& c) { return c.get_den() != 1; });
}

// The gcd of two polynomials that read as dense 64-bit polynomials in x:
// the modular kernel with the gcd of the integer contents multiplied back.
// None when either does not read so or is zero, or the kernel does not
// settle it in 64-bit words (the general path then reads them wide).
std::optional<Expression> small_integer_gcd(const Expression& a, const Expression& b, const Symbol& x) {
  auto pa = IntPoly::try_from_expression(a, x);
  auto pb = pa ? IntPoly::try_from_expression(b, x) : std::nullopt;
  if (!pa || !pb || pa->is_zero() || pb->is_zero()) return std::nullopt;
  auto g = modular_gcd(*pa, *pb);
  if (!g) return std::nullopt;
  // Magnitudes as unsigned: |-2^63| is 2^63.
  std::uint64_t content = 0;
  for (const IntPoly* p : {&*pa, &*pb})
    for (std::int64_t c : p->coeffs) content = std::gcd(content, magnitude(c));
  if (content == 1) return g.value().to_expression(x);
  BigRationalCoeffs scaled(g.value().coeffs.size());
  const mpz_class factor(static_cast<unsigned long>(content));
  for (std::size_t i = 0; i < scaled.size(); ++i) scaled[i] = factor * g.value().coeffs[i];
  return big_poly_to_expression(scaled, x);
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
    if (auto g = small_integer_gcd(a, b, variables[0])) return *g;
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
  const ContentAndPrimitive ca = content_and_primitive(p.a);
  const ContentAndPrimitive cb = content_and_primitive(p.b);
  auto g = primitive_part_gcd(ca.primitive, cb.primitive);
  if (!g) return GcdRefusal{"coefficients above " + std::to_string(kMaxGcdCoefficientBits) + " bits"};
  mpz_class content = 1;
  if (!has_fraction(p.a) && !has_fraction(p.b)) content = ::gcd(ca.content.get_num(), cb.content.get_num());
  BigRationalCoeffs result(g->size());
  for (std::size_t i = 0; i < g->size(); ++i) result[i] = content * (*g)[i];
  return big_poly_to_expression(result, p.x);
}

Expression gcd(const Expression& a, const Expression& b) {
  auto g = checked_gcd(a, b);
  return g ? std::move(g).value() : Expression::integer(1);
}

std::optional<Expression> exact_quotient(const Expression& a, const Expression& d) {
  const auto exact_a = exact_floats(a), exact_d = exact_floats(d);
  if (exact_a || exact_d) return exact_quotient(exact_a.value_or(a), exact_d.value_or(d));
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
