// Conversions between expressions and dense polynomials. They read the
// tree as written, without simplifying it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <type_traits>

#include "core/deep_walk.hpp"
#include "core/dense_sum.hpp"
#include "core/whole_numbers.hpp"
#include "polynomials/poly.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/expand/univariate_terms.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline polynomials {

namespace {

bool is_variable(const Expression& e, const Symbol& x) { return e.is_symbol(x); }

// x^k with k a non-negative machine Integer.
bool is_variable_power(const Expression& e, const Symbol& x) {
  return e.is_pow() && is_variable(e.base(), x) && e.exponent().is_integer() && e.exponent().integer_value() >= 0;
}

// Checked coefficient arithmetic per coefficient type.
template <class C>
struct CoeffOps;

template <>
struct CoeffOps<std::int64_t> {
  static std::optional<std::int64_t> from_number(const Expression& e) {
    if (e.is_integer()) return e.integer_value();
    return std::nullopt;
  }
  static std::int64_t one() { return 1; }
  static bool is_zero(std::int64_t c) { return c == 0; }
  static std::optional<std::int64_t> add(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_add_overflow(a, b, &r)) return std::nullopt;
    return r;
  }
  static std::optional<std::int64_t> mul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) return std::nullopt;
    return r;
  }
};

// r/1000000 with r = f·10^6 rounded half away from zero, saturated (NaN 0).
SmallRational float_to_small_rational(double f) {
  const double scaled = std::round(f * 1e6);
  std::int64_t r;
  if (std::isnan(scaled)) r = 0;
  else if (scaled >= 9223372036854775807.0) r = std::numeric_limits<std::int64_t>::max();
  else if (scaled <= -9223372036854775808.0) r = std::numeric_limits<std::int64_t>::min();
  else r = static_cast<std::int64_t>(scaled);
  return *SmallRational::make(r, 1000000);
}

template <>
struct CoeffOps<SmallRational> {
  static std::optional<SmallRational> from_number(const Expression& e) {
    if (!e.is_number()) return std::nullopt;
    switch (e.number_kind()) {
      case NumberKind::Integer: return SmallRational::integer(e.integer_value());
      case NumberKind::Float: return float_to_small_rational(e.float_value());
      case NumberKind::Rational: return try_bigrational_to_ratio(e.rational_value());
      case NumberKind::BigInteger: return std::nullopt;
    }
    return std::nullopt;
  }
  static SmallRational one() { return SmallRational::integer(1); }
  static bool is_zero(const SmallRational& c) { return c.is_zero(); }
  static std::optional<SmallRational> add(const SmallRational& a, const SmallRational& b) { return a.plus(b); }
  static std::optional<SmallRational> mul(const SmallRational& a, const SmallRational& b) { return a.times(b); }
};

std::size_t bits(const mpz_class& v) { return mpz_sizeinbase(v.get_mpz_t(), 2); }
std::size_t bits(const mpq_class& v) { return rational_bits(v); }

std::optional<mpz_class> exact_number(const Expression& e, const mpz_class*) { return whole_number_value(e); }
// A Float is read as the small rationals read it.
std::optional<mpq_class> exact_number(const Expression& e, const mpq_class*) {
  if (!e.is_float()) return exact_value(e);
  const SmallRational r = float_to_small_rational(e.float_value());
  mpq_class v(mpz_class(static_cast<long>(r.numer())), mpz_class(static_cast<long>(r.denom())));
  v.canonicalize();
  return v;
}

// Whole numbers (or exact rationals) of any size: the wide readings of the
// integer and rational paths. Reading is not the work: the operations bound
// what they take (the gcd the size of its coefficients, division its
// work), so coefficients read whole within the size of the simplifier's
// exact numbers, the bound that also keeps products written unmultiplied
// from growing without end.
template <class T>
struct WideCoeffOps {
  static bool fits(const T& v) { return bits(v) <= kMaxExactNumberBits; }
  static std::optional<T> from_number(const Expression& e) {
    std::optional<T> v = exact_number(e, static_cast<const T*>(nullptr));
    if (v && !fits(*v)) return std::nullopt;
    return v;
  }
  static T one() { return 1; }
  static bool is_zero(const T& c) { return sgn(c) == 0; }
  static std::optional<T> add(const T& a, const T& b) {
    T out = a + b;
    if (!fits(out)) return std::nullopt;
    return out;
  }
  static std::optional<T> mul(const T& a, const T& b) {
    if (bits(a) + bits(b) > kMaxExactNumberBits + 2) return std::nullopt;
    T out = a * b;
    if (!fits(out)) return std::nullopt;
    return out;
  }
};

