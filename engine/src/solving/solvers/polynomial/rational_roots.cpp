/*
 * Finds the roots of a polynomial with rational coefficients, exactly where it can.
 * rational_coefficients reads a sum into a vector indexed by degree, the form that
 * polynomial_roots takes. That function scales the vector to integers, tests the candidates p/q
 * and divides out those that are roots, so the polynomial shrinks as it goes. What is left goes to
 * a linear, quadratic or binomial formula, and the complete flag tells whether one of them
 * applied.
 */
#include "solving/solvers/polynomial/rational_roots.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/nearest_double.hpp"
#include "solving/solvers/expression_operations.hpp"
#include "solving/solvers/polynomial/divisors.hpp"
#include "solving/solvers/quadratic.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline solving {

namespace {

// The degree of a product of powers of the variable; none when a factor is
// anything else.
std::optional<std::int64_t> monomial_degree(const std::vector<Expression>& factors, const Symbol& variable) {
  // An empty factor list yields 0, the degree of a constant term; x·x^2 yields 3.
  std::int64_t degree = 0;
  for (const Expression& f : factors) {
    std::int64_t k = 0;
    if (f.is_symbol(variable)) {
      k = 1;
    } else if (f.is_pow() && f.base().is_symbol(variable) && f.exponent().is_integer() &&
               f.exponent().integer_value() >= 0) {
      k = f.exponent().integer_value();
    } else {
      return std::nullopt;
    }
    // Written as a subtraction so that the sum cannot overflow. The cap also bounds the vector
    // that rational_coefficients sizes by this degree.
    if (k > kMaxSolvedPolynomialDegree - degree) return std::nullopt;
    degree += k;
  }
  return degree;
}

// The coefficients scaled to coprime integers with a positive leading one.
std::vector<mpz_class> primitive_integers(const std::vector<mpq_class>& c) {
  // c must be non-empty and end in a non-zero coefficient. For 3 - 3/2·x the common denominator 2
  // gives {6, -3}, the content 3 turns negative because the leading term is, and the result is
  // {-2, 1}.
  mpz_class common_denominator = 1;
  for (const mpq_class& q : c) mpz_lcm(common_denominator.get_mpz_t(), common_denominator.get_mpz_t(), q.get_den_mpz_t());
  std::vector<mpz_class> out;
  mpz_class content = 0;
  for (const mpq_class& q : c) {
    out.push_back(q.get_num() * (common_denominator / q.get_den()));
    mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), out.back().get_mpz_t());
  }
  if (out.back() < 0) content = -content;
  for (mpz_class& v : out) mpz_divexact(v.get_mpz_t(), v.get_mpz_t(), content.get_mpz_t());
  return out;
}

// a(p/q)·q^n, zero exactly when p/q is a root.
bool is_root(const std::vector<mpz_class>& a, const mpq_class& r) {
  const mpz_class& p = r.get_num();
  const mpz_class& q = r.get_den();
  // Horner's scheme with the denominators cleared: for 2·x^2 + x - 1 at 1/2, acc runs 2, then 2·1
  // + 1·2 = 4, then 4·1 - 1·4 = 0.
  mpz_class acc = a.back();
  mpz_class q_power = 1;
  for (std::size_t i = a.size() - 1; i-- > 0;) {
    q_power *= q;
    acc = acc * p + a[i] * q_power;
  }
  return acc == 0;
}

// a ÷ (q·x − p) for a root p/q; exact in integers since q·x − p is
// primitive.
std::vector<mpz_class> divide_out(const std::vector<mpz_class>& a, const mpq_class& r) {
  const mpz_class& p = r.get_num();
  const mpz_class& q = r.get_den();
  const std::size_t n = a.size() - 1;
  std::vector<mpz_class> s(n);
  // r must already have passed is_root: the remainder is not computed, and mpz_divexact is correct
  // only for exact quotients. 2·x^2 + x - 1 at 1/2 gives s[1] = 2/2 = 1 and s[0] = (1 + 1)/2 = 1,
  // that is x + 1.
  mpz_divexact(s[n - 1].get_mpz_t(), a[n].get_mpz_t(), q.get_mpz_t());
  for (std::size_t k = n - 1; k >= 1; --k) {
    const mpz_class top = a[k] + p * s[k];
    mpz_divexact(s[k - 1].get_mpz_t(), top.get_mpz_t(), q.get_mpz_t());
  }
  return s;
}

// True when the coefficients between the first and the last are zero. The range needs at least two
// entries, which remaining_roots ensures by handling degree 0 first.
bool is_binomial(const std::vector<mpz_class>& a) {
  return std::all_of(a.begin() + 1, a.end() - 1, [](const mpz_class& v) { return v == 0; });
}

