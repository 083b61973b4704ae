#include "polynomials/groebner/efficient_buchberger.hpp"

#include <algorithm>
#include <deque>
#include <numeric>
#include <utility>

namespace quorvane::inline polynomials::groebner {

std::string KernelFailure::describe() const {
  switch (kind) {
    case Kind::MaxPairs: return "more than 10000 pairs";
    case Kind::CoefficientWork:
      return "more than " + std::to_string(kMaxCoefficientWork) + " units of coefficient work";
    case Kind::CoefficientSize: return "a coefficient above " + std::to_string(kMaxCoefficientBits) + " bits";
    case Kind::ExponentSize: return "an exponent above " + std::to_string(kMaxSparseExponent);
  }
  return {};
}

namespace {

// A polynomial as scale · Σ coefficients[t]·x^(term t) over its first
// `count` terms, in descending monomial order. Each term occupies `stride`
// words of `words`: the total degree, then one exponent per variable. The
// vectors may hold more entries than `count`; they keep their allocations
// from one reduction step to the next.
struct ScaledPolynomial {
  std::vector<std::uint32_t> words;
  std::vector<mpz_class> coefficients;
  std::size_t count = 0;
  mpq_class scale = 1;

  std::size_t size() const noexcept { return count; }
  bool empty() const noexcept { return count == 0; }
};

struct Failure {
  KernelFailure::Kind kind;
  std::uint64_t measured = 0;
};

class Kernel {
 public:
  Kernel(std::size_t num_vars, MonomialOrder order) : n_(num_vars), stride_(num_vars + 1), order_(order) {}

  ScaledPolynomial from_sparse(const SparsePolynomial& p);
  SparsePolynomial to_sparse(const ScaledPolynomial& p) const;

  const std::uint32_t* term(const ScaledPolynomial& p, std::size_t t) const { return p.words.data() + t * stride_; }

  // -1, 0 or 1 as a is less than, equal to or greater than b.
  int compare(const std::uint32_t* a, const std::uint32_t* b) const noexcept {
    if (order_ != MonomialOrder::Lex && a[0] != b[0]) return a[0] < b[0] ? -1 : 1;
    if (order_ == MonomialOrder::Grevlex) {
      for (std::size_t i = n_; i >= 1; --i)
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
      return 0;
    }
    for (std::size_t i = 1; i <= n_; ++i)
      if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
  }
  bool divides(const std::uint32_t* a, const std::uint32_t* b) const noexcept {
    for (std::size_t i = 1; i <= n_; ++i)
      if (a[i] > b[i]) return false;
    return true;
  }
  bool coprime(const std::uint32_t* a, const std::uint32_t* b) const noexcept {
    for (std::size_t i = 1; i <= n_; ++i)
      if (a[i] != 0 && b[i] != 0) return false;
    return true;
  }

  // alpha·x^sa·(p without its leading term) - beta·x^sb·(q without its
  // leading term), merged in order; the scale is left to the caller.
  void combine(ScaledPolynomial& out, const mpz_class& alpha, const std::vector<std::uint32_t>& sa,
               const ScaledPolynomial& p, const mpz_class& beta, const std::vector<std::uint32_t>& sb,
               const ScaledPolynomial& q);

  ScaledPolynomial s_polynomial(const ScaledPolynomial& f, const ScaledPolynomial& g);
  // r ← r - (lc r / lc g)·x^(L_r - L_g)·g.
  void reduce_step(ScaledPolynomial& r, const ScaledPolynomial& g);
  // Top reduction by every polynomial of `list` except position `skip`.
  void reduce_completely(ScaledPolynomial& r, std::span<const ScaledPolynomial> list, std::size_t skip);

  std::vector<std::uint32_t> quotient(const std::uint32_t* big, const std::uint32_t* small) const {
    std::vector<std::uint32_t> out(stride_);
    for (std::size_t i = 1; i <= n_; ++i) out[i] = big[i] - small[i];
    out[0] = big[0] - small[0];
    return out;
  }

