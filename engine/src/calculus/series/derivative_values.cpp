#include "calculus/series/derivative_values.hpp"

#include <array>
#include <bit>
#include <span>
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
// Entries of a series read in place.
using Entries = std::span<const mpq_class>;

// Bits of an exact power u₀^p that may be formed; the simplifier keeps
// larger powers unevaluated, which no rational stands for.
constexpr std::size_t kMaxPowerBits = 65536;

// The size of a rational for the work count: the words of its numerator,
// and eight for each word of a denominator other than 1, whose reductions
// cost far more than the products.
std::uint64_t weighted_words(const mpq_class& q) {
  return mpz_size(q.get_num_mpz_t()) + 8 * (mpz_size(q.get_den_mpz_t()) - 1);
}

// The rows C(k, 0 … k) of Pascal's triangle whose entries all fit 64 bits,
// k ≤ 67, one after the other: built once, at compile time.
constexpr std::size_t kLastWordRow = 67;
constexpr std::array<std::uint64_t, (kLastWordRow + 1) * (kLastWordRow + 2) / 2> kWordBinomials = [] {
  std::array<std::uint64_t, (kLastWordRow + 1) * (kLastWordRow + 2) / 2> rows{};
  for (std::size_t k = 0, at = 0; k <= kLastWordRow; at += ++k) {
    rows[at] = rows[at + k] = 1;
    for (std::size_t j = 1; j < k; ++j) rows[at + j] = rows[at - k + j - 1] + rows[at - k + j];
  }
  return rows;
}();

// C(k, j) for j = 0, 1, … in turn: read from the table while the row fits
// 64 bits, else computed in a big integer.
class BinomialRow {
 public:
  explicit BinomialRow(std::size_t k) : k_(k) {
    if (k <= kLastWordRow) word_row_ = kWordBinomials.data() + k * (k + 1) / 2;
    else big_ = 1;
  }

  // From C(k, j) to C(k, j + 1).
  void advance(std::size_t j) {
    if (word_row_ != nullptr) {
      ++word_row_;
    } else {
      big_ *= static_cast<unsigned long>(k_ - j);
      mpz_divexact_ui(big_.get_mpz_t(), big_.get_mpz_t(), static_cast<unsigned long>(j + 1));
    }
  }

  std::uint64_t words() const { return word_row_ != nullptr ? 1 : mpz_size(big_.get_mpz_t()); }

  // total += C(k, j)·term
  void add_multiple(mpz_class& total, const mpz_class& term) const {
    if (word_row_ != nullptr) mpz_addmul_ui(total.get_mpz_t(), term.get_mpz_t(), *word_row_);
    else mpz_addmul(total.get_mpz_t(), term.get_mpz_t(), big_.get_mpz_t());
  }

  // term *= C(k, j)
  void scale(mpq_class& term) const {
    if (word_row_ != nullptr) {
      if (*word_row_ != 1) term *= mpz_class(*word_row_);
    } else if (big_ != 1) {
      term *= big_;
    }
  }

