#include "polynomials/groebner/efficient_buchberger.hpp"

#include <algorithm>
#include <deque>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>

#include "polynomials/groebner/modular_basis.hpp"
#include "polynomials/groebner/monomial_words.hpp"
#include "polynomials/groebner/pair_ledger.hpp"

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
  Kernel(std::size_t num_vars, MonomialOrder order)
      : n_(num_vars), stride_(num_vars + 1), layout_{num_vars, order} {}

  const MonomialWords& layout() const noexcept { return layout_; }

  ScaledPolynomial from_sparse(const SparsePolynomial& p);
  SparsePolynomial to_sparse(const ScaledPolynomial& p) const;

  const std::uint32_t* term(const ScaledPolynomial& p, std::size_t t) const { return p.words.data() + t * stride_; }

  int compare(const std::uint32_t* a, const std::uint32_t* b) const noexcept { return layout_.compare(a, b); }
  bool divides(const std::uint32_t* a, const std::uint32_t* b) const noexcept { return layout_.divides(a, b); }

  // alpha·x^sa·(p without its leading term) - beta·x^sb·(q without its
  // leading term), merged in order; the scale is left to the caller. A
  // mutable p gives up its coefficients where alpha is one.
  template <class P>
  void combine(ScaledPolynomial& out, const mpz_class& alpha, const std::vector<std::uint32_t>& sa, P& p,
               const mpz_class& beta, const std::vector<std::uint32_t>& sb, const ScaledPolynomial& q);

  ScaledPolynomial s_polynomial(const ScaledPolynomial& f, const ScaledPolynomial& g);
  // r ← r - (lc r / lc g)·x^(L_r - L_g)·g, but for the scale of r, which
  // is to be divided by the returned factor.
  mpz_class reduce_step(ScaledPolynomial& r, const ScaledPolynomial& g);
  // Top reduction by every polynomial of `list`.
  void reduce_completely(ScaledPolynomial& r, std::span<const ScaledPolynomial> list);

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
    constexpr std::size_t most_limbs = kMaxCoefficientBits / GMP_NUMB_BITS;
    for (std::size_t t = 0; t < p.size(); ++t) {
      if (mpz_size(p.coefficients[t].get_mpz_t()) < most_limbs) continue;
      const std::size_t bits = mpz_sizeinbase(p.coefficients[t].get_mpz_t(), 2);
      if (bits > kMaxCoefficientBits) throw Failure{KernelFailure::Kind::CoefficientSize, bits};
    }
  }
  // Divides the coefficients by their gcd and returns it (1 for the zero
  // polynomial); the scale is left to the caller.
  mpz_class take_content(ScaledPolynomial& p);
  // take_content with the gcd moved into the scale.
  void remove_content(ScaledPolynomial& p) {
    const mpz_class g = take_content(p);
    if (g != 1) p.scale *= g;
  }

  std::size_t n_;
  std::size_t stride_;
  MonomialWords layout_;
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

mpz_class Kernel::take_content(ScaledPolynomial& p) {
  if (p.empty()) return 1;
  // The gcd starts from the two shortest coefficients, which usually
  // leaves it small; every other coefficient is first tested for
  // divisibility, which is cheaper than a gcd and leaves it unchanged.
  auto limbs = [&](std::size_t t) { return mpz_size(p.coefficients[t].get_mpz_t()); };
  std::size_t first = 0, second = p.size();
  for (std::size_t t = 1; t < p.size(); ++t) {
    if (limbs(t) < limbs(first)) {
      second = first;
      first = t;
    } else if (second == p.size() || limbs(t) < limbs(second)) {
      second = t;
    }
  }
  mpz_class g = abs(p.coefficients[first]);
  if (second != p.size()) {
    charge(g, p.coefficients[second]);
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), p.coefficients[second].get_mpz_t());
  }
  for (std::size_t t = 0; t < p.size() && g != 1; ++t) {
    if (t == first || t == second) continue;
    charge(g, p.coefficients[t]);
    if (!mpz_divisible_p(p.coefficients[t].get_mpz_t(), g.get_mpz_t()))
      mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), p.coefficients[t].get_mpz_t());
  }
  if (g == 1) return g;
  for (std::size_t t = 0; t < p.size(); ++t) {
    charge(g, p.coefficients[t]);
    mpz_divexact(p.coefficients[t].get_mpz_t(), p.coefficients[t].get_mpz_t(), g.get_mpz_t());
  }
  return g;
}