 private:
  void shift_into(std::uint32_t* out, const std::uint32_t* t, const std::vector<std::uint32_t>& s) {
    for (std::size_t i = 0; i < stride_; ++i) {
      out[i] = t[i] + s[i];
      if (i > 0 && out[i] > kMaxSparseExponent) throw Failure{KernelFailure::Kind::ExponentSize, out[i]};
    }
  }
  // Charges an operation on two coefficients (a product or a gcd) before
  // it is done: (words of a + 2)·(words of b + 2), the schoolbook cost with
  // the fixed cost of a term.
  void charge(const mpz_class& a, const mpz_class& b) {
    work_ += (mpz_size(a.get_mpz_t()) + 2) * (mpz_size(b.get_mpz_t()) + 2);
    if (work_ > kMaxCoefficientWork) throw Failure{KernelFailure::Kind::CoefficientWork, work_};
  }
  // A polynomial kept for the next steps has primitive coefficients; the
  // largest of them is held to kMaxCoefficientBits.
  static void check_sizes(const ScaledPolynomial& p) {
    for (std::size_t t = 0; t < p.size(); ++t) {
      const std::size_t bits = mpz_sizeinbase(p.coefficients[t].get_mpz_t(), 2);
      if (bits > kMaxCoefficientBits) throw Failure{KernelFailure::Kind::CoefficientSize, bits};
    }
  }
  // Divides the coefficients by their gcd, which goes into the scale.
  void remove_content(ScaledPolynomial& p);

  std::size_t n_;
  std::size_t stride_;
  MonomialOrder order_;
  std::uint64_t work_ = 0;
  std::vector<std::uint32_t> shifted_a_, shifted_b_;
  ScaledPolynomial scratch_;
};

ScaledPolynomial Kernel::from_sparse(const SparsePolynomial& p) {
  std::vector<std::pair<std::vector<std::uint32_t>, const mpq_class*>> terms;
  terms.reserve(p.terms.size());
  mpz_class denominator = 1;
  for (const auto& [m, c] : p.terms) {
    std::vector<std::uint32_t> w(stride_, 0);
    for (std::size_t i = 0; i < n_ && i < m.exponents.size(); ++i) {
      if (m.exponents[i] > kMaxSparseExponent) throw Failure{KernelFailure::Kind::ExponentSize, m.exponents[i]};
      w[i + 1] = static_cast<std::uint32_t>(m.exponents[i]);
      w[0] += w[i + 1];
    }
    terms.emplace_back(std::move(w), &c);
    mpz_lcm(denominator.get_mpz_t(), denominator.get_mpz_t(), c.get_den_mpz_t());
  }
  std::sort(terms.begin(), terms.end(),
            [&](const auto& a, const auto& b) { return compare(a.first.data(), b.first.data()) > 0; });
  ScaledPolynomial out;
  out.words.reserve(terms.size() * stride_);
  out.coefficients.reserve(terms.size());
  for (const auto& [w, c] : terms) {
    out.words.insert(out.words.end(), w.begin(), w.end());
    out.coefficients.push_back(c->get_num() * (denominator / c->get_den()));
  }
  out.count = terms.size();
  out.scale = mpq_class(1, 1);
  out.scale.get_den() = denominator;
  out.scale.canonicalize();
  remove_content(out);
  return out;
}

SparsePolynomial Kernel::to_sparse(const ScaledPolynomial& p) const {
  SparsePolynomial out{{}, n_};
  out.terms.reserve(p.size());
  for (std::size_t t = 0; t < p.size(); ++t) {
    const std::uint32_t* w = term(p, t);
    Monomial m{std::vector<std::uint64_t>(w + 1, w + 1 + n_)};
    out.terms.emplace(std::move(m), mpq_class(p.coefficients[t]) * p.scale);
  }
  return out;
}

void Kernel::remove_content(ScaledPolynomial& p) {
  if (p.empty()) return;
  mpz_class g = abs(p.coefficients[0]);
  for (std::size_t t = 1; t < p.size() && g != 1; ++t) {
    charge(g, p.coefficients[t]);
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), p.coefficients[t].get_mpz_t());
  }
  if (g == 1) return;
  for (std::size_t t = 0; t < p.size(); ++t) {
    charge(g, p.coefficients[t]);
    mpz_divexact(p.coefficients[t].get_mpz_t(), p.coefficients[t].get_mpz_t(), g.get_mpz_t());
  }
  p.scale *= g;
}

