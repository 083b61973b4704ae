#include "calculus/series/derivative_values.hpp"

#include <bit>
#include <string_view>
#include <unordered_map>

#include "core/deep_walk.hpp"
#include "core/tree_walk.hpp"
#include "parser/function_names.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline calculus {
namespace {

// Entry k is the k-th derivative at the point; every series of one call
// has the same length n + 1.
using Values = std::vector<mpq_class>;

// Bits of an exact power u₀^p that may be formed; the simplifier keeps
// larger powers unevaluated, which no rational stands for.
constexpr std::size_t kMaxPowerBits = 65536;

// The size of a rational for the work count: the words of its numerator,
// and eight for each word of a denominator other than 1, whose reductions
// cost far more than the products.
std::uint64_t weighted_words(const mpq_class& q) {
  return mpz_size(q.get_num_mpz_t()) + 8 * (mpz_size(q.get_den_mpz_t()) - 1);
}

class SeriesBuilder {
 public:
  SeriesBuilder(const Symbol& x, mpq_class a, std::uint32_t n) : x_(x), a_(std::move(a)), length_(n + std::size_t{1}) {}

  bool exhausted() const { return exhausted_; }

  // The series of e, or nothing when e has no rational series at the point.
  std::optional<Values> series(const Expression& e) {
    if (exhausted_) return std::nullopt;
    if (!e.is_compound()) return leaf(e);
    if (auto found = memo_.find(e.node_for_equality()); found != memo_.end()) return found->second;
    std::optional<Values> out = compound(e);
    if (exhausted_) return std::nullopt;
    memo_.emplace(e.node_for_equality(), out);
    return out;
  }

 private:
  Values constant(const mpq_class& c) const {
    Values v(length_);
    v[0] = c;
    return v;
  }

  std::optional<Values> leaf(const Expression& e) const {
    if (e.is_symbol(x_)) {
      Values v = constant(a_);
      if (length_ > 1) v[1] = 1;
      return v;
    }
    if (!e.is_number() || !e.number().is_exact()) return std::nullopt;
    auto value = exact_value(e);
    if (!value) return std::nullopt;
    return constant(*value);
  }

  std::optional<Values> compound(const Expression& e) {
    if (e.is_add() || e.is_mul()) {
      std::optional<Values> out;
      for (const Expression& operand : e.operands()) {
        auto s = series(operand);
        if (!s) return std::nullopt;
        out = !out ? std::move(*s) : (e.is_add() ? sum(*out, *s) : product(*out, *s));
      }
      return out;
    }
    if (e.is_pow()) {
      auto exponent = e.exponent().is_number() ? exact_value(e.exponent()) : std::nullopt;
      if (!exponent) return std::nullopt;
      auto base = series(e.base());
      if (!base) return std::nullopt;
      return power(*base, *exponent);
    }
    if (e.is_function() && e.function_args().size() == 1) {
      auto argument = series(e.function_args()[0]);
      if (!argument) return std::nullopt;
      return function(canonical_function_name(e.function_name()), *argument);
    }
    return std::nullopt;
  }

  // `name` is the parser's name of the call (arctan for a raw atan).
  std::optional<Values> function(std::string_view name, const Values& u) {
    const bool at_zero = sgn(u[0]) == 0;
    if (name == "exp" && at_zero) return exponential(u);
    if ((name == "sin" || name == "cos" || name == "tan") && at_zero) {
      auto [s, c] = sine_cosine(u, -1);
      if (name == "sin") return s;
      if (name == "cos") return c;
      return quotient(s, c);
    }
    if ((name == "sinh" || name == "cosh" || name == "tanh") && at_zero) {
      auto [s, c] = sine_cosine(u, 1);
      if (name == "sinh") return s;
      if (name == "cosh") return c;
      return quotient(s, c);
    }
    // ln u = ∫ u′/u, atan u = ∫ u′/(1 + u²), asin u = ∫ u′·(1 − u²)^(−1/2)
    if (name == "ln" && u[0] == 1) return integral(quotient(derivative(u), u));
    if (name == "arctan" && at_zero)
      return integral(quotient(derivative(u), sum(constant(1), product(u, u))));
    if (name == "arcsin" && at_zero) {
      Values one_minus_square = product(u, u);
      for (mpq_class& v : one_minus_square) v = -v;
      one_minus_square[0] += 1;
      auto root = power(one_minus_square, mpq_class(-1, 2));
      if (!root) return std::nullopt;
      return integral(product(derivative(u), *root));
    }
    return std::nullopt;
  }

