/*
 * Turns a denominator into linear and monic quadratic factors and computes partial-fraction
 * numerators over them. factor_exactly and factor_simple_denominator both take written products
 * and powers apart first, then read each piece as a rational polynomial for factor_polynomial.
 * factor_simple_denominator also accepts pieces with symbolic coefficients, through symbolic_root
 * and try_extract_quadratic. Constant factors are dropped along the way, so callers must account
 * for them from the denominator itself. One piece that cannot be factored refuses the whole
 * denominator.
 */
#include "calculus/integrals/rational/factorization.hpp"

#include <algorithm>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/polynomial_tests.hpp"
#include "calculus/integrals/rational/substitute_variable.hpp"
#include "core/deep_walk.hpp"
#include "core/zero_one.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {

namespace integrals {

// Adds degrees over a product, takes the maximum over a sum and multiplies for a power, so x^2 (x
// + 1)^3 gives 2 + 3 = 5. Cancellation is not noticed, which makes the result an upper bound on
// the true degree.
std::optional<std::int64_t> written_degree(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Symbol: return e.is_symbol(x) ? 1 : 0;
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::int64_t out = 0;
      for (const Expression& o : e.operands()) {
        auto k = written_degree(o, x);
        if (!k) return std::nullopt;
        out = e.is_add() ? std::max(out, *k) : out + *k;
        if (out > kMaxRationalDegree) return std::nullopt;
      }
      return out;
    }
    case ExprKind::Pow: {
      // A power free of x is a coefficient whatever its exponent.
      if (!e.exponent().is_integer() || e.exponent().integer_value() < 0)
        return depends_on(e, x) ? std::nullopt : std::optional<std::int64_t>(0);
      auto k = written_degree(e.base(), x);
      // Dividing the limit avoids overflow in the product below: degree 3 with exponent 22 is
      // refused because 64 / 3 is 21. The test for a positive degree also keeps the division from
      // hitting zero.
      if (!k || (*k > 0 && e.exponent().integer_value() > kMaxRationalDegree / *k)) return std::nullopt;
      return *k * e.exponent().integer_value();
    }
    default:
      if (depends_on(e, x)) return std::nullopt;
      return 0;
  }
}

std::optional<dense::QPoly> read_rational_poly(const Expression& e, const Symbol& x) {
  BigPolyRead read = read_big_poly(e, x, FloatCoefficients::Rejected, {kMaxRationalDegree, kMaxRationalCoefficientBits});
  if (read.status != BigPolyRead::Status::Ok) return std::nullopt;
  return std::move(read.coeffs);
}

Expression poly_expression(const dense::QPoly& p, const Symbol& x) {
  std::vector<Expression> terms;
  const Expression var = Expression::symbol(x);
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (sgn(p[i]) == 0) continue;
    const Expression c = rational_expression(p[i]);
    if (i == 0) {
      terms.push_back(c);
      continue;
    }
    Expression xi = i == 1 ? var : power(var, Expression::integer(static_cast<std::int64_t>(i)));
    terms.push_back(p[i] == 1 ? std::move(xi) : product({c, std::move(xi)}));
  }
  if (terms.empty()) return Expression::integer(0);
  if (terms.size() == 1) return terms[0];
  return sum(std::move(terms));
}

std::optional<std::vector<ExactFactor>> factor_polynomial(const dense::QPoly& p) {
  const std::int64_t n = dense::degree(p);
  if (n < 1 || n > kMaxRationalDegree || dense::coefficient_bits(p) > kMaxRationalCoefficientBits) return std::nullopt;
  // The leading coefficient is not returned: 2x - 6 gives x - 3 alone.
  if (n == 1) return std::vector<ExactFactor>{{dense::monic(p), 1}};
  if (n == 2) {
    // A quadratic by its discriminant: a double root, two rational roots
    // (the larger first), or irreducible.
    const dense::QPoly q = dense::monic(p);
    // x^2 - 5x + 6 has discriminant 25 - 24 = 1 and roots 3 and 2; x^2 - 6x + 9 has discriminant 0
    // and the double root 3.
    const mpq_class delta = q[1] * q[1] - 4 * q[0];
    if (sgn(delta) == 0) return std::vector<ExactFactor>{{dense::linear(-q[1] / 2), 2}};
    if (auto s = dense::exact_sqrt(delta))
      return std::vector<ExactFactor>{{dense::linear((*s - q[1]) / 2), 1}, {dense::linear((-*s - q[1]) / 2), 1}};
    return std::vector<ExactFactor>{{q, 1}};
  }
  std::vector<ExactFactor> out;
  for (auto& part : dense::square_free_decomposition(p)) {
    auto roots = dense::rational_roots(part.factor);
    if (!roots) return std::nullopt;
    dense::QPoly rest = part.factor;
    for (const mpq_class& r : *roots) {
      dense::QPoly lin = dense::linear(r);
      // The part is square-free, so each root divides out exactly once.
      rest = dense::divide(rest, lin).first;
      out.push_back({std::move(lin), part.multiplicity});
    }
    // The rational roots are gone from rest, so a remaining quadratic cannot split over the
    // rationals. Higher degrees are refused even when they do split: x^4 + 4 has no rational root,
    // though it is (x^2 + 2x + 2)(x^2 - 2x + 2).
    if (dense::degree(rest) == 2) {
      out.push_back({std::move(rest), part.multiplicity});
    } else if (dense::degree(rest) > 0) {
      return std::nullopt;
    }
  }
  return out;
}

