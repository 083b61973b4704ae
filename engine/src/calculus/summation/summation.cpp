/*
 * Gives closed forms for finite and infinite sums and leaves the rest as unevaluated calls.
 * finite_sum tries the shapes in a fixed order: a summand free of the variable, a geometric power,
 * a power of the variable, then the variable itself. Powers of the variable go through power_sum,
 * whose table covers exponents 0 to 3. The arithmetic and geometric series methods work from a
 * first term and a step or ratio, and finite_sum does not call them. Products are always returned
 * unevaluated.
 */
#include "calculus/summation/summation.hpp"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus {
namespace {

// The helpers add and mul take their operands by value so that a braced list can be passed;
// callers ask for simplify() themselves where they need it.
Expression add(std::vector<Expression> terms) { return simplify_addition(terms); }
Expression mul(std::vector<Expression> factors) { return simplify_multiplication(factors); }
// 1·d^(−1), folded by the constructors into an exact rational.
Expression unit_fraction(std::int64_t d) { return mul({Expression::integer(1), simplify_power(Expression::integer(d), Expression::integer(-1))}); }
Expression minus(const Expression& a) { return mul({Expression::integer(-1), a}); }

// n + 1, simplified.
Expression successor(const Expression& n) { return add({n, Expression::integer(1)}).simplify(); }

Expression power_sum_0(const Expression& n) { return n; }
// n·(n + 1)/2, so n = 4 gives 10.
Expression power_sum_1(const Expression& n) { return mul({n, successor(n), unit_fraction(2)}).simplify(); }
// n·(n + 1)·(2n + 1)/6, so n = 3 gives 3·4·7/6 = 14.
Expression power_sum_2(const Expression& n) {
  Expression t = add({mul({Expression::integer(2), n}).simplify(), Expression::integer(1)}).simplify();
  return mul({n, successor(n), t, unit_fraction(6)}).simplify();
}
// The sum of the first n cubes is the square of the sum of the first n integers: n = 3 gives 6² =
// 36.
Expression power_sum_3(const Expression& n) { return simplify_power(power_sum_1(n), Expression::integer(2)).simplify(); }

// The closed forms of Σ_{i=1}^{n} i^k, indexed by k.
constexpr std::array<Expression (*)(const Expression&), 4> kPowerSums{power_sum_0, power_sum_1, power_sum_2,
                                                                      power_sum_3};

Expression call(std::string_view name, std::vector<Expression> args) { return Expression::function(name, std::move(args)); }

// The ratio ρ = b^c of a summand b^k or b^(c·k) with an exact number b and
// an Integer c (|c| ≤ 64); nothing when ρ is 0 or 1, where the geometric
// formula does not hold.
std::optional<Expression> geometric_ratio(const Expression& summand, const Symbol& k) {
  if (!summand.is_pow() || !summand.base().is_number() || !summand.base().number().is_exact()) return std::nullopt;
  const Expression& exponent = summand.exponent();
  std::int64_t c = 1;
  if (!exponent.is_symbol(k)) {
    // Only a product of exactly two operands, the Integer first and the variable second, is
    // recognised; an exponent such as k + 1 is turned away.
    if (!exponent.is_mul() || exponent.operands().size() != 2 || !exponent.operands()[0].is_integer() ||
        !exponent.operands()[1].is_symbol(k))
      return std::nullopt;
    c = exponent.operands()[0].integer_value();
    // The bound limits the size of the exact power b^c computed next.
    if (c < -64 || c > 64) return std::nullopt;
  }
  Expression ratio = simplify_power(summand.base(), Expression::integer(c)).simplify();
  if (!ratio.is_number() || !ratio.number().is_exact()) return std::nullopt;
  const mpq_class r = ratio.number().to_mpq();
  // The check is on the finished ratio, not on b: (−1)^(2·k) has b = −1 but ratio 1, which would
  // make the divisor 1 − ρ zero.
  if (r == 0 || r == 1) return std::nullopt;
  return ratio;
}

}  // namespace

// Both ends count, hence the added 1: from 3 to 7 there are 5 terms.
Expression term_count(const Expression& start, const Expression& end) {
  return add({end, minus(start), Expression::integer(1)}).simplify();
}

// Sums i^k for i from 1 to n. An Integer k from 0 to 3 indexes the table, and anything else gives
// an unevaluated call; the range check must precede the cast to an index.
Expression SummationMethods::power_sum(const Expression& k, const Expression& n) {
  if (k.is_integer() && k.integer_value() >= 0 && k.integer_value() < static_cast<std::int64_t>(kPowerSums.size()))
    return kPowerSums[static_cast<std::size_t>(k.integer_value())](n);
  return call("power_sum", {k, n});
}

// Only a power of the bare variable with a Float exponent is judged: k^(−2.0) converges and
// k^(−1.0), the harmonic series, diverges, while an Integer exponent stays Undetermined.
ConvergenceResult SummationMethods::convergence_test(const Expression& term, const Symbol& variable) {
  if (!term.is_pow() || !term.base().is_symbol(variable) || !term.exponent().is_float())
    return ConvergenceResult::Undetermined;
  const double p = term.exponent().float_value();
  if (p < -1.0) return ConvergenceResult::Converges;
  if (p >= -1.0) return ConvergenceResult::Diverges;
  return ConvergenceResult::Undetermined;  // NaN
}

