#include "polynomials/groebner/scaled_kernel.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "polynomials/groebner/small_coefficients.hpp"

namespace quorvane::inline polynomials::groebner {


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

namespace {

// Runs of at most this many terms, or a divisor of one limb, take their
// gcds term by term.
constexpr std::size_t kLeafTerms = 8;

// gcd(d, Π coefficients), the product reduced modulo d as it is formed.
// Each coefficient divides the product, so its gcd with d is its gcd with
// this divisor of d.
void gcd_with_product(mpz_class& out, const mpz_class& d, std::span<const mpz_class> coefficients,
                      mpz_class& product) {
  product = 1;
  for (const mpz_class& c : coefficients) {
    mpz_mul(product.get_mpz_t(), product.get_mpz_t(), c.get_mpz_t());
    mpz_tdiv_r(product.get_mpz_t(), product.get_mpz_t(), d.get_mpz_t());
  }
  mpz_gcd(out.get_mpz_t(), product.get_mpz_t(), d.get_mpz_t());
}

// gcds[t] = gcd(coefficients[t], d) for each term. A run of terms is
// searched with d' = gcd(d, Π of the run): every factor that a term of the
// run shares with d divides d', so the term's gcd with d is its gcd with
// d'. Runs sharing nothing (d' = 1) are done at once, and the halves of a
// long run are searched with its own d', usually far shorter than d; the
// gcds of a long d with each long coefficient, which dominate otherwise,
// are not taken.
void gcds_with(std::vector<mpz_class>& gcds, const mpz_class& d, std::span<const mpz_class> coefficients,
               std::size_t offset, mpz_class& product) {
  if (d == 1) {
    for (std::size_t t = 0; t < coefficients.size(); ++t) gcds[offset + t] = 1;
    return;
  }
  if (coefficients.size() <= kLeafTerms || mpz_size(d.get_mpz_t()) < 2) {
    for (std::size_t t = 0; t < coefficients.size(); ++t)
      mpz_gcd(gcds[offset + t].get_mpz_t(), coefficients[t].get_mpz_t(), d.get_mpz_t());
    return;
  }
  const std::size_t half = coefficients.size() / 2;
  for (const auto& [begin, count] : {std::pair{std::size_t{0}, half}, std::pair{half, coefficients.size() - half}}) {
    mpz_class part;
    gcd_with_product(part, d, coefficients.subspan(begin, count), product);
    gcds_with(gcds, part, coefficients.subspan(begin, count), offset + begin, product);
  }
}

}  // namespace

// Each coefficient scale·a with scale = n/d in lowest terms is
// (a/g)·n / (d/g) for g = gcd(a, d).
SparsePolynomial Kernel::to_sparse(const ScaledPolynomial& p) const {
  SparsePolynomial out{{}, n_};
  out.terms.reserve(p.size());
  const mpz_class& n = p.scale.get_num();
  const mpz_class& d = p.scale.get_den();
  const std::span<const mpz_class> coefficients(p.coefficients.data(), p.size());
  std::vector<mpz_class> gcds(p.size());
  mpz_class product;
  gcds_with(gcds, d, coefficients, 0, product);
  mpz_class reduced;
  for (std::size_t t = 0; t < p.size(); ++t) {
    const std::uint32_t* w = term(p, t);
    Monomial m{std::vector<std::uint64_t>(w + 1, w + 1 + n_)};
    mpq_class c;
    const mpz_class& g = gcds[t];
    if (g == 1) {
      mpz_mul(c.get_num_mpz_t(), coefficients[t].get_mpz_t(), n.get_mpz_t());
      c.get_den() = d;
    } else {
      mpz_divexact(reduced.get_mpz_t(), coefficients[t].get_mpz_t(), g.get_mpz_t());
      mpz_mul(c.get_num_mpz_t(), reduced.get_mpz_t(), n.get_mpz_t());
      mpz_divexact(c.get_den_mpz_t(), d.get_mpz_t(), g.get_mpz_t());
    }
    out.terms.emplace(std::move(m), std::move(c));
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

namespace {

// Room in `target` for a value of `limbs` limbs. What it holds is about to
// be overwritten, so a short allocation is replaced rather than grown (which
// would copy it); the new one has a quarter to spare, as coefficients grow
// from one reduction step to the next.
void make_room(mpz_ptr target, std::size_t limbs) {
  if (static_cast<std::size_t>(target->_mp_alloc) >= limbs) return;
  mpz_clear(target);
  mpz_init2(target, static_cast<mp_bitcnt_t>(limbs + limbs / 4) * GMP_NUMB_BITS);
}

// target = a·b and target = -(a·b), room made first.
void product_into(mpz_ptr target, mpz_srcptr a, mpz_srcptr b) {
  if (!is_small(a) || !is_small(b)) make_room(target, mpz_size(a) + mpz_size(b));
  multiply(target, a, b);
}
void negated_product_into(mpz_ptr target, mpz_srcptr a, mpz_srcptr b) {
  if (!is_small(a) || !is_small(b)) make_room(target, mpz_size(a) + mpz_size(b));
  multiply_negated(target, a, b);
}

}  // namespace

template <class P>
void Kernel::combine(ScaledPolynomial& out, const mpz_class& alpha, const std::vector<std::uint32_t>& sa, P& p,
                     std::size_t lead, const mpz_class& beta, const std::vector<std::uint32_t>& sb,
                     const ScaledPolynomial& q) {
  switch (layout_.order) {
    case MonomialOrder::Lex: return merge<MonomialOrder::Lex>(out, alpha, sa, p, lead, beta, sb, q);
    case MonomialOrder::Grlex: return merge<MonomialOrder::Grlex>(out, alpha, sa, p, lead, beta, sb, q);
    case MonomialOrder::Grevlex: break;
  }
  merge<MonomialOrder::Grevlex>(out, alpha, sa, p, lead, beta, sb, q);
}

template <MonomialOrder O, class P>
void Kernel::merge(ScaledPolynomial& out, const mpz_class& alpha, const std::vector<std::uint32_t>& sa, P& p,
                   std::size_t lead, const mpz_class& beta, const std::vector<std::uint32_t>& sb,
                   const ScaledPolynomial& q) {
  auto take_p = [&](mpz_ptr target, std::size_t i) {
    if constexpr (std::is_const_v<P>) mpz_set(target, p.coefficients[i].get_mpz_t());
    else std::swap(*target, *p.coefficients[i].get_mpz_t());
  };
  const std::size_t stride = stride_;
  const std::size_t most = p.size() + q.size();
  if (out.coefficients.size() < most) out.coefficients.resize(most);
  if (out.words.size() < most * stride) out.words.resize(most * stride);
  std::uint32_t* out_words = out.words.data();
  std::size_t k = 0;
  const std::uint32_t* a = nullptr;
  const std::uint32_t* b = nullptr;
  // p's terms are read in place when its shift is zero.
  const bool shift_p = std::any_of(sa.begin(), sa.end(), [](std::uint32_t e) { return e != 0; });
  shifted_a_.resize(stride);
  shifted_b_.resize(stride);
  std::uint32_t* a_buf = shifted_a_.data();
  std::uint32_t* b_buf = shifted_b_.data();
  // A factor of one, frequent when a reducer's leading coefficient divides
  // r's, is a copy rather than a product.
  const bool alpha_one = alpha == 1;
  const bool beta_one = beta == 1;
  const std::size_t alpha_limbs = mpz_size(alpha.get_mpz_t());
  const std::size_t beta_limbs = mpz_size(beta.get_mpz_t());
  // Terms whose factors and coefficients are all small combine in a 128-bit
  // integer.
  const bool alpha_small = is_small(alpha.get_mpz_t());
  const bool beta_small = is_small(beta.get_mpz_t());
  const std::int64_t alpha_value = alpha_small ? small_value(alpha.get_mpz_t()) : 0;
  const std::int64_t beta_value = beta_small ? small_value(beta.get_mpz_t()) : 0;
  auto emit = [&](const std::uint32_t* w) {
    std::memcpy(out_words + k * stride, w, stride * sizeof(std::uint32_t));
    ++k;
  };
  // p's terms above `lead` lie above all of the shifted q.
  for (std::size_t t = 0; t < lead; ++t) {
    const std::uint32_t* w = term(p, t);
    if (shift_p) {
      shift_into(a_buf, w, sa);
      w = a_buf;
    }
    mpz_ptr target = out.coefficients[k].get_mpz_t();
    if (alpha_one) {
      take_p(target, t);
    } else {
      charge(alpha, p.coefficients[t]);
      product_into(target, alpha.get_mpz_t(), p.coefficients[t].get_mpz_t());
    }
    emit(w);
  }
  std::size_t i = lead + 1, j = 1;
  while (i < p.size() || j < q.size()) {
    if (j == q.size() && alpha_one && !shift_p) {
      // The rest of p moves over as it stands: its terms are in order and
      // not zero.
      std::copy(term(p, i), term(p, p.size()), out_words + k * stride);
      for (; i < p.size(); ++i, ++k) take_p(out.coefficients[k].get_mpz_t(), i);
      break;
    }
    if (i < p.size() && !a) {
      if (shift_p) {
        shift_into(a_buf, term(p, i), sa);
        a = a_buf;
      } else {
        a = term(p, i);
      }
    }
    if (j < q.size() && !b) {
      shift_into(b_buf, term(q, j), sb);
      b = b_buf;
    }
    const int c = !a ? -1 : !b ? 1 : MonomialWords::compare_by(O, n_, a, b);
    mpz_ptr target = out.coefficients[k].get_mpz_t();
    if (c >= 0 && !alpha_one) charge(alpha, p.coefficients[i]);
    if (c <= 0 && !beta_one) charge(beta, q.coefficients[j]);
    if (c > 0) {
      if (alpha_one) take_p(target, i);
      else product_into(target, alpha.get_mpz_t(), p.coefficients[i].get_mpz_t());
      emit(a);
      ++i;
      a = nullptr;
    } else if (c < 0) {
      mpz_srcptr qj = q.coefficients[j].get_mpz_t();
      if (!beta_one) {
        negated_product_into(target, beta.get_mpz_t(), qj);
      } else if (is_small(qj)) {
        set_wide(target, -small_value(qj));
      } else {
        make_room(target, mpz_size(qj));
        mpz_neg(target, qj);
      }
      emit(b);
      ++j;
      b = nullptr;
    } else if (alpha_small && beta_small && is_small(p.coefficients[i].get_mpz_t()) &&
               is_small(q.coefficients[j].get_mpz_t())) {
      const std::int64_t pi = small_value(p.coefficients[i].get_mpz_t());
      const std::int64_t qj = small_value(q.coefficients[j].get_mpz_t());
      set_wide(target, static_cast<__int128>(alpha_value) * pi - static_cast<__int128>(beta_value) * qj);
      if (mpz_sgn(target) != 0) emit(a);
      ++i;
      ++j;
      a = b = nullptr;
    } else {
      const std::size_t limbs = std::max(alpha_limbs + mpz_size(p.coefficients[i].get_mpz_t()),
                                         beta_limbs + mpz_size(q.coefficients[j].get_mpz_t())) + 1;
      if (alpha_one) {
        take_p(target, i);
        // Grown keeping the value, with the spare room of make_room.
        if (static_cast<std::size_t>(target->_mp_alloc) < limbs)
          mpz_realloc2(target, static_cast<mp_bitcnt_t>(limbs + limbs / 4) * GMP_NUMB_BITS);
      } else {
        make_room(target, limbs);
        mpz_mul(target, alpha.get_mpz_t(), p.coefficients[i].get_mpz_t());
      }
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
  combine(s, b, quotient(l.data(), lf), f, 0, a, quotient(l.data(), lg), g);
  s.scale = mpq_class(1);
  s.scale.get_den() = abs(h * a * b);
  if (sgn(h * a * b) < 0) s.scale = -s.scale;
  s.scale.canonicalize();
  remove_content(s);
  check_sizes(s);
  return s;
}

const mpz_class& Kernel::reduce_step(ScaledPolynomial& r, std::size_t lead, const ScaledPolynomial& g) {
  // s_r·R - (s_r·c / (s_g·lc G))·x^d·s_g·G = (s_r / b)·(b·R - a·x^d·G)
  // for c = h·a, lc G = h·b.
  mpz_gcd(step_gcd_.get_mpz_t(), r.coefficients[lead].get_mpz_t(), g.coefficients[0].get_mpz_t());
  mpz_divexact(step_a_.get_mpz_t(), r.coefficients[lead].get_mpz_t(), step_gcd_.get_mpz_t());
  mpz_divexact(step_b_.get_mpz_t(), g.coefficients[0].get_mpz_t(), step_gcd_.get_mpz_t());
  no_shift_.assign(stride_, 0);
  step_shift_.resize(stride_);
  const std::uint32_t* m = term(r, lead);
  const std::uint32_t* l = term(g, 0);
  for (std::size_t i = 0; i < stride_; ++i) step_shift_[i] = m[i] - l[i];
  combine(scratch_, step_b_, no_shift_, r, lead, step_a_, step_shift_, g);
  std::swap(r.words, scratch_.words);
  std::swap(r.coefficients, scratch_.coefficients);
  std::swap(r.count, scratch_.count);
  return step_b_;
}

// Each step multiplies every coefficient of r by a factor of a reducer's
// leading coefficient; the content is taken out whenever the coefficients
// have grown eightfold since r was last primitive, and at the end, so a
// coefficient grows at most eightfold past the exact result's. The scale
// changes by gained / lost, applied once at the end.
class Kernel::ReductionScale {
 public:
  ReductionScale(Kernel& kernel, const ScaledPolynomial& r) : kernel_(kernel), primitive_limbs_(limbs(r)) {}

  void after_step(ScaledPolynomial& r, const mpz_class& b) {
    if (b == 1) return;
    lost_ *= b;
    if (limbs(r) > 8 * primitive_limbs_ + 1) {
      gained_ *= kernel_.take_content(r);
      check_sizes(r);
      primitive_limbs_ = limbs(r);
    }
  }
  void finish(ScaledPolynomial& r) {
    if (r.empty()) return;
    gained_ *= kernel_.take_content(r);
    check_sizes(r);
    mpq_class change(gained_, lost_);
    change.canonicalize();
    r.scale *= change;
  }

 private:
  static std::size_t limbs(const ScaledPolynomial& r) {
    std::size_t most = 0;
    for (std::size_t t = 0; t < r.size(); ++t) most = std::max(most, mpz_size(r.coefficients[t].get_mpz_t()));
    return most;
  }

  Kernel& kernel_;
  std::size_t primitive_limbs_;
  mpz_class gained_ = 1, lost_ = 1;
};

void Kernel::reduce_completely(ScaledPolynomial& r, std::span<const ScaledPolynomial> list) {
  ReductionScale scale(*this, r);
  bool changed = true;
  while (changed && !r.empty()) {
    changed = false;
    for (std::size_t k = 0; k < list.size(); ++k) {
      if (list[k].empty()) continue;
      while (!r.empty() && divides(term(list[k], 0), term(r, 0))) {
        scale.after_step(r, reduce_step(r, 0, list[k]));
        changed = true;
      }
    }
  }
  scale.finish(r);
}

void Kernel::reduce_by(ScaledPolynomial& r, std::span<const ScaledPolynomial* const> list, bool tails) {
  ReductionScale scale(*this, r);
  // Terms before `lead` are irreducible.
  std::size_t lead = 0;
  while (lead < r.size()) {
    const ScaledPolynomial* divisor = nullptr;
    for (const ScaledPolynomial* g : list)
      if (!g->empty() && divides(term(*g, 0), term(r, lead))) {
        divisor = g;
        break;
      }
    if (divisor) scale.after_step(r, reduce_step(r, lead, *divisor));
    else if (tails) ++lead;
    else break;
  }
  scale.finish(r);
}

std::size_t Kernel::largest_bits(const ScaledPolynomial& p) {
  std::size_t most = 0;
  for (std::size_t t = 0; t < p.size(); ++t) most = std::max(most, mpz_sizeinbase(p.coefficients[t].get_mpz_t(), 2));
  return most;
}

}  // namespace quorvane::polynomials::groebner