namespace {

// The parts of d that contain x with their multiplicities; false for a
// part beyond the bounds.
bool split_parts(const Expression& d, const Symbol& x, std::int64_t times,
                 std::vector<std::pair<Expression, std::int64_t>>& out) {
  if (!depends_on(d, x)) return true;
  if (d.is_mul()) {
    for (const Expression& f : d.operands())
      if (!split_parts(f, x, times, out)) return false;
    return true;
  }
  if (d.is_pow() && d.exponent().is_integer() && d.exponent().integer_value() > 0) {
    const std::int64_t k = d.exponent().integer_value();
    // k is bounded before the multiplication and times stays within the same limit, so the product
    // cannot overflow. (x^2 (x + 1))^3 ends as x with 6 and x + 1 with 3.
    if (k > kMaxRationalDegree || times * k > kMaxRationalDegree) return false;
    return split_parts(d.base(), x, times * k, out);
  }
  out.emplace_back(d, times);
  return true;
}

}  // namespace

std::optional<std::vector<ExactFactor>> factor_exactly(const Expression& d, const Symbol& x) {
  std::vector<std::pair<Expression, std::int64_t>> parts;
  if (!split_parts(d, x, 1, parts) || parts.empty()) return std::nullopt;
  std::vector<ExactFactor> out;
  for (const auto& [part, times] : parts) {
    auto p = read_rational_poly(part, x);
    if (!p) return std::nullopt;
    auto factors = factor_polynomial(*p);
    if (!factors) return std::nullopt;
    for (auto& f : *factors) {
      const std::int64_t m = f.multiplicity * times;
      // Factors are monic and trimmed, so equal ones compare equal. For (x - 1)(x^2 - 1) the root
      // 1 turns up in both parts and merges into (x - 1)^2; left separate,
      // partial_fraction_numerators would find a cofactor sharing a factor with f.
      auto same = std::find_if(out.begin(), out.end(), [&](const ExactFactor& g) { return g.poly == f.poly; });
      if (same != out.end()) {
        same->multiplicity += m;
      } else {
        out.push_back({std::move(f.poly), m});
      }
    }
  }
  // Merging can push a multiplicity past the limit that split_parts checked for each part.
  for (const auto& f : out)
    if (f.multiplicity > kMaxRationalDegree) return std::nullopt;
  return out;
}

// Solves s · cofactor ≡ r modulo f^m, so that s/f^m is the share of r/d belonging to f; reducing
// modulo f^m discards any polynomial part. For x/(x - 1)^2 the cofactor is 1, s = x = 1 + (x - 1),
// and both numerators are 1.
std::optional<std::vector<dense::QPoly>> partial_fraction_numerators(const dense::QPoly& r, const dense::QPoly& d,
                                                                    const ExactFactor& f) {
  const dense::QPoly full = dense::power(f.poly, f.multiplicity);
  const dense::QPoly cofactor = dense::divide(d, full).first;
  dense::QPoly s;
  if (dense::degree(cofactor) == 0) {
    // d is a number times f^m: r/d is already the expansion's numerator.
    s = dense::divide(dense::scale(r, 1 / cofactor[0]), full).second;
  } else {
    auto inverse = dense::inverse_modulo(cofactor, full);
    if (!inverse) return std::nullopt;
    s = dense::divide(dense::mul(r, *inverse), full).second;
  }
  std::vector<dense::QPoly> digits = dense::expand_in_powers_of(s, f.poly, f.multiplicity);
  // Digit c_j of s sits over f^(m-j), so reversing the digits puts the numerator over f^k at index
  // k - 1.
  std::reverse(digits.begin(), digits.end());
  return digits;
}

}  // namespace integrals

