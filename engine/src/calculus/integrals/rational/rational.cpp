/*
 * Integrates a quotient of polynomials by partial fractions. The integrand is first checked for
 * shape, then split into numerator and denominator, and the coefficients decide the path. Rational
 * ones go through dense polynomials: divide, integrate the quotient, factor the denominator
 * exactly and integrate the remainder factor by factor. Other coefficients take the symbolic path,
 * which does the same with expressions but accepts only linear factors. On either path one piece
 * that cannot be done makes the whole answer none, so no partial sum is returned.
 */
#include "calculus/integrals/rational/rational.hpp"

#include <algorithm>
#include <vector>

#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/polynomial_tests.hpp"
#include "calculus/integrals/rational/dense_poly.hpp"
#include "calculus/integrals/rational/factorization.hpp"
#include "calculus/integrals/rational/linear.hpp"
#include "calculus/integrals/rational/quadratic.hpp"
#include "core/deep_walk.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline calculus::rational {
namespace dense = integrals::dense;
namespace {

using dense::QPoly;
using integrals::power;
using integrals::product;
using integrals::sum;

// The exponent may be negative, which is how a denominator appears in a product; the base has to
// be a polynomial itself.
bool is_integer_power_of_polynomial(const Expression& e, const Symbol& x) {
  return e.is_pow() && e.exponent().is_integer() && helpers::is_polynomial(e.base(), x);
}

bool rational_walk(const Expression& e, const Symbol& x) {
  if (helpers::is_polynomial(e, x)) return true;
  if (e.is_pow()) return is_integer_power_of_polynomial(e, x);
  if (e.is_mul()) {
    // Factors are tested without recursion, unlike the terms of a sum below: a factor that is
    // neither a power nor a polynomial makes the product fail.
    return std::all_of(e.operands().begin(), e.operands().end(), [&](const Expression& f) {
      return f.is_pow() ? is_integer_power_of_polynomial(f, x) : helpers::is_polynomial(f, x);
    });
  }
  if (e.is_add()) {
    return std::all_of(e.operands().begin(), e.operands().end(),
                       [&](const Expression& t) { return rational_walk(t, x); });
  }
  return false;
}

// Dense polynomials are stored constant first and may be shorter than the index asked for, so a
// numerator without an x term reads as 0 there.
mpq_class coefficient(const QPoly& p, std::size_t i) { return i < p.size() ? p[i] : mpq_class(0); }

// The integral of the partial-fraction terms of one factor.
std::optional<Expression> factor_integral(const QPoly& r, const QPoly& d, const integrals::ExactFactor& f,
                                          const Symbol& x) {
  auto numerators = integrals::partial_fraction_numerators(r, d, f);
  if (!numerators) return std::nullopt;
  std::vector<Expression> terms;
  for (std::int64_t k = 1; k <= f.multiplicity; ++k) {
    // Entry k - 1 holds the numerator over the k-th power of the factor; an empty polynomial is
    // zero and adds no term.
    const QPoly& a = (*numerators)[static_cast<std::size_t>(k - 1)];
    if (a.empty()) continue;
    if (f.poly.size() == 2) {
      // Two coefficients mean x + p0, whose root is -p0: x - 3 is stored as (-3, 1) and gives root
      // 3. The leading coefficient is not read here or for quadratics, so factors must come in
      // monic.
      terms.push_back(linear::power_term(rational_expression(a[0]), rational_expression(-f.poly[0]), k, x));
      continue;
    }
    // Any other size is read as a quadratic. Real roots are allowed because a factor such as x^2 -
    // 2 does not split over the rationals, yet has a logarithmic integral.
    auto t = quadratic::power_term(rational_expression(coefficient(a, 1)), rational_expression(coefficient(a, 0)),
                                   rational_expression(f.poly[1]), rational_expression(f.poly[0]), k, x,
                                   quadratic::RealRoots::Allow);
    if (!t) return std::nullopt;
    terms.push_back(std::move(*t));
  }
  return sum(std::move(terms));
}

// True for a numerator of degree n = 0 over a bare symbol or a power of one, as in 3/x^2. Both
// integration paths give none for that shape.
bool constant_over_symbol_power(const Expression& d, std::int64_t n) {
  return n == 0 && (d.is_symbol() || (d.is_pow() && d.base().is_symbol()));
}

// The coefficients of e in x, constant first, when e multiplied out is a
// sum of terms c·x^k with c free of x; none otherwise.
std::optional<std::vector<Expression>> coefficients_in(const Expression& e, const Symbol& x) {
  const Expression expanded = expand(e);
  std::vector<Expression> terms = expanded.is_add()
                                      ? std::vector<Expression>(expanded.operands().begin(), expanded.operands().end())
                                      : std::vector<Expression>{expanded};
  std::vector<std::vector<Expression>> parts;
  for (const Expression& t : terms) {
    // Expansion may leave products nested in products.
    std::vector<Expression> factors, pending{t};
    while (!pending.empty()) {
      Expression f = std::move(pending.back());
      pending.pop_back();
      if (f.is_mul()) {
        pending.insert(pending.end(), f.operands().begin(), f.operands().end());
      } else {
        factors.push_back(std::move(f));
      }
    }
    // Powers of x add up across the factors, so a·x·x^2 lands at k = 3 with coefficient a. Each
    // exponent is capped before it is added, and the total again before it sizes parts, so a huge
    // exponent cannot cause a huge allocation.
    std::int64_t k = 0;
    std::vector<Expression> coefficient;
    for (const Expression& f : factors) {
      if (f.is_symbol(x)) {
        k += 1;
      } else if (f.is_pow() && f.base().is_symbol(x) && f.exponent().is_integer() && f.exponent().integer_value() > 0 &&
                 f.exponent().integer_value() <= kMaxRationalDegree) {
        k += f.exponent().integer_value();
      } else if (integrals::depends_on(f, x)) {
        return std::nullopt;
      } else {
        coefficient.push_back(f);
      }
    }
    if (k > kMaxRationalDegree) return std::nullopt;
    if (parts.size() <= static_cast<std::size_t>(k)) parts.resize(static_cast<std::size_t>(k) + 1);
    parts[static_cast<std::size_t>(k)].push_back(coefficient.empty() ? Expression::integer(1) : product(coefficient));
  }
  std::vector<Expression> out;
  // Powers with no term become 0. Simplifying lets cancelled coefficients be recognised as zero,
  // so the trim below leaves a nonzero-looking lead at the back; the zero polynomial comes out
  // empty.
  for (auto& p : parts) out.push_back(p.empty() ? Expression::integer(0) : sum(std::move(p)).simplify());
  while (!out.empty() && is_zero(out.back())) out.pop_back();
  return out;
}

// Σ c_k x^k from the coefficients (shift 0), or its antiderivative
// Σ c_k x^(k+1)/(k+1) (shift 1).
Expression from_coefficients(const std::vector<Expression>& c, const Symbol& x, std::int64_t shift) {
  std::vector<Expression> terms;
  for (std::size_t k = 0; k < c.size(); ++k) {
    const std::int64_t e = static_cast<std::int64_t>(k) + shift;
    // For coefficients (3, 4), meaning 3 + 4x, shift 1 builds 3·x and (1/2)·4·x^2.
    Expression term = product({c[k], power(Expression::symbol(x), Expression::integer(e))});
    terms.push_back(shift == 0 ? term : product({Expression::rational(1, e), term}));
  }
  return terms.empty() ? Expression::integer(0) : sum(std::move(terms));
}

// The coefficients of the quotient and the remainder of N by D, each
// simplified and free of x; none when a leading coefficient does not
// simplify to zero where it must.
std::optional<std::pair<std::vector<Expression>, std::vector<Expression>>> divide_symbolic(const Expression& N, const Expression& D,
                                                                  const Symbol& x) {
  auto n = coefficients_in(N, x), d = coefficients_in(D, x);
  if (!n || !d || d->empty()) return std::nullopt;
  // Four coefficients divided by two leave a quotient of three. A numerator shorter than the
  // denominator leaves it empty, and the remainder is then N itself.
  std::vector<Expression> q(n->size() >= d->size() ? n->size() - d->size() + 1 : 0, Expression::integer(0));
  std::vector<Expression> r = *n;
  const Expression lead = d->back();
  // Long division from the top power down. For x^2 by x + a, r starts as (0, 0, 1): i = 1 gives c
  // = 1 and r = (0, -a, 0), then i = 0 gives c = -a and r = (a^2, 0, 0).
  for (std::size_t i = q.size(); i-- > 0;) {
    const Expression c = product({r[i + d->size() - 1], power(lead, Expression::integer(-1))}).simplify();
    q[i] = c;
    for (std::size_t j = 0; j < d->size(); ++j)
      r[i + j] = sum({r[i + j], product({Expression::integer(-1), c, (*d)[j]})}).simplify();
    // The cancelled coefficient must be recognised as zero, because the resize after the loop
    // drops it; a leftover would otherwise vanish from the result.
    if (!is_zero(r[i + d->size() - 1])) return std::nullopt;
  }
  r.resize(std::min(r.size(), d->size() - 1));
  return std::pair{std::move(q), std::move(r)};
}

// N/D with coefficients outside the rationals, when D is a product of
// linear factors b x + a with a and b free of x: D = k·Π(x - r_i)^m_i with
// k its leading coefficient, and each factor's terms by the cover-up.
std::optional<Expression> integrate_symbolic(const Expression& N, const Expression& D, const Symbol& x) {
  auto factors = factor_simple_denominator(D, x);
  auto dn = integrals::written_degree(N, x), dd = integrals::written_degree(D, x);
  if (!factors || factors->empty() || !dn || !dd || *dd < 1) return std::nullopt;
  if (constant_over_symbol_power(D, *dn)) return std::nullopt;
  std::vector<std::pair<Expression, std::int64_t>> roots;
  std::int64_t covered = 0;
  std::vector<Expression> normalized;
  for (const Factor& f : *factors) {
    const auto* l = std::get_if<Factor::Linear>(&f.value);
    if (l == nullptr || l->multiplicity > linear::kMaxLinearMultiplicity) return std::nullopt;
    // The cover-up for a root needs its full multiplicity, so a root listed in two separate
    // factors is refused rather than merged.
    for (const auto& [r, m] : roots)
      if (r == l->root) return std::nullopt;
    roots.emplace_back(l->root, l->multiplicity);
    covered += l->multiplicity;
    normalized.push_back(power(sum({Expression::symbol(x), product({Expression::integer(-1), l->root})}),
                               Expression::integer(l->multiplicity)));
  }
  // The multiplicities have to account for the whole written degree of D; otherwise some factor in
  // x was not captured.
  if (covered != *dd) return std::nullopt;
  auto d_coefficients = coefficients_in(D, x);
  // The expanded form must reach the same degree, so that the last coefficient really is the
  // leading one. For (2x + a)(x + 1) it is 2, and D = 2(x + a/2)(x + 1).
  if (!d_coefficients || static_cast<std::int64_t>(d_coefficients->size()) != *dd + 1) return std::nullopt;
  const Expression k = d_coefficients->back();
  Expression P = Expression::integer(0), remainder = N;
  if (*dn >= *dd) {
    auto division = divide_symbolic(N, D, x);
    if (!division) return std::nullopt;
    P = from_coefficients(division->first, x, 1);
    remainder = from_coefficients(division->second, x, 0);
  }
  // The denominator is rebuilt from monic factors, so the leading coefficient it lost is divided
  // out of the numerator instead.
  const Expression numerator = product({remainder, power(k, Expression::integer(-1))});
  const Expression denominator = product(normalized);
  std::vector<Expression> terms{P};
  for (const auto& [r, m] : roots) {
    auto t = linear::integrate_linear_factor(numerator, denominator, r, m, x);
    if (!t) return std::nullopt;
    terms.push_back(std::move(*t));
  }
  return sum(std::move(terms));
}


}  // namespace