void Kernel::combine(ScaledPolynomial& out, const mpz_class& alpha, const std::vector<std::uint32_t>& sa,
                     const ScaledPolynomial& p, const mpz_class& beta, const std::vector<std::uint32_t>& sb,
                     const ScaledPolynomial& q) {
  const std::size_t most = p.size() + q.size();
  if (out.coefficients.size() < most) out.coefficients.resize(most);
  if (out.words.size() < most * stride_) out.words.resize(most * stride_);
  std::size_t k = 0;
  std::uint32_t* a = nullptr;
  std::uint32_t* b = nullptr;
  std::vector<std::uint32_t>& a_buf = shifted_a_;
  std::vector<std::uint32_t>& b_buf = shifted_b_;
  a_buf.resize(stride_);
  b_buf.resize(stride_);
  auto emit = [&](const std::uint32_t* w) {
    std::copy(w, w + stride_, out.words.data() + k * stride_);
    ++k;
  };
  std::size_t i = 1, j = 1;
  while (i < p.size() || j < q.size()) {
    if (i < p.size() && !a) {
      shift_into(a_buf.data(), term(p, i), sa);
      a = a_buf.data();
    }
    if (j < q.size() && !b) {
      shift_into(b_buf.data(), term(q, j), sb);
      b = b_buf.data();
    }
    const int c = !a ? -1 : !b ? 1 : compare(a, b);
    mpz_ptr target = out.coefficients[k].get_mpz_t();
    if (c >= 0) charge(alpha, p.coefficients[i]);
    if (c <= 0) charge(beta, q.coefficients[j]);
    if (c > 0) {
      mpz_mul(target, alpha.get_mpz_t(), p.coefficients[i].get_mpz_t());
      emit(a);
      ++i;
      a = nullptr;
    } else if (c < 0) {
      mpz_mul(target, beta.get_mpz_t(), q.coefficients[j].get_mpz_t());
      mpz_neg(target, target);
      emit(b);
      ++j;
      b = nullptr;
    } else {
      mpz_mul(target, alpha.get_mpz_t(), p.coefficients[i].get_mpz_t());
      mpz_submul(target, beta.get_mpz_t(), q.coefficients[j].get_mpz_t());
      if (mpz_sgn(target) != 0) emit(a);
      ++i;
      ++j;
      a = b = nullptr;
    }
  }
  out.count = k;
}

ScaledPolynomial Kernel::s_polynomial(const ScaledPolynomial& f, const ScaledPolynomial& g) {
  const std::uint32_t* lf = term(f, 0);
  const std::uint32_t* lg = term(g, 0);
  std::vector<std::uint32_t> l(stride_);
  l[0] = 0;
  for (std::size_t i = 1; i <= n_; ++i) {
    l[i] = std::max(lf[i], lg[i]);
    l[0] += l[i];
  }
  // f/c_f·x^(L-L_f) - g/c_g·x^(L-L_g) with c = scale·lc: over the integers
  // b·x^..·F - a·x^..·G for lc F = h·a, lc G = h·b, scale 1/(h·a·b).
  mpz_class h;
  mpz_gcd(h.get_mpz_t(), f.coefficients[0].get_mpz_t(), g.coefficients[0].get_mpz_t());
  mpz_class a = f.coefficients[0] / h, b = g.coefficients[0] / h;
  ScaledPolynomial s;
  combine(s, b, quotient(l.data(), lf), f, a, quotient(l.data(), lg), g);
  s.scale = mpq_class(1);
  s.scale.get_den() = abs(h * a * b);
  if (sgn(h * a * b) < 0) s.scale = -s.scale;
  s.scale.canonicalize();
  remove_content(s);
  check_sizes(s);
  return s;
}

