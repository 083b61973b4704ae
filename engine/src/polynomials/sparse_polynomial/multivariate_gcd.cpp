#include "polynomials/sparse_polynomial/multivariate_gcd.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "polynomials/coefficient_ops.hpp"
#include "polynomials/modular_arithmetic.hpp"
#include "polynomials/poly.hpp"

namespace quorvane::inline polynomials {

namespace {

using namespace modular;

// The dense layout of polynomials whose degree in each variable is below
// dims: slot Σ e_d·stride[d], dimension d holding variable n - 1 - d, so
// the first variable varies slowest and a larger slot is a larger monomial
// in lex order. Products of polynomials within the shape pack without
// carries.
struct DenseShape {
  std::vector<std::size_t> dims;
  std::vector<std::size_t> stride;  // stride[d] = dims[0]·…·dims[d-1]; stride[n] the size
  double work_per_prime = 0;         // modular operations of one image, estimated
  std::size_t size() const { return stride.back(); }
  std::size_t levels() const { return dims.size(); }

  std::size_t slot(std::span<const std::uint64_t> exponents) const {
    const std::size_t n = dims.size();
    std::size_t s = 0;
    for (std::size_t d = 0; d < n; ++d) s += static_cast<std::size_t>(exponents[n - 1 - d]) * stride[d];
    return s;
  }
  // Appends the exponent vector of slot s.
  void append_exponents(std::size_t s, std::vector<std::uint64_t>& out) const {
    const std::size_t n = dims.size();
    out.resize(out.size() + n);
    for (std::size_t d = 0; d < n; ++d) {
      out[out.size() - 1 - d] = s % dims[d];
      s /= dims[d];
    }
  }
};

using Refusal = MultivariateGcdRefusal;

// The step between evaluation points: odd, near p / φ for the primes used.
constexpr u64 kPointStep = 1327217885;

Refusal work_refusal() {
  return Refusal{"more than " + std::to_string(static_cast<long long>(kMaxMultivariateGcdWork)) +
                 " modular operations"};
}

Result<DenseShape, Refusal> shape_for(const FlatPolynomial& a, const FlatPolynomial& b) {
  const std::size_t n = a.num_vars;
  std::vector<std::uint64_t> degrees(n, 0);
  for (const FlatPolynomial* p : {&a, &b})
    for (std::size_t t = 0; t < p->size(); ++t)
      for (std::size_t i = 0; i < n; ++i) degrees[i] = std::max(degrees[i], p->exponents[t * n + i]);
  DenseShape shape;
  shape.stride.push_back(1);
  for (std::size_t d = 0; d < n; ++d) {
    const std::uint64_t degree = degrees[n - 1 - d];
    if (degree > static_cast<std::uint64_t>(kMaxDensePolyDegree))
      return Refusal{"degree above " + std::to_string(kMaxDensePolyDegree)};
    shape.dims.push_back(static_cast<std::size_t>(degree) + 1);
    if (shape.stride.back() > kMaxMultivariateGcdSlots / shape.dims.back())
      return Refusal{"more than " + std::to_string(kMaxMultivariateGcdSlots) + " dense terms"};
    shape.stride.push_back(shape.stride.back() * shape.dims.back());
  }
  // Level d evaluates its slots at up to twice its dimension's points, for
  // every point of the levels above it.
  for (std::size_t d = 0; d < n; ++d) {
    double points = 1;
    for (std::size_t e = d; e < n; ++e) points *= 2.0 * static_cast<double>(shape.dims[e]);
    shape.work_per_prime += static_cast<double>(shape.stride[d + 1]) * points;
  }
  if (shape.work_per_prime > kMaxMultivariateGcdWork) return work_refusal();
  return shape;
}

// (slot, coefficient) pairs in increasing slot order.
using Terms = std::vector<std::pair<std::size_t, mpz_class>>;

// p = content · primitive, the primitive part with integer coefficients
// whose gcd is 1.
struct IntegerTerms {
  mpq_class content;
  Terms terms;
  const mpz_class& leading() const { return terms.back().second; }
  std::size_t top() const { return terms.back().first; }
};

IntegerTerms integer_terms(const FlatPolynomial& p, const DenseShape& shape) {
  mpz_class num_gcd = 0, den_lcm = 1;
  for (const mpq_class& c : p.coefficients) {
    if (num_gcd != 1) mpz_gcd(num_gcd.get_mpz_t(), num_gcd.get_mpz_t(), c.get_num_mpz_t());
    if (c.get_den() != 1) mpz_lcm(den_lcm.get_mpz_t(), den_lcm.get_mpz_t(), c.get_den_mpz_t());
  }
  IntegerTerms out;
  out.content = mpq_class(num_gcd, den_lcm);
  out.terms.reserve(p.size());
  const bool unit = num_gcd == 1 && den_lcm == 1;
  for (std::size_t t = 0; t < p.size(); ++t) {
    const mpq_class& c = p.coefficients[t];
    if (unit) {
      out.terms.emplace_back(shape.slot(p.exponents_of(t)), c.get_num());
      continue;
    }
    const mpq_class scaled = c / out.content;
    out.terms.emplace_back(shape.slot(p.exponents_of(t)), scaled.get_num());
  }
  std::sort(out.terms.begin(), out.terms.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  return out;
}

std::size_t top_slot(std::span<const u64> p) {
  for (std::size_t i = p.size(); i-- > 0;)
    if (p[i] != 0) return i;
  return 0;
}

bool is_zero(std::span<const u64> p) {
  return std::all_of(p.begin(), p.end(), [](u64 c) { return c == 0; });
}

// The monic gcd of two images modulo one prime, level by level: at level
// k a polynomial in the first k dimensions is one in dimension k - 1 whose
// coefficients are polynomials in the dimensions below. Monic means a
// leading coefficient (at the highest non-zero slot) of 1; the empty
// vector stands for "no image" (too many unlucky points).
class ImageGcd {
 public:
  ImageGcd(const DenseShape& shape, const Modulus& mod) : shape_(shape), mod_(mod) {}

  Residues gcd(std::span<const u64> a, std::span<const u64> b, std::size_t k) const {
    if (k == 1) return univariate(a, b);
    if (is_zero(a)) return monic(Residues(b.begin(), b.end()));
    if (is_zero(b)) return monic(Residues(a.begin(), a.end()));
    const std::size_t inner = shape_.stride[k - 1];

    // Contents and primitive parts over the last dimension; an operand
    // whose content is 1 is used as it stands.
    const Residues ca = content(a, k), cb = content(b, k);
    Residues stored_a, stored_b;
    const std::span<const u64> pa = primitive(a, ca, k, stored_a), pb = primitive(b, cb, k, stored_b);
    const Residues c = gcd_mod(ca, cb, mod_);
    const Residues la = leading_coefficient(pa, k), lb = leading_coefficient(pb, k);
    const Residues g = gcd_mod(la, lb, mod_);
    const std::size_t points_needed =
        (g.size() - 1) + std::min(top_slot(pa) / inner, top_slot(pb) / inner) + 1;

    // Newton interpolation of the images at the points, each scaled to
    // leading coefficient g(α): h[m·points_needed + j] is the coefficient
    // of x^j in the coefficient of slot m.
    Residues h(inner * points_needed, 0), newton{1};
    std::size_t points = 0, best = 0;
    Residues at_a(inner), at_b(inner);
    // Points spread over the field, so that the interpolant agreeing with
    // one more image (the early stop) is a coincidence of probability about
    // degree / p, not a pattern of small integers.
    u64 alpha = 0;
    for (std::size_t attempt = 0; attempt < 2 * points_needed + 32; ++attempt) {
      alpha = mod_.add(alpha, kPointStep % mod_.prime());
      if (alpha == 0) continue;
      const u64 g_alpha = evaluate_mod(g, alpha, mod_);
      if (g_alpha == 0 || evaluate_mod(la, alpha, mod_) == 0 || evaluate_mod(lb, alpha, mod_) == 0) continue;
      evaluate_last(pa, k, alpha, at_a);
      evaluate_last(pb, k, alpha, at_b);
      Residues image = gcd(at_a, at_b, k - 1);
      if (image.empty()) continue;
      const std::size_t top = top_slot(image);
      if (top == 0) return content_only(c, k);
      for (auto& v : image) v = mod_.mul(v, g_alpha);
      if (points == 0 || top < best) {
        std::fill(h.begin(), h.end(), 0);
        for (std::size_t m = 0; m < inner; ++m) h[m * points_needed] = image[m];
        newton = {mod_.sub(0, alpha), 1};
        points = 1;
        best = top;
        if (points == points_needed) return finish(h, points_needed, c, k);
        continue;
      }
      if (top > best) continue;  // an unlucky point
      const u64 scale = mod_.inverse(evaluate_mod(newton, alpha, mod_));
      bool changed = false;
      for (std::size_t m = 0; m < inner; ++m) {
        u64* coeffs = &h[m * points_needed];
        const u64 diff = mod_.sub(image[m], evaluate_mod({coeffs, points}, alpha, mod_));
        if (diff == 0) continue;
        changed = true;
        const u64 f = mod_.mul(diff, scale);
        for (std::size_t j = 0; j < newton.size(); ++j) coeffs[j] = mod_.add(coeffs[j], mod_.mul(f, newton[j]));
      }
      newton = product_mod(newton, Residues{mod_.sub(0, alpha), 1}, mod_);
      ++points;
      if (!changed || points == points_needed) return finish(h, points_needed, c, k);
    }
    return {};
  }

 private:
  Residues monic(Residues p) const {
    const u64 inv = mod_.inverse(p[top_slot(p)]);
    for (auto& v : p) v = mod_.mul(v, inv);
    return p;
  }

  Residues univariate(std::span<const u64> a, std::span<const u64> b) const {
    Residues ra(a.begin(), a.end()), rb(b.begin(), b.end());
    const std::size_t size = ra.size();
    trim(ra);
    trim(rb);
    Residues g = ra.empty() ? rb : rb.empty() ? ra : gcd_mod(std::move(ra), std::move(rb), mod_);
    if (!g.empty()) make_monic(g, mod_);
    g.resize(size, 0);
    return g;
  }

  // The coefficient of slot m (below the last dimension) as a polynomial
  // in the last dimension.
  Residues coefficient(std::span<const u64> p, std::size_t k, std::size_t m) const {
    const std::size_t inner = shape_.stride[k - 1], d = shape_.dims[k - 1];
    Residues out(d);
    for (std::size_t j = 0; j < d; ++j) out[j] = p[m + j * inner];
    trim(out);
    return out;
  }

  Residues content(std::span<const u64> p, std::size_t k) const {
    Residues g;
    for (std::size_t m = 0; m < shape_.stride[k - 1]; ++m) {
      Residues c = coefficient(p, k, m);
      if (c.empty()) continue;
      if (g.empty()) {
        make_monic(c, mod_);
        g = std::move(c);
      } else {
        g = gcd_mod(std::move(g), std::move(c), mod_);
      }
      if (g.size() == 1) break;
    }
    return g;
  }

  // p divided by its content c over the last dimension: p itself when c is
  // 1, else the quotient, kept in `store`.
  std::span<const u64> primitive(std::span<const u64> p, const Residues& c, std::size_t k, Residues& store) const {
    if (c.size() == 1) return p;
    store.assign(p.begin(), p.end());
    const std::size_t inner = shape_.stride[k - 1], d = shape_.dims[k - 1];
    for (std::size_t m = 0; m < inner; ++m) {
      Residues coeffs = coefficient(store, k, m);
      if (coeffs.empty()) continue;
      const Residues q = quotient_mod(std::move(coeffs), c, mod_);
      for (std::size_t j = 0; j < d; ++j) store[m + j * inner] = j < q.size() ? q[j] : 0;
    }
    return store;
  }

  // The coefficient of the highest slot below the last dimension.
  Residues leading_coefficient(std::span<const u64> p, std::size_t k) const {
    const std::size_t inner = shape_.stride[k - 1];
    std::size_t best = 0;
    for (std::size_t s = 0; s < p.size(); ++s)
      if (p[s] != 0) best = std::max(best, s % inner);
    return coefficient(p, k, best);
  }

  void evaluate_last(std::span<const u64> p, std::size_t k, u64 alpha, Residues& out) const {
    const std::size_t inner = shape_.stride[k - 1], d = shape_.dims[k - 1];
    std::copy(p.begin() + static_cast<std::ptrdiff_t>((d - 1) * inner), p.begin() + static_cast<std::ptrdiff_t>(d * inner),
              out.begin());
    for (std::size_t j = d - 1; j-- > 0;)
      for (std::size_t m = 0; m < inner; ++m) out[m] = mod_.add(mod_.mul(out[m], alpha), p[m + j * inner]);
  }

  // The interpolated image made primitive over the last dimension, times
  // the gcd of the contents, monic; no image when it leaves the shape.
  Residues finish(const Residues& h, std::size_t stride, const Residues& c, std::size_t k) const {
    const std::size_t inner = shape_.stride[k - 1];
    Residues g;
    std::vector<Residues> coeffs(inner);
    for (std::size_t m = 0; m < inner; ++m) {
      coeffs[m].assign(h.begin() + static_cast<std::ptrdiff_t>(m * stride),
                       h.begin() + static_cast<std::ptrdiff_t>((m + 1) * stride));
      trim(coeffs[m]);
      if (coeffs[m].empty()) continue;
      g = g.empty() ? coeffs[m] : gcd_mod(std::move(g), coeffs[m], mod_);
    }
    Residues out(shape_.stride[k], 0);
    for (std::size_t m = 0; m < inner; ++m) {
      if (coeffs[m].empty()) continue;
      const Residues q = product_mod(quotient_mod(coeffs[m], g, mod_), c, mod_);
      if (q.size() > shape_.dims[k - 1]) return {};
      for (std::size_t j = 0; j < q.size(); ++j) out[m + j * inner] = q[j];
    }
    return monic(std::move(out));
  }

  // The monic c as a polynomial in the last dimension alone.
  Residues content_only(const Residues& c, std::size_t k) const {
    Residues out(shape_.stride[k], 0);
    const std::size_t inner = shape_.stride[k - 1];
    for (std::size_t j = 0; j < c.size(); ++j) out[j * inner] = c[j];
    return monic(std::move(out));
  }

  const DenseShape& shape_;
  const Modulus& mod_;
};

enum class Division { Exact, NotExact, Failed };

bool load(const mpz_class& v, std::int64_t& out) {
  if (!v.fits_slong_p()) return false;
  out = v.get_si();
  return true;
}
bool load(const mpz_class& v, mpz_class& out) {
  out = v;
  return true;
}

// The long division of a by h on the dense shape in the coefficient
// arithmetic Ops, which reports a step it cannot take (Failed) rather
// than giving a wrong value. Every term of an exact quotient stays in the
// shape, so a quotient term that would leave it proves a remainder.
template <class Ops>
Division divide_on_shape(const IntegerTerms& a, const Terms& h, const DenseShape& shape, Terms& quotient) {
  using T = typename Ops::T;
  const std::size_t n = shape.levels();
  auto digits = [&](std::size_t s) {
    std::vector<std::size_t> out(n);
    for (std::size_t d = 0; d < n; ++d) {
      out[d] = s % shape.dims[d];
      s /= shape.dims[d];
    }
    return out;
  };
  const std::size_t top_h = h.back().first;
  const std::vector<std::size_t> digits_h = digits(top_h);
  std::vector<std::size_t> max_h(n, 0);
  std::vector<std::pair<std::size_t, T>> divisor(h.size());
  for (std::size_t i = 0; i < h.size(); ++i) {
    const std::vector<std::size_t> e = digits(h[i].first);
    for (std::size_t d = 0; d < n; ++d) max_h[d] = std::max(max_h[d], e[d]);
    divisor[i].first = h[i].first;
    if (!load(h[i].second, divisor[i].second)) return Division::Failed;
  }
  const T lc = divisor.back().second;
  std::vector<T> r(shape.size(), T(0));
  for (const auto& [s, c] : a.terms)
    if (!load(c, r[s])) return Division::Failed;
  std::vector<std::pair<std::size_t, T>> q;
  T t, product;
  for (std::size_t s = shape.size(); s-- > top_h;) {
    if (Ops::is_zero(r[s])) continue;
    std::size_t rest = s;
    for (std::size_t d = 0; d < n; ++d) {
      const std::size_t digit = rest % shape.dims[d];
      rest /= shape.dims[d];
      if (digit < digits_h[d] || digit - digits_h[d] + max_h[d] >= shape.dims[d]) return Division::NotExact;
    }
    if (!Ops::divides(lc, r[s])) return Division::NotExact;
    if (!Ops::div_exact(r[s], lc, t)) return Division::Failed;
    const std::size_t m = s - top_h;
    for (const auto& [j, c] : divisor)
      if (!Ops::mul(t, c, product) || !Ops::sub(r[m + j], product, r[m + j])) return Division::Failed;
    q.emplace_back(m, t);
  }
  for (std::size_t s = 0; s < top_h; ++s)
    if (!Ops::is_zero(r[s])) return Division::NotExact;
  quotient.clear();
  for (auto it = q.rbegin(); it != q.rend(); ++it) quotient.emplace_back(it->first, mpz_class(it->second));
  return Division::Exact;
}

// q with a = q·h over the integers for h primitive with the given terms;
// none when h does not divide a or the big-integer arithmetic refuses the
// size. Checked 64-bit arithmetic first, arbitrary precision when it
// overflows.
std::optional<Terms> divide_exactly(const IntegerTerms& a, const Terms& h, const DenseShape& shape) {
  using namespace coefficient_ops;
  Terms q;
  Division result = divide_on_shape<CheckedInt64>(a, h, shape, q);
  if (result == Division::Failed) result = divide_on_shape<BigInt>(a, h, shape, q);
  if (result != Division::Exact) return std::nullopt;
  return q;
}

// The terms times scale in normal form: a larger slot is a larger monomial
// in lex order, so the slots taken from the top down are already sorted.
FlatPolynomial to_flat(const Terms& terms, const mpq_class& scale, const DenseShape& shape, std::size_t num_vars) {
  FlatPolynomial out;
  out.num_vars = num_vars;
  out.exponents.reserve(terms.size() * num_vars);
  out.coefficients.reserve(terms.size());
  for (auto it = terms.rbegin(); it != terms.rend(); ++it) {
    shape.append_exponents(it->first, out.exponents);
    out.coefficients.push_back(scale * mpq_class(it->second));
  }
  return out;
}

bool within_coefficient_bound(const IntegerTerms& p) {
  return std::all_of(p.terms.begin(), p.terms.end(), [](const auto& t) {
    return mpz_sizeinbase(t.second.get_mpz_t(), 2) <= kMaxGcdCoefficientBits;
  });
}

Refusal coefficient_refusal() { return Refusal{"coefficients above " + std::to_string(kMaxGcdCoefficientBits) + " bits"}; }

// The primitive gcd of two primitive polynomials with a positive leading
// coefficient, as terms.
Result<Terms, Refusal> primitive_gcd(const IntegerTerms& a,
                                                                               const IntegerTerms& b,
                                                                               const DenseShape& shape) {
  const Terms one{{0, mpz_class(1)}};
  mpz_class gamma;
  mpz_gcd(gamma.get_mpz_t(), a.leading().get_mpz_t(), b.leading().get_mpz_t());
  // The images are combined on the slots where the first image of the
  // current degree is non-zero; a later image non-zero elsewhere (the
  // first had a coefficient divisible by its prime) starts again from it.
  CrtAccumulator acc;
  std::vector<std::size_t> support;
  std::size_t best = 0;
  Residues image_a(shape.size()), image_b(shape.size()), compact;
  for (std::size_t k = 0; k < kMaxMultivariateGcdPrimes; ++k) {
    if (static_cast<double>(k + 1) * shape.work_per_prime > kMaxMultivariateGcdWork) return work_refusal();
    const u64 p = modular_primes()[k];
    const Modulus mod(p);
    if (mod.of(a.leading()) == 0 || mod.of(b.leading()) == 0) continue;
    std::fill(image_a.begin(), image_a.end(), 0);
    std::fill(image_b.begin(), image_b.end(), 0);
    for (const auto& [s, c] : a.terms) image_a[s] = mod.of(c);
    for (const auto& [s, c] : b.terms) image_b[s] = mod.of(c);
    Residues h = ImageGcd(shape, mod).gcd(image_a, image_b, shape.levels());
    if (h.empty()) continue;
    const std::size_t top = top_slot(h);
    if (top == 0) return one;
    if (!acc.coeffs.empty() && top > best) continue;  // an unlucky prime
    const u64 g = mod.of(gamma);
    compact.clear();
    for (std::size_t s : support) compact.push_back(mod.mul(h[s], g));
    const std::size_t nonzero = static_cast<std::size_t>(std::count_if(h.begin(), h.end(), [](u64 v) { return v != 0; }));
    const std::size_t kept = static_cast<std::size_t>(std::count_if(compact.begin(), compact.end(), [](u64 v) { return v != 0; }));
    if (acc.coeffs.empty() || top < best || nonzero != kept) {
      acc = CrtAccumulator{};
      support.clear();
      compact.clear();
      for (std::size_t s = 0; s < h.size(); ++s) {
        if (h[s] == 0) continue;
        support.push_back(s);
        compact.push_back(mod.mul(h[s], g));
      }
    }
    best = top;
    const bool first = acc.coeffs.empty();
    const bool stable = acc.combine(compact, mod);
    if (first || stable) {
      Terms candidate;
      mpz_class content = 0;
      for (std::size_t i = 0; i < support.size(); ++i) {
        if (sgn(acc.coeffs[i]) == 0) continue;
        candidate.emplace_back(support[i], acc.coeffs[i]);
        mpz_gcd(content.get_mpz_t(), content.get_mpz_t(), candidate.back().second.get_mpz_t());
      }
      if (sgn(candidate.back().second) < 0) content = -content;
      for (auto& [s, c] : candidate) mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), content.get_mpz_t());
      if (divide_exactly(a, candidate, shape) && divide_exactly(b, candidate, shape)) return candidate;
    }
    if (mpz_sizeinbase(acc.modulus.get_mpz_t(), 2) > kMaxGcdCoefficientBits + 64) return coefficient_refusal();
  }
  return coefficient_refusal();
}

}  // namespace