bool is_rational_function(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return rational_walk(e, x); });
}

std::pair<Expression, Expression> extract_numerator_denominator(const Expression& e) {
  auto negative_power = [](const Expression& f) {
    return f.is_pow() && f.exponent().is_integer() && f.exponent().integer_value() < 0;
  };
  // The positive exponent k of a negative Integer exponent -k (2^63 is big).
  auto flipped = [](const Expression& f) {
    const std::int64_t k = f.exponent().integer_value();
    return k == INT64_MIN ? Expression::big_integer(-mpz_class(std::to_string(k))) : Expression::integer(-k);
  };
  if (e.is_mul()) {
    std::vector<Expression> numerator, denominator;
    for (const Expression& f : e.operands()) {
      // Only the top-level factors are looked at: x·(x + 1)^-2 gives (x, (x + 1)^2). A side left
      // without factors becomes 1.
      if (negative_power(f)) {
        denominator.push_back(power(f.base(), flipped(f)));
      } else {
        numerator.push_back(f);
      }
    }
    auto join = [](std::vector<Expression>& v) { return v.empty() ? Expression::integer(1) : product(v); };
    return {join(numerator), join(denominator)};
  }
  if (negative_power(e)) return {Expression::integer(1), Expression::pow(e.base(), flipped(e))};
  // A sum ends here and is not brought over a common denominator.
  return {e, Expression::integer(1)};
}