  // Σ_{j=lo…k} C(k, j)·A[j]·B[k − j + shift]: one Leibniz sum of the k-th
  // derivative of a product, B optionally read one derivative further.
  mpq_class leibniz(const Values& a, const Values& b, std::size_t k, std::size_t lo, std::size_t shift = 0) {
    mpq_class total;
    mpz_class binomial = 1;
    mpq_class term;
    for (std::size_t j = 0; j <= k; ++j) {
      if (j >= lo && j < a.size() && sgn(a[j]) != 0 && sgn(b[k - j + shift]) != 0) {
        const std::uint64_t words = weighted_words(a[j]) + weighted_words(b[k - j + shift]) +
                                    mpz_size(binomial.get_mpz_t()) + weighted_words(total);
        work_ += words * words;
        if (work_ > kMaxExactSeriesWork) {
          exhausted_ = true;
          return total;
        }
        term = a[j] * b[k - j + shift];
        if (binomial != 1) term *= binomial;
        total += term;
      }
      binomial *= static_cast<unsigned long>(k - j);
      mpz_divexact_ui(binomial.get_mpz_t(), binomial.get_mpz_t(), static_cast<unsigned long>(j + 1));
    }
    return total;
  }

  static Values sum(const Values& a, const Values& b) {
    Values out(std::min(a.size(), b.size()));
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = a[k] + b[k];
    return out;
  }

  Values product(const Values& a, const Values& b) {
    Values out(std::min(a.size(), b.size()));
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = leibniz(a, b, k, 0);
    return out;
  }

  // A/B with B(a) ≠ 0: A = B·R solved for R one derivative at a time.
  Values quotient(const Values& a, const Values& b) {
    Values out(std::min(a.size(), b.size()));
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = (a[k] - leibniz(b, out, k, 1)) / b[0];
    return out;
  }

  static Values derivative(const Values& u) { return Values(u.begin() + 1, u.end()); }

  // ∫u from value 0 at the point, one entry longer than u.
  static Values integral(const Values& u) {
    Values out(u.size() + 1);
    for (std::size_t k = 0; k < u.size(); ++k) out[k + 1] = u[k];
    return out;
  }

  // E = exp(u) with u(a) = 0, from E′ = u′·E.
  Values exponential(const Values& u) {
    const Values du = derivative(u);
    Values e(u.size());
    e[0] = 1;
    for (std::size_t k = 0; k + 1 < e.size(); ++k) e[k + 1] = leibniz(du, e, k, 0);
    return e;
  }

  // sin and cos of u (sign −1), or sinh and cosh (sign 1), with u(a) = 0:
  // S′ = u′·C, C′ = sign·u′·S.
  std::pair<Values, Values> sine_cosine(const Values& u, int sign) {
    const Values du = derivative(u);
    Values s(u.size()), c(u.size());
    c[0] = 1;
    for (std::size_t k = 0; k + 1 < u.size(); ++k) {
      s[k + 1] = leibniz(du, c, k, 0);
      c[k + 1] = leibniz(du, s, k, 0);
      if (sign < 0) c[k + 1] = -c[k + 1];
    }
    return {std::move(s), std::move(c)};
  }