template <>
struct CoeffOps<mpz_class> : WideCoeffOps<mpz_class> {};
template <>
struct CoeffOps<mpq_class> : WideCoeffOps<mpq_class> {};

template <class C>
bool add_into(std::unordered_map<std::int64_t, C>& map, std::int64_t exponent, const C& c) {
  auto [it, inserted] = map.try_emplace(exponent, c);
  if (inserted) return true;
  auto sum = CoeffOps<C>::add(it->second, c);
  if (!sum) return false;
  it->second = *sum;
  return true;
}

// One term c·x^s of a product; false when a factor does not qualify.
template <class C>
bool extract_product(std::span<const Expression> factors, const Symbol& x, std::unordered_map<std::int64_t, C>& map) {
  C c = CoeffOps<C>::one();
  std::int64_t s = 0;
  for (const Expression& f : factors) {
    std::int64_t add_exponent = 0;
    if (auto n = CoeffOps<C>::from_number(f)) {
      auto product = CoeffOps<C>::mul(c, *n);
      if (!product) return false;
      c = *product;
    } else if (is_variable(f, x)) {
      add_exponent = 1;
    } else if (is_variable_power(f, x)) {
      add_exponent = f.exponent().integer_value();
    } else {
      return false;
    }
    if (__builtin_add_overflow(s, add_exponent, &s)) return false;
  }
  return add_into(map, s, c);
}

template <class C>
bool extract(const Expression& e, const Symbol& x, std::unordered_map<std::int64_t, C>& map) {
  if (auto n = CoeffOps<C>::from_number(e)) return add_into(map, 0, *n);
  if (is_variable(e, x)) return add_into(map, 1, CoeffOps<C>::one());
  if (is_variable_power(e, x)) return add_into(map, e.exponent().integer_value(), CoeffOps<C>::one());
  if (e.is_add()) {
    for (const Expression& term : e.operands())
      if (!extract(term, x, map)) return false;
    return true;
  }
  if (e.is_mul()) return extract_product(flat_factors(e), x, map);
  return false;
}

template <class C>
std::optional<Poly<C>> dense_from_map(const std::unordered_map<std::int64_t, C>& map, std::int64_t max_degree) {
  Poly<C> p;
  if (map.empty()) return p;
  std::int64_t top = 0;
  for (const auto& [exponent, c] : map) top = std::max(top, exponent);
  if (top > max_degree) return std::nullopt;
  p.coeffs.assign(static_cast<std::size_t>(top) + 1, C{});
  for (const auto& [exponent, c] : map) p.coeffs[static_cast<std::size_t>(exponent)] = c;
  while (!p.coeffs.empty() && CoeffOps<C>::is_zero(p.coeffs.back())) p.coeffs.pop_back();
  return p;
}

// The dense list of a sum held as coefficients, each read as the number
// its term holds; none where one does not fit or the degree passes
// max_degree.
template <class C>
std::optional<Poly<C>> dense_from_held_terms(const DenseSumTerms& terms, std::int64_t max_degree) {
  if (terms.degree() > max_degree) return std::nullopt;
  Poly<C> p;
  p.coeffs.assign(std::size_t{terms.degree()} + 1, C{});
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const auto [k, c] = terms[i];
    std::optional<C> value = CoeffOps<C>::from_number(dense_sum_term(terms.symbol(), {0, c}));
    if (!value) return std::nullopt;
    p.coeffs[k] = std::move(*value);
  }
  return p;
}