 private:
  std::size_t k_;
  // C(k, j) within the table, or null beyond its rows.
  const std::uint64_t* word_row_ = nullptr;
  mpz_class big_;
};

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
  // derivative of a product, B optionally read one derivative further,
  // written to `out` once complete (so `out` may be an entry of A or B that
  // the sum does not read). Each product is charged to the work count
  // before it is formed. Sums whose entries are all integers, as the
  // derivatives of most series at 0 are, run on integers alone.
  void leibniz_into(mpq_class& out, Entries a, Entries b, std::size_t k, std::size_t lo,
                    std::size_t shift = 0) {
    if (a.empty()) {
      out = 0;
      return;
    }
    const std::size_t last = std::min(k, a.size() - 1);
    bool whole = true;
    for (std::size_t j = lo; j <= last && whole; ++j)
      whole = is_whole(a[j]) && is_whole(b[k - j + shift]);
    if (whole) whole_leibniz(out, a, b, k, lo, last, shift);
    else fraction_leibniz(out, a, b, k, lo, last, shift);
  }

  mpq_class leibniz(Entries a, Entries b, std::size_t k, std::size_t lo, std::size_t shift = 0) {
    mpq_class out;
    leibniz_into(out, a, b, k, lo, shift);
    return out;
  }

  static bool is_whole(const mpq_class& q) {
    const mpz_srcptr den = q.get_den_mpz_t();
    return den->_mp_size == 1 && den->_mp_d[0] == 1;
  }

  // Adds `words`² to the work count; false, marking the builder exhausted,
  // once the count passes kMaxExactSeriesWork.
  bool charge(std::uint64_t words) {
    work_ += words * words;
    if (work_ <= kMaxExactSeriesWork) return true;
    exhausted_ = true;
    return false;
  }

  void whole_leibniz(mpq_class& out, Entries a, Entries b, std::size_t k, std::size_t lo,
                     std::size_t last, std::size_t shift) {
    mpz_class& total = whole_total_;
    mpz_class& term = whole_term_;
    total = 0;
    BinomialRow binomial(k);
    for (std::size_t j = 0; j <= last; binomial.advance(j++)) {
      if (j < lo) continue;
      const mpz_srcptr x = a[j].get_num_mpz_t(), y = b[k - j + shift].get_num_mpz_t();
      if (mpz_sgn(x) == 0 || mpz_sgn(y) == 0) continue;
      if (!charge(mpz_size(x) + mpz_size(y) + binomial.words() + mpz_size(total.get_mpz_t()))) break;
      mpz_mul(term.get_mpz_t(), x, y);
      binomial.add_multiple(total, term);
    }
    // The sum takes the place of the entry, whose limbs serve the next sum.
    mpz_swap(out.get_num_mpz_t(), total.get_mpz_t());
    mpz_set_ui(out.get_den_mpz_t(), 1);
  }

  void fraction_leibniz(mpq_class& out, Entries a, Entries b, std::size_t k, std::size_t lo,
                        std::size_t last, std::size_t shift) {
    mpq_class total;
    mpq_class term;
    BinomialRow binomial(k);
    for (std::size_t j = 0; j <= last; binomial.advance(j++)) {
      if (j < lo || sgn(a[j]) == 0 || sgn(b[k - j + shift]) == 0) continue;
      if (!charge(weighted_words(a[j]) + weighted_words(b[k - j + shift]) + binomial.words() + weighted_words(total)))
        break;
      term = a[j] * b[k - j + shift];
      binomial.scale(term);
      total += term;
    }
    mpq_swap(out.get_mpq_t(), total.get_mpq_t());
  }

  static Values sum(const Values& a, const Values& b) {
    Values out(std::min(a.size(), b.size()));
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = a[k] + b[k];
    return out;
  }

  Values product(const Values& a, const Values& b) {
    Values out(std::min(a.size(), b.size()));
    for (std::size_t k = 0; k < out.size(); ++k) leibniz_into(out[k], a, b, k, 0);
    return out;
  }

  // A/B with B(a) ≠ 0: A = B·R solved for R one derivative at a time.
  Values quotient(const Values& a, const Values& b) {
    Values out(std::min(a.size(), b.size()));
    for (std::size_t k = 0; k < out.size(); ++k) {
      leibniz_into(out[k], b, out, k, 1);
      // Between integers the difference needs no reduction.
      if (is_whole(a[k]) && is_whole(out[k]))
        mpz_sub(out[k].get_num_mpz_t(), a[k].get_num_mpz_t(), out[k].get_num_mpz_t());
      else
        mpq_sub(out[k].get_mpq_t(), a[k].get_mpq_t(), out[k].get_mpq_t());
      if (b[0] != 1) mpq_div(out[k].get_mpq_t(), out[k].get_mpq_t(), b[0].get_mpq_t());
    }
    return out;
  }

  static Values derivative(const Values& u) { return Values(u.begin() + 1, u.end()); }
  // The entries of u′ read in place.
  static Entries derivative_entries(const Values& u) { return Entries(u).subspan(1); }

  // ∫u from value 0 at the point, one entry longer than u.
  static Values integral(const Values& u) {
    Values out(u.size() + 1);
    for (std::size_t k = 0; k < u.size(); ++k) out[k + 1] = u[k];
    return out;
  }

  // E = exp(u) with u(a) = 0, from E′ = u′·E.
  Values exponential(const Values& u) {
    const Entries du = derivative_entries(u);
    Values e(u.size());
    e[0] = 1;
    for (std::size_t k = 0; k + 1 < e.size(); ++k) leibniz_into(e[k + 1], du, e, k, 0);
    return e;
  }

  // sin and cos of u (sign −1), or sinh and cosh (sign 1), with u(a) = 0:
  // S′ = u′·C, C′ = sign·u′·S.
  std::pair<Values, Values> sine_cosine(const Values& u, int sign) {
    const Entries du = derivative_entries(u);
    Values s(u.size()), c(u.size());
    c[0] = 1;
    for (std::size_t k = 0; k + 1 < u.size(); ++k) {
      leibniz_into(s[k + 1], du, c, k, 0);
      leibniz_into(c[k + 1], du, s, k, 0);
      if (sign < 0) mpq_neg(c[k + 1].get_mpq_t(), c[k + 1].get_mpq_t());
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
    const Entries du = derivative_entries(u);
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
  // The running sum and product of whole_leibniz, kept so that their limbs
  // are allocated once for the call, not once per sum.
  mpz_class whole_total_;
  mpz_class whole_term_;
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
  mpz_class common;
  for (std::size_t k = 0; k < series.values.size(); ++k) {
    if (k > 1) factorial *= static_cast<unsigned long>(k);
    mpq_class& v = series.values[k];
    if (mpz_cmp_ui(v.get_den_mpz_t(), 1) != 0) {
      v /= factorial;
      continue;
    }
    // An integer over k!: divided by their common factor, already in
    // lowest terms.
    mpz_gcd(common.get_mpz_t(), v.get_num_mpz_t(), factorial.get_mpz_t());
    mpz_divexact(v.get_num_mpz_t(), v.get_num_mpz_t(), common.get_mpz_t());
    mpz_divexact(v.get_den_mpz_t(), factorial.get_mpz_t(), common.get_mpz_t());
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