  // u^p: by squaring when u(a) = 0 (p a non-negative integer), else from
  // u·P′ = p·u′·P with P(a) = u(a)^p rational.
  std::optional<Values> power(const Values& u, const mpq_class& p) {
    const bool integral_exponent = p.get_den() == 1;
    if (sgn(u[0]) == 0) {
      if (!integral_exponent || sgn(p) < 0) return std::nullopt;
      if (p > static_cast<unsigned long>(u.size())) return constant(0);
      return power_by_squaring(u, p.get_num().get_ui());
    }
    // The derivatives hold u^(p − k); the simplifier leaves a fraction to a
    // negative power other than −1 as it is, a value no rational stands for.
    if (sgn(p) < 0 && u[0].get_den() != 1) return std::nullopt;
    mpq_class start;
    if (u[0] == 1) {
      start = 1;
    } else {
      if (!integral_exponent || !p.get_num().fits_slong_p()) return std::nullopt;
      const long e = p.get_num().get_si();
      const std::size_t magnitude = static_cast<std::size_t>(e < 0 ? -static_cast<long long>(e) : e);
      const std::size_t bits = mpz_sizeinbase(u[0].get_num_mpz_t(), 2) + mpz_sizeinbase(u[0].get_den_mpz_t(), 2);
      if (magnitude > kMaxPowerBits || bits * magnitude > kMaxPowerBits) return std::nullopt;
      mpz_pow_ui(start.get_num_mpz_t(), u[0].get_num_mpz_t(), magnitude);
      mpz_pow_ui(start.get_den_mpz_t(), u[0].get_den_mpz_t(), magnitude);
      start.canonicalize();
      if (e < 0) start = 1 / start;
    }
    const Values du = derivative(u);
    Values out(u.size());
    out[0] = start;
    for (std::size_t k = 0; k + 1 < out.size(); ++k)
      out[k + 1] = (p * leibniz(du, out, k, 0) - leibniz(u, out, k, 1, 1)) / u[0];
    return out;
  }

  Values power_by_squaring(Values base, unsigned long p) {
    Values out = constant(1);
    for (; p > 0; p >>= 1) {
      if (p & 1) out = product(out, base);
      if (p > 1) base = product(base, base);
    }
    return out;
  }

  const Symbol& x_;
  const mpq_class a_;
  const std::size_t length_;
  std::uint64_t work_ = 0;
  // Set once work_ passes kMaxExactSeriesWork; every later result is void.
  bool exhausted_ = false;
  // The tree being read keeps every key node alive for the call.
  std::unordered_map<const void*, std::optional<Values>> memo_;
};

// Series operations of f, weighted by the products each costs: a product
// of m factors m − 1, a power by squaring up to twice the exponent's bits,
// a function three.
std::uint64_t operation_weight(const Expression& f) {
  std::uint64_t weight = 0;
  walk_distinct_nodes(f, [&](const Expression* e, std::vector<const Expression*>& stack) {
    if (e->is_mul()) weight += e->operands().size();
    if (e->is_function()) weight += 3;
    if (e->is_pow()) {
      weight += 2;
      if (e->exponent().is_integer())
        weight +=
            2 * std::bit_width(static_cast<std::uint64_t>(std::min<std::int64_t>(e->exponent().integer_value(), 1024)));
    }
    push_arithmetic_children(*e, stack);
    return weight <= kMaxExactSeriesProducts;
  });
  return weight;
}

}  // namespace

ExactSeries exact_derivative_values(const Expression& f, const Symbol& x, const Expression& a, std::uint32_t n) {
  if (!a.is_number() || !a.number().is_exact()) return {};
  auto point = exact_value(a);
  if (!point) return {};
  const std::uint64_t length = std::uint64_t{n} + 1;
  if (operation_weight(f) * (length * length / 2 + 1) > kMaxExactSeriesProducts) return {};
  SeriesBuilder builder(x, *point, n);
  auto values = walk_on_fitting_stack(f, [&] { return builder.series(f); });
  if (builder.exhausted()) return {ExactSeries::Status::TooMuchWork, {}};
  if (!values) return {};
  return {ExactSeries::Status::Found, std::move(*values)};
}

ExactSeries exact_taylor_coefficients(const Expression& f, const Symbol& x, const Expression& a, std::uint32_t n) {
  ExactSeries series = exact_derivative_values(f, x, a, n);
  if (series.status != ExactSeries::Status::Found) return series;
  mpz_class factorial = 1;
  for (std::size_t k = 0; k < series.values.size(); ++k) {
    if (k > 1) factorial *= static_cast<unsigned long>(k);
    series.values[k] /= factorial;
  }
  return series;
}

std::vector<Expression> number_expressions(const std::vector<mpq_class>& values) {
  std::vector<Expression> out;
  out.reserve(values.size());
  for (const mpq_class& v : values) out.push_back(rational_expression(v));
  return out;
}

}  // namespace quorvane::calculus