Expression integrate_polynomial(const Expression& p, const Symbol& x) {
  const Expression var = Expression::symbol(x);
  // x^k as x^(k+1)/(k+1); k = -1 as ln|x|.
  auto raise = [&](const mpz_class& k) -> Expression {
    if (k == -1) return integrals::ln_abs(var);
    // Big integers keep k + 1 from overflowing when the exponent is at the top of the 64-bit
    // range.
    const mpz_class k1 = k + 1;
    return product({*integrals::exact_ratio(1, mpq_class(k1)), power(var, Expression::big_integer(k1))});
  };
  if (p.is_symbol(x)) return raise(1);
  if (p.is_pow() && p.base().is_symbol(x) && p.exponent().is_integer())
    return raise(mpz_class(std::to_string(p.exponent().integer_value())));
  if (p.is_add()) {
    std::vector<Expression> parts;
    for (const Expression& t : p.operands()) parts.push_back(integrate_polynomial(t, x));
    return sum(std::move(parts));
  }
  if (p.is_mul()) {
    // Exponents are summed before integrating, so x^2·x^-3 is seen as k = -1 and gives a
    // logarithm.
    mpz_class k = 0;
    std::vector<Expression> coefficient;
    for (const Expression& f : p.operands()) {
      if (f.is_symbol(x)) {
        k += 1;
      } else if (f.is_pow() && f.base().is_symbol(x) && f.exponent().is_integer()) {
        k += mpz_class(std::to_string(f.exponent().integer_value()));
      } else if (integrals::depends_on(f, x)) {
        // Not a monomial: taken as a constant it would give a wrong result.
        return integrals::unevaluated(p, x);
      } else {
        coefficient.push_back(f);
      }
    }
    const Expression c = coefficient.empty() ? Expression::integer(1) : product(coefficient);
    return product({c, raise(k)});
  }
  // No dependence test is made at this point; the caller must pass only expressions whose
  // remaining shapes are free of x.
  return product({p, var});
}