// A sum whose terms are monomials as the canonical sum writes them, added
// straight into the dense list; none when a term does not read so, a
// coefficient does not fit or an exponent passes max_degree (the general
// reading then decides).
template <class C>
std::optional<Poly<C>> dense_from_sum(const Expression& e, const Symbol& x, std::int64_t max_degree) {
  if (e.holds_dense_terms() && e.dense_terms().symbol() == x) return dense_from_held_terms<C>(e.dense_terms(), max_degree);
  const std::span<const Expression> terms = e.operands();
  std::vector<UnivariateMonomial> read(terms.size());
  std::int64_t top = 0;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (!read_univariate_monomial(terms[i], x, read[i]) || read[i].exponent > max_degree) return std::nullopt;
    top = std::max(top, read[i].exponent);
  }
  Poly<C> p;
  p.coeffs.assign(static_cast<std::size_t>(top) + 1, C{});
  for (const UnivariateMonomial& m : read) {
    std::optional<C> c = m.coefficient == nullptr ? CoeffOps<C>::one() : CoeffOps<C>::from_number(*m.coefficient);
    if (!c) return std::nullopt;
    C& slot = p.coeffs[static_cast<std::size_t>(m.exponent)];
    if (CoeffOps<C>::is_zero(slot)) {
      slot = std::move(*c);
    } else if (auto sum = CoeffOps<C>::add(slot, *c)) {
      slot = std::move(*sum);
    } else {
      return std::nullopt;
    }
  }
  while (!p.coeffs.empty() && CoeffOps<C>::is_zero(p.coeffs.back())) p.coeffs.pop_back();
  return p;
}

// The exponent of x or of x^k, k a machine Integer of at least 0; -1 for
// anything else.
std::int64_t variable_exponent(const Expression& f, const Symbol& x) {
  if (f.is_symbol()) return f.is_symbol(x) ? 1 : -1;
  if (!f.is_pow() || !f.base().is_symbol(x)) return -1;
  const Expression& k = f.exponent();
  return k.is_integer() && k.integer_value() >= 0 ? k.integer_value() : -1;
}

// Words at the given exponents, added into p's list, which grows to hold
// them; false where an exponent passes max_degree or a sum overflows. The
// list starts as long as the terms, the length of a dense polynomial, with
// room for a few zero coefficients among them.
class WordCoefficients {
 public:
  WordCoefficients(Poly<std::int64_t>& p, std::size_t terms, std::int64_t max_degree) : c_(p.coeffs), max_degree_(max_degree) {
    c_.reserve(terms + terms / 4 + 8);
    c_.assign(terms, 0);
  }
  bool add(std::int64_t k, std::int64_t value) {
    if (k < 0 || k > max_degree_) return false;
    const auto at = static_cast<std::size_t>(k);
    if (at >= c_.size()) [[unlikely]] grow(at);
    return !__builtin_add_overflow(c_[at], value, &c_[at]);
  }

 private:
  [[gnu::noinline]] void grow(std::size_t at) { c_.resize(at + 1, 0); }

  std::vector<std::int64_t>& c_;
  std::int64_t max_degree_;
};

// A sum in machine words, read in one pass: the terms as the canonical sum
// writes them (a machine Integer, x or x^k, or a product of an Integer and
// one of those), or a held sum of coefficients that fit words. None where
// a term reads otherwise, a coefficient is wider or an exponent passes
// max_degree; the general reading then decides.
std::optional<Poly<std::int64_t>> words_from_sum(const Expression& e, const Symbol& x, std::int64_t max_degree) {
  std::optional<Poly<std::int64_t>> read(std::in_place);
  Poly<std::int64_t>& p = *read;
  if (e.holds_dense_terms()) {
    const DenseSumTerms terms = e.dense_terms();
    if (!(terms.symbol() == x)) return std::nullopt;
    WordCoefficients words(p, terms.size(), max_degree);
    for (std::size_t i = 0; i < terms.size(); ++i) {
      const auto [k, c] = terms[i];
      if (mpz_fits_slong_p(c) == 0 || !words.add(k, mpz_get_si(c))) return std::nullopt;
    }
  } else {
    const std::span<const Expression> terms = e.operands();
    WordCoefficients words(p, terms.size(), max_degree);
    for (const Expression& t : terms) {
      if (t.is_integer()) {
        if (!words.add(0, t.integer_value())) return std::nullopt;
        continue;
      }
      std::int64_t value = 1;
      const Expression* power = &t;
      if (t.is_mul()) {
        const std::span<const Expression> factors = t.operands();
        if (factors.size() != 2 || !factors[0].is_integer()) return std::nullopt;
        value = factors[0].integer_value();
        power = &factors[1];
      }
      if (!words.add(variable_exponent(*power, x), value)) return std::nullopt;
    }
  }
  while (!p.coeffs.empty() && p.coeffs.back() == 0) p.coeffs.pop_back();
  return read;
}

