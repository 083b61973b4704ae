/*
 * Integrates in two stages: detect reduces the expression to one alternative of TrigPattern, which
 * holds names, powers and coefficients, and integrate_pattern builds the antiderivative from it.
 * Powers of sine and cosine go on to the powers namespace, products of sines and cosines of
 * multiples of x to product_to_sum and products, and the other functions have their answers
 * written out case by case. An absent value from either stage means no answer. Coefficients are
 * GMP integers and rationals, so they stay exact.
 */
#include "calculus/integrals/trigonometric.hpp"

#include <array>
#include <string_view>

#include "calculus/integrals/integral_support.hpp"

namespace quorvane::inline calculus::trigonometric {
namespace {

using integrals::call;
using integrals::product;
using integrals::sum;

// The position of a name here is its value in Counter and its slot in TrigPowers, so the two lists
// have to change together.
constexpr std::array<std::string_view, 6> kNames{"sin", "cos", "tan", "sec", "cot", "csc"};
enum Counter { Sin, Cos, Tan, Sec, Cot, Csc };

std::optional<std::size_t> counter_of(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return i;
  return std::nullopt;
}

mpz_class big(std::int64_t v) { return mpz_class(std::to_string(v)); }
Expression integer(const mpz_class& v) { return Expression::big_integer(v); }
// The exact p/q; none for q = 0.
std::optional<Expression> ratio(const mpz_class& p, const mpz_class& q) {
  return integrals::exact_ratio(mpq_class(p), mpq_class(q));
}
Expression fn_of(std::string_view name, const Symbol& x) { return call(name, Expression::symbol(x)); }
Expression fn_of_multiple(std::string_view name, const mpz_class& k, const Symbol& x) {
  return call(name, product({integer(k), Expression::symbol(x)}));
}

// The argument has to be x itself, so sin(2x) fails here. The optional is tested for presence, so
// the index 0 of sin still counts as found.
bool is_trig_call_of_x(const Expression& e, const Symbol& x) {
  return e.is_function() && e.function_args().size() == 1 && e.function_args()[0].is_symbol(x) &&
         counter_of(e.function_name());
}

std::optional<TrigPattern> single(std::string_view name, std::int64_t n) {
  if (name == "sin") return SinCosPower{n, 0};
  if (name == "cos") return SinCosPower{0, n};
  if (name == "tan") return TanPower{n};
  if (name == "cot") return CotPower{n};
  if (name == "sec") return SecPower{n};
  if (name == "csc") return CscPower{n};
  return std::nullopt;
}

// Tries a lone call, then an integer power, then a product. In a product each factor has to be
// accounted for: the 2 in 2·sin(x) ends in unmatched and the whole shape is refused.
std::optional<TrigPattern> detect(const Expression& e, const Symbol& x) {
  if (e.is_function()) {
    if (!is_trig_call_of_x(e, x)) return std::nullopt;
    return single(e.function_name(), 1);
  }
  if (e.is_pow()) {
    if (!is_trig_call_of_x(e.base(), x) || !e.exponent().is_integer()) return std::nullopt;
    return single(e.base().function_name(), e.exponent().integer_value());
  }
  if (!e.is_mul()) return std::nullopt;
  const auto factors = e.operands();
  // Comes before the counters because they accept x alone as argument: sin(2x)·cos(3x) is caught
  // here with coefficients 2 and 3, and sin(x)·cos(x) with 1 and 1. Powers are not plain calls and
  // go on to the counters.
  if (factors.size() == 2) {
    auto f1 = detection::extract_trig_function_with_coeff(factors[0], x);
    auto f2 = detection::extract_trig_function_with_coeff(factors[1], x);
    const auto sin_or_cos = [](const std::string& n) { return n == "sin" || n == "cos"; };
    if (f1 && f2 && sin_or_cos(f1->first) && sin_or_cos(f2->first))
      return SinCosProduct{f1->first, f1->second, f2->first, f2->second};
  }
  TrigPowers c{};
  std::vector<Expression> unmatched;
  for (const Expression& f : factors) {
    if (f.is_pow() && f.base().is_function() && f.base().function_args().size() == 1 &&
        f.base().function_args()[0].is_symbol(x) && f.exponent().is_integer()) {
      if (!detection::update_trig_powers(f.base().function_name(), f.exponent().integer_value(), c, unmatched, f))
        return std::nullopt;
    } else if (f.is_function() && f.function_args().size() == 1 && f.function_args()[0].is_symbol(x)) {
      if (!detection::update_trig_powers(f.function_name(), 1, c, unmatched, f)) return std::nullopt;
    } else {
      unmatched.push_back(f);
    }
  }
  if (!unmatched.empty()) return std::nullopt;
  // One family may hold nonzero counters, and at least one of its two must be positive:
  // sin(x)^3·cos(x)^(−1) gives SinCosPower{3, −1}, while sin(x)·tan(x) matches none of the three
  // tests.
  if ((c[Sin] >= 1 || c[Cos] >= 1) && c[Tan] == 0 && c[Sec] == 0 && c[Cot] == 0 && c[Csc] == 0)
    return SinCosPower{c[Sin], c[Cos]};
  if ((c[Tan] >= 1 || c[Sec] >= 1) && c[Sin] == 0 && c[Cos] == 0 && c[Cot] == 0 && c[Csc] == 0)
    return TanSecPower{c[Tan], c[Sec]};
  if ((c[Cot] >= 1 || c[Csc] >= 1) && c[Sin] == 0 && c[Cos] == 0 && c[Tan] == 0 && c[Sec] == 0)
    return CotCscPower{c[Cot], c[Csc]};
  return std::nullopt;
}

Expression minus(Expression e) { return product({Expression::integer(-1), std::move(e)}); }

// sin(a x)·sin(b x), cos·cos and sin·cos by the product-to-sum rules.
std::optional<Expression> product_to_sum(const std::string& first, std::int64_t a_in, const std::string& second,
                                         std::int64_t b_in, const Symbol& x) {
  if (first != second) {
    if (first == "sin") return products::integrate_sin_cos_product(a_in, b_in, x);
    return products::integrate_sin_cos_product(b_in, a_in, x);
  }
  const mpz_class a = big(a_in), b = big(b_in);
  const Expression var = Expression::symbol(x);
  // ∫sin(ax)sin(bx) = sin(dx)/(2d) − sin(sx)/(2s); cos·cos adds the second.
  const mpz_class sign = first == "sin" ? -1 : 1;
  // Equal coefficients would make d zero below, so the constant half of the square is integrated
  // to x/2: sin(3x)·sin(3x) gives x/2 − sin(6x)/12.
  if (a == b) {
    auto k = ratio(sign, 4 * a);
    if (!k) return std::nullopt;
    return sum({product({Expression::rational(1, 2), var}), product({*k, fn_of_multiple("sin", 2 * a, x)})});
  }
  // sin(3x)·sin(x) has d = 2 and s = 4 and gives sin(2x)/4 − sin(4x)/8. Opposite coefficients make
  // s zero, and ratio then gives none.
  const mpz_class d = a - b, s = a + b;
  auto kd = ratio(1, 2 * d);
  auto ks = ratio(sign, 2 * s);
  if (!kd || !ks) return std::nullopt;
  return sum({product({*kd, fn_of_multiple("sin", d, x)}), product({*ks, fn_of_multiple("sin", s, x)})});
}

std::optional<Expression> integrate_pattern(const TrigPattern& pattern, const Symbol& x) {
  const Expression var = Expression::symbol(x);
  const auto f = [&](std::string_view name) { return fn_of(name, x); };
  if (const auto* p = std::get_if<SinCosPower>(&pattern))
    return powers::integrate_sin_cos_power(p->sin_power, p->cos_power, x);
  if (const auto* p = std::get_if<TanPower>(&pattern)) {
    if (p->n == 1) return minus(call("ln", f("cos")));
    if (p->n == 2) return sum({f("tan"), minus(var)});
    return std::nullopt;
  }
  if (const auto* p = std::get_if<CotPower>(&pattern)) {
    if (p->n == 1) return call("ln", f("sin"));
    if (p->n == 2) return sum({minus(f("cot")), minus(var)});
    return std::nullopt;
  }
  if (const auto* p = std::get_if<SecPower>(&pattern)) {
    if (p->n == 1) return call("ln", sum({f("sec"), f("tan")}));
    if (p->n == 2) return f("tan");
    return std::nullopt;
  }
  if (const auto* p = std::get_if<CscPower>(&pattern)) {
    if (p->n == 1) return minus(call("ln", sum({f("csc"), f("cot")})));
    if (p->n == 2) return minus(f("cot"));
    return std::nullopt;
  }
  if (const auto* p = std::get_if<TanSecPower>(&pattern)) {
    const std::pair<std::int64_t, std::int64_t> k{p->tan_power, p->sec_power};
    if (k == std::pair<std::int64_t, std::int64_t>{0, 2}) return f("tan");
    if (k == std::pair<std::int64_t, std::int64_t>{1, 1}) return f("sec");
    if (k == std::pair<std::int64_t, std::int64_t>{2, 0}) return sum({f("tan"), minus(var)});
    // With u = tan x and du = sec²x dx this is ∫u³ du = u⁴/4. The pairs are matched exactly, so
    // tan²·sec² gives none.
    if (k == std::pair<std::int64_t, std::int64_t>{3, 2})
      return product({Expression::rational(1, 4), integrals::power(f("tan"), Expression::integer(4))});
    return std::nullopt;
  }
  if (const auto* p = std::get_if<CotCscPower>(&pattern)) {
    const std::pair<std::int64_t, std::int64_t> k{p->cot_power, p->csc_power};
    if (k == std::pair<std::int64_t, std::int64_t>{0, 2}) return minus(f("cot"));
    if (k == std::pair<std::int64_t, std::int64_t>{1, 1}) return minus(f("csc"));
    if (k == std::pair<std::int64_t, std::int64_t>{2, 0}) return sum({minus(f("cot")), minus(var)});
    return std::nullopt;
  }
  // The branches above return for the other seven alternatives, so std::get holds here. An
  // alternative added to TrigPattern without its own branch would make it throw.
  const auto& p = std::get<SinCosProduct>(pattern);
  return product_to_sum(p.first_name, p.first_coefficient, p.second_name, p.second_coefficient, x);
}

}  // namespace

// A returned value is not necessarily a closed form: powers beyond the bounds come back as an
// unevaluated integral.
std::optional<Expression> try_trigonometric_integration(const Expression& e, const Symbol& x) {
  auto pattern = detect(e, x);
  if (!pattern) return std::nullopt;
  return integrate_pattern(*pattern, x);
}

namespace powers {
namespace {

// ∫ s^m·(1 − s²)^k ds = Σ_j C(k, j)(−1)^j s^(m+2j+1)/(m+2j+1), with
// ln|s| for the term m + 2j + 1 = 0, at s = the given call.
Expression odd_partner_integral(std::int64_t m, std::int64_t k, const Expression& s) {
  std::vector<Expression> terms;
  mpz_class binomial = 1;
  for (std::int64_t j = 0; j <= k; ++j) {
    // For m = 2 and k = 1 the terms are s³/3 and −s⁵/5.
    const mpz_class c = (j % 2 == 0 ? 1 : -1) * binomial;
    const mpz_class e = big(m) + 2 * j + 1;
    if (e == 0) {
      terms.push_back(product({integer(c), integrals::ln_abs(s)}));
    } else {
      terms.push_back(product({*ratio(c, e), integrals::power(s, integer(e))}));
    }
    // Steps from C(k, j) to C(k, j+1). Multiplying first keeps the integer division exact: with k
    // = 3, 1·3/1 = 3, 3·2/2 = 3, 3·1/3 = 1.
    binomial = binomial * (k - j) / (j + 1);
  }
  return sum(std::move(terms));
}

// ∫sin^m·cos^n for even m, n >= 0 by the reduction formulas
// I(m, n) = sin^(m+1) cos^(n−1)/(m+n) + (n−1)/(m+n)·I(m, n−2) and
// I(m, 0) = −sin^(m−1) cos/m + (m−1)/m·I(m−2, 0), from I(0, 0) = x.
Expression even_powers_integral(std::int64_t m, std::int64_t n, const Symbol& x) {
  const Expression sin_x = fn_of("sin", x), cos_x = fn_of("cos", x);
  const auto pw = [](const Expression& b, std::int64_t k) { return integrals::power(b, Expression::integer(k)); };
  std::vector<Expression> terms;
  mpq_class scale = 1;
  // Cosine powers are used up first, since the second formula holds for n = 0 alone. scale carries
  // the product of the factors in front of the remaining integral.
  while (n >= 2) {
    terms.push_back(product({rational_expression(scale / (m + n)), pw(sin_x, m + 1), pw(cos_x, n - 1)}));
    scale *= mpq_class(n - 1, m + n);
    scale.canonicalize();
    n -= 2;
  }
  // sin⁴ gives −sin³·cos/4, then −3·sin·cos/8, and leaves scale = 3/8 for the final term in x.
  while (m >= 2) {
    terms.push_back(product({rational_expression(-scale / m), pw(sin_x, m - 1), cos_x}));
    scale *= mpq_class(m - 1, m);
    scale.canonicalize();
    m -= 2;
  }
  terms.push_back(product({rational_expression(scale), Expression::symbol(x)}));
  return sum(std::move(terms));
}

}  // namespace

std::optional<Expression> integrate_sin_cos_power(std::int64_t m, std::int64_t n, const Symbol& x) {
  const Expression var = Expression::symbol(x);
  const Expression sin_x = fn_of("sin", x), cos_x = fn_of("cos", x);
  const auto unevaluated = [&] {
    return integrals::unevaluated(
        product({integrals::power(sin_x, Expression::integer(m)), integrals::power(cos_x, Expression::integer(n))}), x);
  };
  // Negative odd powers do not count: the substitution needs one sine or cosine to spare for du
  // and an even, nonnegative rest to rewrite.
  const auto odd = [](std::int64_t k) { return k >= 1 && k % 2 == 1; };
  if (m == 1 && n == 0) return minus(cos_x);
  if (m == 0 && n == 1) return sin_x;
  // Each path in this block returns, so where both powers are odd the sine is the one rewritten,
  // and the test of n below sees an m that is even or negative.
  if (odd(m)) {
    if (m == 3 && n == 0)
      return sum({minus(cos_x), product({integrals::power(cos_x, Expression::integer(3)), Expression::rational(1, 3)})});
    // A single sine is −du itself, leaving one power of cosine and no sum, so n is not bounded
    // here. n1 is a GMP integer because n + 1 may pass the 64-bit range.
    if (m == 1) {
      const mpz_class n1 = big(n) + 1;
      auto k = ratio(-1, n1);
      if (!k) return std::nullopt;
      return product({*k, integrals::power(cos_x, integer(n1))});
    }
    // u = cos x: −∫(1 − u²)^k u^n du.
    if (m <= kMaxOddPower && n > -kMaxOddPower && n < kMaxOddPower) return minus(odd_partner_integral(n, (m - 1) / 2, cos_x));
    // Within the bounds the sum has at most (199 − 1)/2 + 1 = 100 terms; past them the integral is
    // returned unevaluated.
    return unevaluated();
  }
  if (odd(n)) {
    if (n == 3 && m == 0)
      return sum({sin_x, product({Expression::integer(-1), integrals::power(sin_x, Expression::integer(3)),
                                  Expression::rational(1, 3)})});
    if (n == 1) {
      const mpz_class m1 = big(m) + 1;
      auto k = ratio(1, m1);
      if (!k) return std::nullopt;
      return product({integrals::power(sin_x, integer(m1)), *k});
    }
    // u = sin x: ∫u^m (1 − u²)^k du.
    if (n <= kMaxOddPower && m > -kMaxOddPower && m < kMaxOddPower) return odd_partner_integral(m, (n - 1) / 2, sin_x);
    return unevaluated();
  }
  // Neither power is odd and positive from here on. The loops of even_powers_integral would skip a
  // negative power and answer as if it were 0, so such input stops here.
  if (m < 0 || n < 0) return std::nullopt;
  if (m == 0 && n == 2)
    return sum({product({Expression::rational(1, 2), var}),
                product({Expression::rational(1, 4), fn_of_multiple("sin", 2, x)})});
  if (m == 2 && n == 0)
    return sum({product({Expression::rational(1, 2), var}),
                product({Expression::rational(-1, 4), fn_of_multiple("sin", 2, x)})});
  // sin²·cos² = sin²(2x)/4 = (1 − cos 4x)/8, hence x/8 − sin(4x)/32.
  if (m == 2 && n == 2)
    return sum({product({Expression::rational(1, 8), var}),
                product({Expression::rational(-1, 32), fn_of_multiple("sin", 4, x)})});
  // Each reduction lowers a power by 2, so 64 in total means at most 32 terms before the one in x.
  // Powers 0 and 0 also land here and give x.
  if (m + n <= kMaxEvenPowers) return even_powers_integral(m, n, x);
  return unevaluated();
}

}  // namespace powers

namespace products {

std::optional<Expression> integrate_sin_cos_product(std::int64_t a_in, std::int64_t b_in, const Symbol& x) {
  const mpz_class a = big(a_in), b = big(b_in);
  // sin(ax)·cos(ax) = sin(2ax)/2, so a = 1 gives −cos(2x)/4. The general form below would divide
  // by d = 0.
  if (a == b) {
    auto k = ratio(-1, 4 * a);
    if (!k) return std::nullopt;
    return product({*k, fn_of_multiple("cos", 2 * a, x)});
  }
  const mpz_class d = a - b, s = a + b;
  auto kd = ratio(-1, 2 * d);
  auto ks = ratio(-1, 2 * s);
  if (!kd || !ks) return std::nullopt;
  return sum({product({*kd, fn_of_multiple("cos", d, x)}), product({*ks, fn_of_multiple("cos", s, x)})});
}

}  // namespace products

namespace detection {

// Accepts a call of any name; detect filters for sine and cosine. The coefficient may stand on
// either side of x, but a product of three, such as 2·x·y, gives none.
std::optional<std::pair<std::string, std::int64_t>> extract_trig_function_with_coeff(const Expression& factor,
                                                                                     const Symbol& x) {
  if (!factor.is_function() || factor.function_args().size() != 1) return std::nullopt;
  const Expression& arg = factor.function_args()[0];
  if (arg.is_symbol(x)) return std::pair{factor.function_name(), std::int64_t{1}};
  if (!arg.is_mul() || arg.operands().size() != 2) return std::nullopt;
  const Expression& a = arg.operands()[0];
  const Expression& b = arg.operands()[1];
  if (a.is_integer() && b.is_symbol(x)) return std::pair{factor.function_name(), a.integer_value()};
  if (b.is_integer() && a.is_symbol(x)) return std::pair{factor.function_name(), b.integer_value()};
  return std::nullopt;
}

bool update_trig_powers(const std::string& name, std::int64_t power, TrigPowers& counters,
                        std::vector<Expression>& unmatched, const Expression& factor) {
  const auto i = counter_of(name);
  if (!i) {
    // An unknown name is not an overflow, hence true; detect refuses the shape later because
    // unmatched is not empty.
    unmatched.push_back(factor);
    return true;
  }
  // The builtin stores the wrapped sum even when it overflows, so after false the counters are
  // unusable; detect gives up at once.
  return !__builtin_add_overflow(counters[*i], power, &counters[*i]);
}

}  // namespace detection

}  // namespace quorvane::calculus::trigonometric