namespace {

std::optional<Expression> integrate_on_this_stack(const Expression& f, const Symbol& x) {
  if (!is_rational_function(f, x)) return std::nullopt;
  const auto [N, D] = extract_numerator_denominator(f);
  auto n = integrals::read_rational_poly(N, x);
  auto d = integrals::read_rational_poly(D, x);
  // One coefficient outside the rationals, in either part, moves the whole integrand to the
  // symbolic path.
  if (!n || !d) return integrate_symbolic(N, D, x);
  // A denominator without x gives none, so a bare polynomial is not integrated through this entry,
  // nor is a sum, which arrives with denominator 1.
  if (dense::degree(*d) < 1) return std::nullopt;
  if (constant_over_symbol_power(D, dense::degree(*n))) return std::nullopt;
  // x^3/(x^2 + 1) divides into q = x and r = -x, so P is x^2/2 and the factor x^2 + 1 adds
  // -(1/2)·ln(x^2 + 1). An empty r means the division was exact and P is the answer.
  auto [q, r] = dense::divide(*n, *d);
  const Expression P = integrals::poly_expression(dense::antiderivative(q), x);
  if (r.empty()) return P;
  auto factors = integrals::factor_exactly(D, x);
  if (!factors) return std::nullopt;
  std::vector<Expression> terms{P};
  for (const auto& factor : *factors) {
    auto t = factor_integral(r, *d, factor, x);
    if (!t) return std::nullopt;
    terms.push_back(std::move(*t));
  }
  // Every term is canonical already; a further simplification would turn
  // the raw square roots into floats.
  return sum(std::move(terms));
}

}  // namespace

std::optional<Expression> integrate_rational(const Expression& f, const Symbol& x) {
  // The readings below recurse over the integrand.
  return walk_on_fitting_stack(f, [&] { return integrate_on_this_stack(f, x); });
}

}  // namespace quorvane::calculus::rational