template <class C>
std::optional<Poly<C>> poly_from_expression(const Expression& e, const Symbol& x,
                                            std::int64_t max_degree = kMaxDensePolyDegree) {
  if constexpr (std::is_same_v<C, std::int64_t>) {
    if (e.is_add()) {
      std::optional<Poly<C>> p = words_from_sum(e, x, max_degree);
      if (p) return p;
    }
  }
  if (e.is_add())
    if (auto p = dense_from_sum<C>(e, x, max_degree)) return p;
  std::unordered_map<std::int64_t, C> map;
  if (!walk_on_fitting_stack(e, [&] { return extract(e, x, map); })) return std::nullopt;
  return dense_from_map(map, max_degree);
}

// c·x^i through the canonical constructors, for c not zero.
Expression monomial(Expression coefficient, bool coefficient_is_one, std::size_t i, const Symbol& x) {
  if (i == 0) return coefficient;
  Expression power = i == 1 ? Expression::symbol(x) : Expression::pow(Expression::symbol(x), Expression::integer(static_cast<std::int64_t>(i)));
  if (coefficient_is_one) return power;
  return Expression::mul({std::move(coefficient), std::move(power)});
}

Expression sum_of(std::vector<Expression> terms) {
  if (terms.empty()) return Expression::integer(0);
  if (terms.size() == 1) return std::move(terms[0]);
  return Expression::add(std::move(terms));
}

// Σ c_k·x^k over the non-zero coefficients, each through `number`.
template <class C, class Number>
Expression dense_to_expression(const std::vector<C>& coeffs, const Symbol& x, Number number) {
  std::vector<Expression> terms;
  for (std::size_t i = 0; i < coeffs.size(); ++i) {
    const C& c = coeffs[i];
    if (CoeffOps<C>::is_zero(c)) continue;
    terms.push_back(monomial(number(c), c == CoeffOps<C>::one(), i, x));
  }
  return sum_of(std::move(terms));
}

bool is_whole(const Expression& e) { return e.is_integer() || whole_number_value(e).has_value(); }

bool is_int_polynomial_walk(const Expression& e, const Symbol& x) {
  if (is_whole(e) || is_variable(e, x) || is_variable_power(e, x)) return true;
  if (e.is_add())
    return std::all_of(e.operands().begin(), e.operands().end(),
                       [&](const Expression& t) { return is_int_polynomial_walk(t, x); });
  if (e.is_mul()) {
    const std::vector<Expression> factors = flat_factors(e);
    return std::all_of(factors.begin(), factors.end(), [&](const Expression& f) {
      return is_whole(f) || is_variable(f, x) || is_variable_power(f, x);
    });
  }
  return false;
}

CoefficientType classify(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Number:
      switch (e.number_kind()) {
        case NumberKind::Integer: return CoefficientType::Integer;
        case NumberKind::Float:
        case NumberKind::Rational: return CoefficientType::Rational;
        case NumberKind::BigInteger: return CoefficientType::Other;
      }
      return CoefficientType::Other;
    case ExprKind::Symbol:
      return is_variable(e, x) ? CoefficientType::Integer : CoefficientType::Other;
    case ExprKind::Add:
    case ExprKind::Mul: {
      CoefficientType whole = CoefficientType::Integer;
      for (const Expression& child : e.operands()) {
        const CoefficientType t = classify(child, x);
        if (t == CoefficientType::Other) return t;
        if (t == CoefficientType::Rational) whole = t;
      }
      return whole;
    }
    case ExprKind::Pow:
      if (is_variable(e.base(), x) && e.exponent().is_integer())
        return e.exponent().integer_value() >= 0 ? CoefficientType::Integer : CoefficientType::Other;
      return CoefficientType::Other;
    default:
      return CoefficientType::Other;
  }
}

}  // namespace

template <>
IntPoly IntPoly::negate() const {
  IntPoly out;
  out.coeffs.reserve(coeffs.size());
  for (std::int64_t c : coeffs)
    out.coeffs.push_back(c == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -c);
  return out;
}

