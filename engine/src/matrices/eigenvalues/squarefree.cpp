#include "matrices/eigenvalues/squarefree.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "polynomials/big_poly.hpp"
#include "polynomials/modular_arithmetic.hpp"
#include "polynomials/modular_gcd.hpp"
#include "polynomials/primitive_gcd.hpp"
#include "polynomials/sparse_polynomial/conversion.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// Points tried, and the bits that evaluating one coefficient at a point
// may build (the exponents times the bits of the values, summed over the
// terms).
constexpr int kPointsTried = 4;
constexpr u64 kMaxEvaluationBits = u64{1} << 24;

// The coefficients of p as polynomials over one list of symbols; none when
// one is not such a polynomial or the leading one is not a nonzero number.
struct SymbolicCoefficients {
  std::vector<Symbol> variables;
  std::vector<SparsePolynomial> coefficients;  // constant first
};

std::optional<SymbolicCoefficients> read_coefficients(std::span<const Expression> p) {
  SymbolicCoefficients out;
  for (const Expression& c : p)
    for (Symbol& s : c.find_variables()) out.variables.push_back(std::move(s));
  std::sort(out.variables.begin(), out.variables.end(), symbol_order);
  out.variables.erase(std::unique(out.variables.begin(), out.variables.end()), out.variables.end());
  if (out.variables.size() > kMaxSparseVariables) return std::nullopt;
  for (const Expression& c : p) {
    std::optional<SparsePolynomial> q = sparse_from_expression(c, out.variables);
    if (!q) return std::nullopt;
    out.coefficients.push_back(std::move(*q));
  }
  if (out.coefficients.empty()) return std::nullopt;
  const SparsePolynomial& leading = out.coefficients.back();
  if (leading.terms.size() != 1) return std::nullopt;
  const auto& exponents = leading.terms.begin()->first.exponents;
  if (std::any_of(exponents.begin(), exponents.end(), [](u64 e) { return e != 0; })) return std::nullopt;
  return out;
}

// p(v) exactly; none beyond kMaxEvaluationBits.
std::optional<mpq_class> value_at(const SparsePolynomial& p, const std::vector<mpz_class>& point) {
  u64 bits = 0;
  for (const auto& [monomial, coefficient] : p.terms)
    for (u64 i = 0; i < monomial.exponents.size(); ++i) {
      const u64 b = mpz_sizeinbase(point[i].get_mpz_t(), 2);
      if (monomial.exponents[i] > kMaxEvaluationBits / b) return std::nullopt;
      bits += monomial.exponents[i] * b;
      if (bits > kMaxEvaluationBits) return std::nullopt;
    }
  mpq_class sum = 0;
  for (const auto& [monomial, coefficient] : p.terms) {
    mpz_class product = 1, power;
    for (u64 i = 0; i < monomial.exponents.size(); ++i) {
      if (monomial.exponents[i] == 0) continue;
      mpz_pow_ui(power.get_mpz_t(), point[i].get_mpz_t(), monomial.exponents[i]);
      product *= power;
    }
    sum += coefficient * product;
  }
  return sum;
}

// Squarefree images at points: p(v) keeps the degree of p (its leading
// coefficient is a nonzero number), and its discriminant is that of p at
// v, so a squarefree image shows the discriminant of p nonzero.
bool squarefree_at_a_point(const SymbolicCoefficients& p) {
  std::mt19937_64 rng(0x5eed);
  std::uniform_int_distribution<int> pick(-1000, 1000);
  for (int attempt = 0; attempt < kPointsTried; ++attempt) {
    std::vector<mpz_class> point;
    for (u64 i = 0; i < p.variables.size(); ++i) point.emplace_back(pick(rng));
    BigRationalCoeffs image;
    for (const SparsePolynomial& c : p.coefficients) {
      std::optional<mpq_class> v = value_at(c, point);
      if (!v) return false;
      image.push_back(std::move(*v));
    }
    if (shown_squarefree(content_and_primitive(image).primitive)) return true;
    if (p.variables.empty()) return false;  // every point gives the same image
  }
  return false;
}