namespace {

using integrals::depends_on;

std::vector<Factor> public_factors(const std::vector<integrals::ExactFactor>& factors) {
  std::vector<Factor> out;
  for (const auto& part : factors) {
    // Two coefficients mean x + p0, with root -p0; otherwise the factor is a quadratic, whose x
    // coefficient sits at index 1.
    if (part.poly.size() == 2) {
      out.push_back({Factor::Linear{rational_expression(-part.poly[0]), part.multiplicity}});
    } else {
      out.push_back({Factor::Quadratic{rational_expression(part.poly[1]),
                                       rational_expression(part.poly[0]), part.multiplicity}});
    }
  }
  return out;
}

// A factor linear in x with coefficients free of x: its root -a/b.
std::optional<Expression> symbolic_root(const Expression& f, const Symbol& x) {
  if (integrals::written_degree(f, x) != 1) return std::nullopt;
  const Expression slope = derivative(f, x).simplify();
  // written_degree can report 1 for an expression whose x terms cancel, so a zero slope must be
  // refused before the division. For a·x + b the root is -b/a.
  if (depends_on(slope, x) || is_zero(slope)) return std::nullopt;
  const Expression at_zero = helpers::substitute_variable(f, x, Expression::integer(0)).simplify();
  return Expression::div(Expression::neg(at_zero), slope).simplify();
}

// Appends the factors of one factor of d raised to `times`; false when it
// contains x and has no factorization.
bool collect(const Expression& f, const Symbol& x, std::int64_t times, std::vector<Factor>& out) {
  if (!depends_on(f, x)) return true;
  if (f.is_mul()) {
    for (const Expression& g : f.operands())
      if (!collect(g, x, times, out)) return false;
    return true;
  }
  if (f.is_pow() && f.exponent().is_integer() && f.exponent().integer_value() > 0 &&
      f.exponent().integer_value() <= kMaxRationalDegree) {
    return collect(f.base(), x, times * f.exponent().integer_value(), out);
  }
  // A rational polynomial is decided here for good: if factor_polynomial refuses it, the symbolic
  // readings below are not tried.
  if (auto dense = integrals::read_rational_poly(f, x)) {
    auto exact = integrals::factor_polynomial(*dense);
    if (!exact) return false;
    for (Factor& g : public_factors(*exact)) {
      std::visit([&](auto& v) { v.multiplicity *= times; }, g.value);
      out.push_back(std::move(g));
    }
    return true;
  }
  if (auto root = symbolic_root(f, x)) {
    out.push_back({Factor::Linear{*root, times}});
    return true;
  }
  if (integrals::written_degree(f, x) != 2) return false;
  // try_extract_quadratic collects what it does not recognise into c, so b and c must be checked
  // for x before they can serve as coefficients.
  if (auto q = helpers::try_extract_quadratic(f, x); q && !depends_on(q->first, x) && !depends_on(q->second, x)) {
    out.push_back({Factor::Quadratic{q->first, q->second, times}});
    return true;
  }
  return false;
}

}  // namespace

std::optional<std::vector<Factor>> rational::factor_simple_denominator(const Expression& d, const Symbol& x) {
  if (!depends_on(d, x)) return std::nullopt;
  std::vector<Factor> out;
  if (!walk_on_fitting_stack(d, [&] { return collect(d, x, 1, out); })) return std::nullopt;
  return out;
}

std::optional<std::pair<Expression, Expression>> helpers::try_extract_quadratic(const Expression& e, const Symbol& x) {
  if (!e.is_add() || e.operands().empty()) return std::nullopt;
  std::optional<Expression> a;
  // Repeated terms accumulate: x^2 + a·x + 3x + 5 gives b = a + 3 and c = 5.
  Expression b = Expression::integer(0), c = Expression::integer(0);
  auto is_square = [&](const Expression& t) {
    return t.is_pow() && t.base().is_symbol(x) && t.exponent().is_integer(2);
  };
  for (const Expression& t : e.operands()) {
    if (t.is_symbol(x)) {
      b = integrals::sum({b, Expression::integer(1)});
    } else if (t.is_pow()) {
      if (!is_square(t) || a) return std::nullopt;
      a = Expression::integer(1);
    } else if (t.is_mul()) {
      bool has_x = false, has_square = false;
      Expression k = Expression::integer(1);
      for (const Expression& f : t.operands()) {
        if (f.is_symbol(x)) {
          has_x = true;
        } else if (is_square(f)) {
          has_square = true;
        } else {
          k = integrals::product({k, f});
        }
      }
      if (has_square && !a) {
        a = k;
      } else if (has_x) {
        b = integrals::sum({b, k});
      } else {
        c = integrals::sum({c, t});
      }
    } else {
      c = integrals::sum({c, t});
    }
  }
  // The comparison is with a literal 1, so neither 2x^2 nor a·x^2 is accepted, and nothing is
  // divided through.
  if (!a || !a->is_integer(1)) return std::nullopt;
  return std::pair{b.simplify(), c.simplify()};
}

}  // namespace quorvane::calculus