template <>
RationalPoly RationalPoly::negate() const {
  RationalPoly out;
  out.coeffs.reserve(coeffs.size());
  for (const SmallRational& c : coeffs) {
    // A numerator of -2^63 saturates like the integer case.
    auto n = c.negated();
    out.coeffs.push_back(n ? *n : *SmallRational::make(std::numeric_limits<std::int64_t>::max(), c.denom()));
  }
  return out;
}

bool is_int_polynomial(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return is_int_polynomial_walk(e, x); });
}

bool extract_int_coefficients(const Expression& e, const Symbol& x, IntCoefficientMap& map) {
  return walk_on_fitting_stack(e, [&] { return extract(e, x, map); });
}

bool extract_rational_coefficients(const Expression& e, const Symbol& x, RationalCoefficientMap& map) {
  return walk_on_fitting_stack(e, [&] { return extract(e, x, map); });
}

template <>
std::optional<IntPoly> IntPoly::try_from_expression(const Expression& e, const Symbol& x) {
  return poly_from_expression<std::int64_t>(e, x);
}

template <>
std::optional<BigIntPoly> BigIntPoly::try_from_expression(const Expression& e, const Symbol& x) {
  return poly_from_expression<mpz_class>(e, x);
}

std::optional<BigIntPoly> big_int_poly_to_degree(const Expression& e, const Symbol& x, std::int64_t max_degree) {
  return poly_from_expression<mpz_class>(e, x, max_degree);
}

std::optional<IntPoly> int_poly_to_degree(const Expression& e, const Symbol& x, std::int64_t max_degree) {
  return poly_from_expression<std::int64_t>(e, x, max_degree);
}

template <>
std::optional<BigRationalPoly> BigRationalPoly::try_from_expression(const Expression& e, const Symbol& x) {
  return poly_from_expression<mpq_class>(e, x);
}

template <>
Expression BigRationalPoly::to_expression(const Symbol& x) const {
  return dense_to_expression(coeffs, x, [](const mpq_class& c) { return rational_expression(c); });
}

std::optional<RationalPoly> try_rational_poly_from_expression(const Expression& e, const Symbol& x) {
  return poly_from_expression<SmallRational>(e, x);
}

// Whole coefficients: the canonical sum built at once, in canonical order,
// from the coefficients read in place (a machine word through a read-only
// record over its magnitude).
template <>
Expression IntPoly::to_expression(const Symbol& x) const {
  static_assert(GMP_NUMB_BITS == 64 && GMP_NAIL_BITS == 0, "a machine word is one limb");
  std::vector<std::uint32_t> exponents;
  std::vector<mp_limb_t> magnitudes;
  for (std::size_t k = 0; k < coeffs.size(); ++k) {
    if (coeffs[k] == 0) continue;
    exponents.push_back(static_cast<std::uint32_t>(k));
    magnitudes.push_back(coeffs[k] < 0 ? 0 - static_cast<mp_limb_t>(coeffs[k]) : static_cast<mp_limb_t>(coeffs[k]));
  }
  std::vector<__mpz_struct> records(exponents.size());
  std::vector<DenseSumTerm> terms(exponents.size());
  for (std::size_t i = 0; i < exponents.size(); ++i) {
    records[i] = __mpz_struct{0, coeffs[exponents[i]] < 0 ? -1 : 1, &magnitudes[i]};
    terms[i] = {exponents[i], &records[i]};
  }
  return univariate_tree(x, terms);
}

template <>
Expression BigIntPoly::to_expression(const Symbol& x) const {
  std::vector<DenseSumTerm> terms;
  for (std::size_t k = 0; k < coeffs.size(); ++k)
    if (sgn(coeffs[k]) != 0) terms.push_back({static_cast<std::uint32_t>(k), coeffs[k].get_mpz_t()});
  return univariate_tree(x, terms);
}

Expression rational_poly_to_expression(const std::vector<SmallRational>& coeffs, const Symbol& x) {
  return dense_to_expression(coeffs, x, [](const SmallRational& c) {
    return c.denom() == 1 ? Expression::integer(c.numer()) : Expression::rational(c.numer(), c.denom());
  });
}

CoefficientType analyze_coefficient_type(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return classify(e, x); });
}

}  // namespace quorvane::polynomials