template <class P>
void Kernel::combine(ScaledPolynomial& out, const mpz_class& alpha, const std::vector<std::uint32_t>& sa, P& p,
                     const mpz_class& beta, const std::vector<std::uint32_t>& sb, const ScaledPolynomial& q) {
  auto take_p = [&](mpz_ptr target, std::size_t i) {
    if constexpr (std::is_const_v<P>) mpz_set(target, p.coefficients[i].get_mpz_t());
    else mpz_swap(target, p.coefficients[i].get_mpz_t());
  };
  const std::size_t most = p.size() + q.size();
  if (out.coefficients.size() < most) out.coefficients.resize(most);
  if (out.words.size() < most * stride_) out.words.resize(most * stride_);
  std::size_t k = 0;
  const std::uint32_t* a = nullptr;
  const std::uint32_t* b = nullptr;
  // p's terms are read in place when its shift is zero.
  const bool shift_p = std::any_of(sa.begin(), sa.end(), [](std::uint32_t e) { return e != 0; });
  std::vector<std::uint32_t>& a_buf = shifted_a_;
  std::vector<std::uint32_t>& b_buf = shifted_b_;
  a_buf.resize(stride_);
  b_buf.resize(stride_);
  // A factor of one, frequent when a reducer's leading coefficient divides
  // r's, is a copy rather than a product.
  const bool alpha_one = alpha == 1;
  const bool beta_one = beta == 1;
  auto emit = [&](const std::uint32_t* w) {
    std::copy(w, w + stride_, out.words.data() + k * stride_);
    ++k;
  };
  std::size_t i = 1, j = 1;
  while (i < p.size() || j < q.size()) {
    if (i < p.size() && !a) {
      if (shift_p) {
        shift_into(a_buf.data(), term(p, i), sa);
        a = a_buf.data();
      } else {
        a = term(p, i);
      }
    }
    if (j < q.size() && !b) {
      shift_into(b_buf.data(), term(q, j), sb);
      b = b_buf.data();
    }
    const int c = !a ? -1 : !b ? 1 : compare(a, b);
    mpz_ptr target = out.coefficients[k].get_mpz_t();
    if (c >= 0 && !alpha_one) charge(alpha, p.coefficients[i]);
    if (c <= 0 && !beta_one) charge(beta, q.coefficients[j]);
    if (c > 0) {
      if (alpha_one) take_p(target, i);
      else mpz_mul(target, alpha.get_mpz_t(), p.coefficients[i].get_mpz_t());
      emit(a);
      ++i;
      a = nullptr;
    } else if (c < 0) {
      if (beta_one) mpz_neg(target, q.coefficients[j].get_mpz_t());
      else mpz_mul(target, beta.get_mpz_t(), q.coefficients[j].get_mpz_t()), mpz_neg(target, target);
      emit(b);
      ++j;
      b = nullptr;
    } else {
      if (alpha_one) take_p(target, i);
      else mpz_mul(target, alpha.get_mpz_t(), p.coefficients[i].get_mpz_t());
      if (beta_one) mpz_sub(target, target, q.coefficients[j].get_mpz_t());
      else mpz_submul(target, beta.get_mpz_t(), q.coefficients[j].get_mpz_t());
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

mpz_class Kernel::reduce_step(ScaledPolynomial& r, const ScaledPolynomial& g) {
  // s_r·R - (s_r·lc R / (s_g·lc G))·x^d·s_g·G = (s_r / b)·(b·R - a·x^d·G)
  // for lc R = h·a, lc G = h·b.
  mpz_class h;
  mpz_gcd(h.get_mpz_t(), r.coefficients[0].get_mpz_t(), g.coefficients[0].get_mpz_t());
  mpz_class a = r.coefficients[0] / h, b = g.coefficients[0] / h;
  std::vector<std::uint32_t> none(stride_, 0);
  combine(scratch_, b, none, r, a, quotient(term(r, 0), term(g, 0)), g);
  std::swap(r.words, scratch_.words);
  std::swap(r.coefficients, scratch_.coefficients);
  std::swap(r.count, scratch_.count);
  return b;
}

void Kernel::reduce_completely(ScaledPolynomial& r, std::span<const ScaledPolynomial> list) {
  // Each step multiplies every coefficient of r by a factor of a reducer's
  // leading coefficient; the content is taken out whenever the coefficients
  // have grown eightfold since r was last primitive, and at the end, so a
  // coefficient grows at most eightfold past the exact result's. The scale
  // changes by gained / lost, applied once at the end.
  mpz_class gained = 1, lost = 1;
  std::size_t primitive_limbs = 0;
  for (std::size_t t = 0; t < r.size(); ++t) primitive_limbs = std::max(primitive_limbs, mpz_size(r.coefficients[t].get_mpz_t()));
  bool changed = true;
  while (changed && !r.empty()) {
    changed = false;
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (list[k].empty()) continue;
      while (!r.empty() && divides(term(list[k], 0), term(r, 0))) {
        const mpz_class b = reduce_step(r, list[k]);
        if (b != 1) {
          lost *= b;
          std::size_t limbs = 0;
          for (std::size_t t = 0; t < r.size(); ++t) limbs = std::max(limbs, mpz_size(r.coefficients[t].get_mpz_t()));
          if (limbs > 8 * primitive_limbs + 1) {
            gained *= take_content(r);
            check_sizes(r);
            primitive_limbs = 0;
            for (std::size_t t = 0; t < r.size(); ++t) primitive_limbs = std::max(primitive_limbs, mpz_size(r.coefficients[t].get_mpz_t()));
          }
        }
        changed = true;
      }
    }
  }
  if (r.empty()) return;
  gained *= take_content(r);
  check_sizes(r);
  mpq_class change(gained, lost);
  change.canonicalize();
  r.scale *= change;
}

// The pair loop over the working list. Pairs leave the queue first in,
// first out; an S-polynomial whose top reduction leaves a remainder appends
// it and queues its pairs with every earlier element.
//
// The loop ends early, with the same basis, once the list is shown to be a
// Gröbner basis: every queued pair settled (pair_ledger.hpp). Then every
// queued S-polynomial top-reduces to zero, so the rest of the queue only
// counts. When an append makes the leading monomials of the list cover
// those of the basis modulo a prime (modular_basis.hpp), the list is
// probably complete, and the unsettled pairs are reduced over the
// rationals out of turn, smallest lcm first: a zero remainder settles its
// pair and, through the chain criterion, often others. A nonzero one ends
// the guessing.
class PairLoop {
 public:
  PairLoop(std::size_t num_vars, MonomialOrder order)
      : n_(num_vars), kernel_(num_vars, order), ledger_(num_vars) {}

  std::vector<SparsePolynomial> run(std::span<const SparsePolynomial> generators);

 private:
  using Pair = std::pair<std::uint32_t, std::uint32_t>;

  void enter(ScaledPolynomial p) {
    ledger_.add(std::span<const std::uint32_t>(kernel_.term(p, 0) + 1, n_));
    list_.push_back(std::move(p));
  }
  bool rest_settled() {
    return std::all_of(queue_.begin(), queue_.end(), [&](const Pair& p) { return ledger_.try_settle(p.first, p.second); });
  }
  // The remainder of the pair's S-polynomial top-reduced by the list.
  ScaledPolynomial remainder(Pair pair) {
    ScaledPolynomial s = kernel_.s_polynomial(list_[pair.first], list_[pair.second]);
    kernel_.reduce_completely(s, list_);
    return s;
  }
  // Whether every leading monomial of the modular basis is divisible by
  // one of the list's.
  bool covers_guess() const;
  bool shown_complete_out_of_turn();
  void take_front();
  void inter_reduce();

  std::size_t n_;
  Kernel kernel_;
  PairLedger ledger_;
  std::optional<std::vector<std::uint32_t>> guess_;
  std::vector<ScaledPolynomial> list_;
  std::deque<Pair> queue_;
  std::uint64_t taken_ = 0;
};

bool PairLoop::covers_guess() const {
  const MonomialWords& layout = kernel_.layout();
  for (std::size_t g = 0; g < guess_->size(); g += layout.stride()) {
    const std::uint32_t* m = guess_->data() + g;
    if (std::none_of(list_.begin(), list_.end(),
                     [&](const ScaledPolynomial& p) { return layout.divides(kernel_.term(p, 0), m); }))
      return false;
  }
  return true;
}

bool PairLoop::shown_complete_out_of_turn() {
  if (!guess_ || !covers_guess()) return false;
  std::vector<Pair> open;
  for (const Pair& p : queue_)
    if (!ledger_.try_settle(p.first, p.second)) open.push_back(p);
  const MonomialWords& layout = kernel_.layout();
  std::vector<std::uint32_t> lcms(open.size() * layout.stride());
  for (std::size_t k = 0; k < open.size(); ++k)
    layout.lcm(lcms.data() + k * layout.stride(), kernel_.term(list_[open[k].first], 0),
               kernel_.term(list_[open[k].second], 0));
  std::vector<std::size_t> by_lcm(open.size());
  std::iota(by_lcm.begin(), by_lcm.end(), std::size_t{0});
  std::stable_sort(by_lcm.begin(), by_lcm.end(), [&](std::size_t a, std::size_t b) {
    return layout.compare(lcms.data() + a * layout.stride(), lcms.data() + b * layout.stride()) < 0;
  });
  for (std::size_t k : by_lcm) {
    const Pair p = open[k];
    if (ledger_.try_settle(p.first, p.second)) continue;
    if (!remainder(p).empty()) {
      guess_.reset();
      return false;
    }
    ledger_.settle(p.first, p.second);
  }
  return rest_settled();
}

void PairLoop::take_front() {
  const Pair p = queue_.front();
  queue_.pop_front();
  ++taken_;
  if (!kernel_.layout().coprime(kernel_.term(list_[p.first], 0), kernel_.term(list_[p.second], 0))) {
    ScaledPolynomial r = remainder(p);
    if (!r.empty()) {
      const auto m = static_cast<std::uint32_t>(list_.size());
      enter(std::move(r));
      for (std::uint32_t k = 0; k < m; ++k) queue_.emplace_back(k, m);
    }
  }
  ledger_.settle(p.first, p.second);
  if (taken_ == kMaxPairs) throw Failure{KernelFailure::Kind::MaxPairs, taken_};
}

// Inter-reduction of a Gröbner basis, element by element in list order: top
// reduction by the others reaches zero exactly when another element still
// present has a leading monomial dividing this one's, and otherwise changes
// nothing, so only leading monomials are compared.
void PairLoop::inter_reduce() {
  for (std::size_t w = 0; w < list_.size(); ++w)
    for (std::size_t v = 0; v < list_.size(); ++v)
      if (v != w && !list_[v].empty() && kernel_.divides(kernel_.term(list_[v], 0), kernel_.term(list_[w], 0))) {
        list_[w].count = 0;
        break;
      }
}

std::vector<SparsePolynomial> PairLoop::run(std::span<const SparsePolynomial> generators) {
  for (const auto& g : generators)
    if (!g.empty()) enter(kernel_.from_sparse(g));
  if (list_.empty()) return {};
  std::vector<IntegerTerms> inputs;
  for (const auto& p : list_) inputs.push_back({p.words.data(), p.coefficients.data(), p.size()});
  guess_ = modular_leading_monomials(kernel_.layout(), inputs);
  for (std::uint32_t i = 0; i + 1 < list_.size(); ++i)
    for (std::uint32_t j = i + 1; j < list_.size(); ++j) queue_.emplace_back(i, j);

  bool appended = true;
  while (!queue_.empty()) {
    if (rest_settled() || (appended && shown_complete_out_of_turn())) {
      if (taken_ + queue_.size() >= kMaxPairs) throw Failure{KernelFailure::Kind::MaxPairs, kMaxPairs};
      taken_ += queue_.size();
      queue_.clear();
      break;
    }
    const std::size_t before = list_.size();
    take_front();
    appended = list_.size() != before;
  }
  inter_reduce();
  std::vector<SparsePolynomial> out;
  for (const auto& p : list_)
    if (!p.empty()) out.push_back(kernel_.to_sparse(p));
  return out;
}

}  // namespace

Result<std::vector<SparsePolynomial>, KernelFailure> buchberger(std::span<const SparsePolynomial> generators,
                                                                MonomialOrder order) {
  try {
    const std::size_t n = generators.empty() ? 0 : generators[0].num_vars;
    return PairLoop(n, order).run(generators);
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
    kernel.reduce_completely(r, list);
    return kernel.to_sparse(r);
  } catch (const Failure& failure) {
    return KernelFailure{failure.kind, failure.measured};
  }
}

}  // namespace quorvane::polynomials::groebner