void Kernel::reduce_step(ScaledPolynomial& r, const ScaledPolynomial& g) {
  // s_r·R - (s_r·lc R / (s_g·lc G))·x^d·s_g·G = (s_r / b)·(b·R - a·x^d·G)
  // for lc R = h·a, lc G = h·b.
  mpz_class h;
  mpz_gcd(h.get_mpz_t(), r.coefficients[0].get_mpz_t(), g.coefficients[0].get_mpz_t());
  mpz_class a = r.coefficients[0] / h, b = g.coefficients[0] / h;
  std::vector<std::uint32_t> none(stride_, 0);
  combine(scratch_, b, none, r, a, quotient(term(r, 0), term(g, 0)), g);
  scratch_.scale = r.scale / mpq_class(b);
  std::swap(r, scratch_);
}

void Kernel::reduce_completely(ScaledPolynomial& r, std::span<const ScaledPolynomial> list, std::size_t skip) {
  // Each step multiplies every coefficient of r by a factor of a reducer's
  // leading coefficient; taking the content out after each step keeps r
  // primitive, so a coefficient only grows as far as the exact result's.
  bool changed = true;
  while (changed && !r.empty()) {
    changed = false;
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (k == skip || list[k].empty()) continue;
      while (!r.empty() && divides(term(list[k], 0), term(r, 0))) {
        reduce_step(r, list[k]);
        remove_content(r);
        check_sizes(r);
        changed = true;
      }
    }
  }
}

std::vector<SparsePolynomial> run(std::span<const SparsePolynomial> generators, MonomialOrder order) {
  const std::size_t n = generators.empty() ? 0 : generators[0].num_vars;
  Kernel kernel(n, order);
  std::vector<ScaledPolynomial> list;
  for (const auto& g : generators)
    if (!g.empty()) list.push_back(kernel.from_sparse(g));
  if (list.empty()) return {};

  std::deque<std::pair<std::uint32_t, std::uint32_t>> queue;
  for (std::uint32_t i = 0; i + 1 < list.size(); ++i)
    for (std::uint32_t j = i + 1; j < list.size(); ++j) queue.emplace_back(i, j);
  std::uint64_t taken = 0;
  while (!queue.empty()) {
    auto [i, j] = queue.front();
    queue.pop_front();
    ++taken;
    if (!kernel.coprime(kernel.term(list[i], 0), kernel.term(list[j], 0))) {
      ScaledPolynomial s = kernel.s_polynomial(list[i], list[j]);
      if (!s.empty()) {
        kernel.reduce_completely(s, list, list.size());
        if (!s.empty()) {
          const auto m = static_cast<std::uint32_t>(list.size());
          list.push_back(std::move(s));
          for (std::uint32_t k = 0; k < m; ++k) queue.emplace_back(k, m);
        }
      }
    }
    if (taken == kMaxPairs) throw Failure{KernelFailure::Kind::MaxPairs, taken};
  }

  for (std::size_t w = 0; w < list.size(); ++w) {
    ScaledPolynomial r = list[w];
    kernel.reduce_completely(r, list, w);
    list[w] = std::move(r);
  }
  std::vector<SparsePolynomial> out;
  for (const auto& p : list)
    if (!p.empty()) out.push_back(kernel.to_sparse(p));
  return out;
}

}  // namespace

Result<std::vector<SparsePolynomial>, KernelFailure> buchberger(std::span<const SparsePolynomial> generators,
                                                                MonomialOrder order) {
  try {
    return run(generators, order);
  } catch (const Failure& f) {
    return KernelFailure{f.kind, f.measured};
  }
}

Result<SparsePolynomial, KernelFailure> poly_reduce_completely_sparse(const SparsePolynomial& f,
                                                                      std::span<const SparsePolynomial> reducers,
                                                                      MonomialOrder order) {
  try {
    Kernel kernel(f.num_vars, order);
    std::vector<ScaledPolynomial> list;
    list.reserve(reducers.size());
    for (const auto& g : reducers) list.push_back(kernel.from_sparse(g));
    ScaledPolynomial r = kernel.from_sparse(f);
    kernel.reduce_completely(r, list, list.size());
    return kernel.to_sparse(r);
  } catch (const Failure& failure) {
    return KernelFailure{failure.kind, failure.measured};
  }
}

}  // namespace quorvane::polynomials::groebner