using Rational = BigRationalCoeffs;

Rational derivative_of(const Rational& p) {
  Rational out;
  for (u64 k = 1; k < p.size(); ++k) out.push_back(p[k] * static_cast<unsigned long>(k));
  big_poly_trim(out);
  return out;
}

Rational difference_of(Rational a, const Rational& b) {
  if (a.size() < b.size()) a.resize(b.size());
  for (u64 k = 0; k < b.size(); ++k) a[k] -= b[k];
  big_poly_trim(a);
  return a;
}

Rational rational_of(const std::vector<mpz_class>& p) { return Rational(p.begin(), p.end()); }

// The primitive gcd of a and b (a of degree at least 1, b possibly zero),
// by images modulo primes and, where they do not settle it, the
// remainder sequence.
std::optional<std::vector<mpz_class>> gcd_of(const Rational& a, const Rational& b) {
  std::vector<mpz_class> x = content_and_primitive(a).primitive;
  if (b.empty()) return x;
  std::vector<mpz_class> y = content_and_primitive(b).primitive;
  if (y.size() == 1) return std::vector<mpz_class>{1};
  if (std::optional<std::vector<mpz_class>> g = modular_gcd(x, y)) return g;
  return primitive_gcd(std::move(x), std::move(y));
}

}  // namespace

// Yun: with g = gcd(p, p′), b = p/g and d = p′/g − b′, each gcd(b, d) is
// the product of the factors of one multiplicity, in increasing order.
std::optional<std::vector<SquarefreeFactor>> squarefree_factors(const std::vector<mpq_class>& p) {
  std::vector<mpz_class> primitive = content_and_primitive(p).primitive;
  if (shown_squarefree(primitive)) return std::vector<SquarefreeFactor>{{std::move(primitive), 1}};
  std::vector<SquarefreeFactor> out;
  const Rational dp = derivative_of(p);
  std::optional<std::vector<mpz_class>> g = gcd_of(p, dp);
  if (!g) return std::nullopt;
  const Rational gq = rational_of(*g);
  Rational b = big_poly_divide(p, gq).first;
  Rational d = difference_of(big_poly_divide(dp, gq).first, derivative_of(b));
  for (u64 multiplicity = 1; b.size() > 1; ++multiplicity) {
    std::optional<std::vector<mpz_class>> a = gcd_of(b, d);
    if (!a) return std::nullopt;
    const Rational aq = rational_of(*a);
    if (a->size() > 1) out.push_back(SquarefreeFactor{std::move(*a), multiplicity});
    b = big_poly_divide(b, aq).first;
    d = difference_of(big_poly_divide(d, aq).first, derivative_of(b));
  }
  return out;
}

// Modulo a prime that does not divide the leading coefficient, a square
// factor of p stays a square factor, so a squarefree image proves p
// squarefree.
bool shown_squarefree(const std::vector<mpz_class>& p) {
  constexpr std::size_t kPrimesTried = 4;
  for (std::size_t k = 0; k < kPrimesTried; ++k) {
    const modular::Modulus mod(modular::modular_primes()[k]);
    modular::Residues image, derivative;
    for (const mpz_class& c : p) image.push_back(mod.of(c));
    if (image.back() == 0) continue;
    for (u64 t = 1; t < image.size(); ++t) derivative.push_back(mod.mul(mod.of(static_cast<std::int64_t>(t)), image[t]));
    modular::trim(derivative);
    if (derivative.empty()) continue;
    if (modular::gcd_mod(image, derivative, mod).size() == 1) return true;
  }
  return false;
}

bool shown_squarefree_over_symbols(std::span<const Expression> coefficients) {
  const std::optional<SymbolicCoefficients> p = read_coefficients(coefficients);
  if (!p) return false;
  return squarefree_at_a_point(*p);
}

}  // namespace quorvane::matrices