// n/2·(2a + (n − 1)·d): a = 3, d = 2, n = 4 gives 2·(6 + 6) = 24, which is 3 + 5 + 7 + 9.
Expression SummationMethods::arithmetic_series(const Expression& a, const Expression& d, const Expression& n) {
  Expression half_n = mul({n, unit_fraction(2)});
  Expression twice_a = mul({Expression::integer(2), a});
  Expression steps = mul({add({n, Expression::integer(-1)}), d});
  return mul({half_n, add({twice_a, steps})}).simplify();
}

Expression SummationMethods::geometric_series(const Expression& a, const Expression& r, const Expression& n) {
  Expression ratio = r.simplify();
  // A ratio of one would make the denominator below zero; all n terms then equal a.
  if (ratio.is_number() && ratio.number().is_one()) return mul({a, n}).simplify();
  // a·(1 − r^n)/(1 − r): a = 2, r = 3, n = 4 gives 2·(−80)/(−2) = 80.
  Expression numerator = add({Expression::integer(1), minus(simplify_power(ratio, n).simplify())}).simplify();
  Expression scaled = mul({a, numerator}).simplify();
  Expression denominator = add({Expression::integer(1), minus(ratio)}).simplify();
  return mul({scaled, simplify_power(denominator, Expression::integer(-1))}).simplify();
}

Expression SummationMethods::infinite_geometric_series(const Expression& a, const Expression& r) {
  Expression ratio = r.simplify();
  if (ratio.is_number()) {
    const Number value = ratio.number();
    // Exact ratios are compared as rationals, without rounding. The Float comparison is negated so
    // that NaN, which fails every ordering, counts as diverging.
    const bool diverges = value.is_exact() ? abs(value.to_mpq()) >= 1 : !(std::fabs(value.float_value()) < 1.0);
    if (diverges) return call("infinite_geometric_series", {a, r});
  }
  // A ratio that is not a number arrives here unchecked, so the formula a/(1 − r) then presumes
  // |r| < 1.
  Expression denominator = add({Expression::integer(1), minus(r)}).simplify();
  return mul({a, simplify_power(denominator, Expression::integer(-1))}).simplify();
}

Expression finite_sum(const Expression& summand, const Symbol& variable, const Expression& start,
                      const Expression& end) {
  // This test comes first, so the later branches deal only with summands that contain the
  // variable.
  if (summand.count_variable_occurrences(variable) == 0)
    return mul({summand, term_count(start, end)}).simplify();
  if (auto ratio = geometric_ratio(summand, variable)) {
    // Σ r^k = (r^start − r^(end+1)) / (1 − r)
    Expression first = simplify_power(*ratio, start);
    // The power just after the last term is subtracted: 2^k from 1 to 3 gives (2 − 16)/(1 − 2) =
    // 14.
    Expression past_last = simplify_power(*ratio, add({end, Expression::integer(1)}));
    Expression numerator = add({first, minus(past_last)});
    return mul({numerator, simplify_power(add({Expression::integer(1), minus(*ratio)}), Expression::integer(-1))}).simplify();
  }
  if (summand.is_pow() && summand.base().is_symbol(variable)) {
    const Expression& k = summand.exponent();
    Expression upper = SummationMethods::power_sum(k, end);
    // From 1 the lower sum would be empty, so the upper one is already the answer.
    if (start.is_integer(1)) return upper;
    // The terms below start are taken off again: k² from 3 to 5 is 55 − 5 = 50.
    Expression lower = SummationMethods::power_sum(k, add({start, Expression::integer(-1)}));
    return add({upper, minus(lower)}).simplify();
  }
  if (summand.is_symbol(variable)) {
    // Number of terms times the mean of both ends: from 3 to 6 this is 4·9/2 = 18.
    Expression n = add({end, minus(start), Expression::integer(1)});
    Expression s = add({start, end});
    return mul({n, s, unit_fraction(2)}).simplify();
  }
  return call("finite_sum", {summand, Expression::symbol(variable), start, end});
}

Expression infinite_sum(const Expression& summand, const Symbol& variable, const Expression& start) {
  // Only a Float base is summed here; an exact base such as 1/2 stays in the unevaluated call.
  if (summand.is_pow() && summand.base().is_float() && summand.exponent().is_symbol(variable)) {
    const Expression& r = summand.base();
    // NaN fails this comparison and falls through to the call. Otherwise the sum is r^start/(1 −
    // r): 0.5^k from 2 gives 0.25/0.5 = 0.5.
    if (std::fabs(r.float_value()) < 1.0) {
      Expression denominator = add({Expression::integer(1), minus(r)});
      return mul({simplify_power(r, start), simplify_power(denominator, Expression::integer(-1))}).simplify();
    }
  }
  return call("infinite_sum", {summand, Expression::symbol(variable), start});
}

Expression finite_product(const Expression& e, const Symbol& variable, const Expression& start,
                          const Expression& end) {
  return call("finite_product", {e, Expression::symbol(variable), start, end});
}

Expression infinite_product(const Expression& e, const Symbol& variable, const Expression& start) {
  return call("infinite_product", {e, Expression::symbol(variable), start});
}

}  // namespace quorvane::calculus