// The n roots of a_n·x^n + a_0 = 0, as floats and complex floats; false
// when |a_0 / a_n| is beyond the float range.
bool binomial_roots(const std::vector<mpz_class>& a, std::vector<Expression>& roots) {
  const std::size_t n = a.size() - 1;
  const mpq_class t(-a[0], a[n]);
  const double target = std::fabs(nearest_double(t));
  double magnitude = std::pow(target, 1.0 / static_cast<double>(n));
  if (!std::isfinite(magnitude) || magnitude == 0) return false;
  // One Newton step on m^n = |t| mends the rounding of the power.
  magnitude -= (std::pow(magnitude, static_cast<double>(n)) - target) /
               (static_cast<double>(n) * std::pow(magnitude, static_cast<double>(n - 1)));
  // Parts that are zero but for rounding (the angles ±π/2) are zero.
  const auto part = [&](double v) { return std::fabs(v) < 1e-14 * magnitude ? 0.0 : v; };
  const double start = t > 0 ? 0.0 : std::numbers::pi;
  for (std::size_t k = 0; k < n; ++k) {
    // The real roots are the angles 0 and π exactly.
    const std::size_t turns = 2 * k + (t > 0 ? 0 : 1);  // angle = turns·π/n
    // Comparing whole turns instead of angles keeps real roots out of the complex branch: x^3 - 2
    // has turns 0, 2, 4 and one real root, while x^4 - 2 has 0, 2, 4, 6, where 0 and 4 are real.
    if (turns == 0) {
      roots.push_back(Expression::floating(magnitude));
    } else if (turns == n) {
      roots.push_back(Expression::floating(-magnitude));
    } else {
      const double angle = (start + 2 * std::numbers::pi * static_cast<double>(k)) / static_cast<double>(n);
      roots.push_back(Expression::complex(Expression::floating(part(magnitude * std::cos(angle))),
                                          Expression::floating(part(magnitude * std::sin(angle)))));
    }
  }
  return true;
}

// The roots of what remains after the rational roots are divided out.
bool remaining_roots(const std::vector<mpz_class>& a, std::vector<Expression>& roots) {
  const std::size_t n = a.size() - 1;
  if (n == 0) return true;
  if (n == 1) {
    mpq_class r(-a[0], a[1]);
    r.canonicalize();
    roots.push_back(rational_expression(r));
    return true;
  }
  if (n == 2 && fits_int64(a[0]) && fits_int64(a[1]) && fits_int64(a[2])) {
    const SolverResult r = QuadraticSolver::solve_quadratic_formula(
        Expression::integer(a[2].get_si()), Expression::integer(a[1].get_si()), Expression::integer(a[0].get_si()));
    for (const Expression& root : r.solutions()) roots.push_back(root);
    return true;
  }
  // On false nothing has been added to roots, so the caller keeps just the rational roots it
  // found.
  return is_binomial(a) && binomial_roots(a, roots);
}

}  // namespace

std::optional<std::vector<mpq_class>> rational_coefficients(const Expression& e, const Symbol& variable) {
  std::vector<mpq_class> c;
  for (const Expression& term : flatten_add_terms(e)) {
    const TermParts parts = read_term(term);
    const std::optional<mpq_class> value = exact_value(parts.coefficient);
    const std::optional<std::int64_t> degree = monomial_degree(parts.factors, variable);
    // One term that does not fit rejects the whole expression, so a caller does not get partial
    // coefficients.
    if (!value || !degree) return std::nullopt;
    const auto index = static_cast<std::size_t>(*degree);
    if (c.size() <= index) c.resize(index + 1);
    c[index] += *value;
  }
  while (!c.empty() && c.back() == 0) c.pop_back();
  return c;
}

std::optional<std::vector<mpq_class>> rational_root_candidates(const mpz_class& constant, const mpz_class& leading) {
  if (constant == 0 || leading == 0 || !fits_int64(constant) || !fits_int64(leading)) return std::nullopt;
  const std::vector<std::int64_t> ps = positive_divisors(constant.get_si());
  const std::vector<std::int64_t> qs = positive_divisors(leading.get_si());
  // A pair p, q yields two signs, hence half the limit. The list is empty for -2^63, which fits 64
  // bits while its magnitude does not.
  if (ps.empty() || qs.empty() || ps.size() * qs.size() > kMaxRootCandidates / 2) return std::nullopt;
  std::vector<mpq_class> out;
  for (std::int64_t p : ps) {
    for (std::int64_t q : qs) {
      mpq_class r(mpz_from_int(p), mpz_from_int(q));
      // Lowest terms make equal values compare equal: constant 2 and leading 2 give both 1/1 and
      // 2/2, which merge below and leave ±1/2, ±1, ±2.
      r.canonicalize();
      out.push_back(r);
      out.push_back(-r);
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

PolynomialRoots polynomial_roots(const std::vector<mpq_class>& coefficients) {
  std::vector<mpz_class> a = primitive_integers(coefficients);
  std::vector<mpq_class> rational;
  // Zero is recorded once, whatever its multiplicity; the low zeros are then stripped so that the
  // candidate search gets a non-zero constant.
  if (a.front() == 0) rational.push_back(0);
  while (a.size() > 1 && a.front() == 0) a.erase(a.begin());
  if (a.size() > 2)
    if (const auto candidates = rational_root_candidates(a.front(), a.back()))
      for (const mpq_class& r : *candidates) {
        bool found = false;
        // Repeated division removes a multiple root that is listed once. The candidates stay valid
        // because the end coefficients of the quotient divide those of a. x^3 - 3·x + 2 loses -2
        // once and 1 twice, giving the roots -2 and 1.
        while (a.size() > 1 && is_root(a, r)) {
          a = divide_out(a, r);
          found = true;
        }
        if (found) rational.push_back(r);
        if (a.size() <= 1) break;
      }
  // Zero went in first, so sorting moves it to its place. Roots of the remaining factor are
  // appended after these and not sorted in.
  std::sort(rational.begin(), rational.end());
  PolynomialRoots out;
  for (const mpq_class& r : rational) out.roots.push_back(rational_expression(r));
  out.complete = remaining_roots(a, out.roots);
  return out;
}

}  // namespace quorvane::solving