Result<FlatPolynomial, MultivariateGcdRefusal> multivariate_gcd(const FlatPolynomial& a, const FlatPolynomial& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  auto shape = shape_for(a, b);
  if (!shape) return std::move(shape).error();
  const IntegerTerms ia = integer_terms(a, shape.value()), ib = integer_terms(b, shape.value());
  if (!within_coefficient_bound(ia) || !within_coefficient_bound(ib)) return coefficient_refusal();
  auto g = primitive_gcd(ia, ib, shape.value());
  if (!g) return std::move(g).error();
  return to_flat(g.value(), mpq_class(1), shape.value(), a.num_vars);
}

std::optional<FlatPolynomial> multivariate_exact_quotient(const FlatPolynomial& a, const FlatPolynomial& d) {
  if (d.empty()) return std::nullopt;
  if (a.empty()) return a;
  auto shape = shape_for(a, d);
  if (!shape) return std::nullopt;
  const IntegerTerms ia = integer_terms(a, shape.value()), id = integer_terms(d, shape.value());
  auto q = divide_exactly(ia, id.terms, shape.value());
  if (!q) return std::nullopt;
  return to_flat(*q, ia.content / id.content, shape.value(), a.num_vars);
}

Result<SparsePolynomial, MultivariateGcdRefusal> multivariate_gcd(const SparsePolynomial& a,
                                                                  const SparsePolynomial& b) {
  auto g = multivariate_gcd(FlatPolynomial::from_sparse(a), FlatPolynomial::from_sparse(b));
  if (!g) return std::move(g).error();
  return g.value().to_sparse();
}

std::optional<SparsePolynomial> multivariate_exact_quotient(const SparsePolynomial& a, const SparsePolynomial& d) {
  auto q = multivariate_exact_quotient(FlatPolynomial::from_sparse(a), FlatPolynomial::from_sparse(d));
  if (!q) return std::nullopt;
  return q->to_sparse();
}

}  // namespace quorvane::polynomials
