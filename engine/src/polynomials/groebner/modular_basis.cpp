/*
 * Computes the leading monomials of a Gröbner basis with coefficients modulo a 61-bit prime, so
 * that each coefficient stays in one machine word. Every input is mapped to its residues, reduced
 * by the basis so far and, if not zero, entered, which queues its pairs. The main loop then takes
 * pairs, forms S-polynomials with combine, reduces them with normal_form and enters what remains.
 * Basis elements are monic, which the cancellation in combine relies on. One work counter spans
 * the whole run; passing it or the exponent bound throws to the entry point, which returns no
 * result.
 */
#include "polynomials/groebner/modular_basis.hpp"

#include <algorithm>
#include <utility>

namespace quorvane::inline polynomials::groebner {

namespace {

constexpr std::uint64_t kPrime = (std::uint64_t{1} << 61) - 1;

// Since 2^61 is 1 modulo kPrime, the high part of the product folds onto the low 61 bits. For
// operands below kPrime one subtraction then suffices: (kPrime - 1)^2 has high part 2^61 - 4 and
// low part 4, their sum is 2^61, and the result is 1.
std::uint64_t mul_mod(std::uint64_t a, std::uint64_t b) noexcept {
  const unsigned __int128 x = static_cast<unsigned __int128>(a) * b;
  const std::uint64_t r = static_cast<std::uint64_t>(x & kPrime) + static_cast<std::uint64_t>(x >> 61);
  return r >= kPrime ? r - kPrime : r;
}
std::uint64_t sub_mod(std::uint64_t a, std::uint64_t b) noexcept { return a >= b ? a - b : a + kPrime - b; }
// Fermat's little theorem: a^(kPrime - 2) by repeated squaring is the inverse of a nonzero a. Zero
// has no inverse and would give 0.
std::uint64_t inverse_mod(std::uint64_t a) noexcept {
  std::uint64_t result = 1, base = a;
  for (std::uint64_t e = kPrime - 2; e != 0; e >>= 1) {
    if (e & 1) result = mul_mod(result, base);
    base = mul_mod(base, base);
  }
  return result;
}

// Terms in descending order, monic once it enters the basis.
struct ModularPolynomial {
  // Stride words per term, parallel to coefficients; zero coefficients are never stored.
  std::vector<std::uint32_t> words;
  std::vector<std::uint64_t> coefficients;
  std::size_t size() const noexcept { return coefficients.size(); }
};

struct OutOfBounds {};

class ModularBuchberger {
 public:
  // Keeps a reference to the layout, which must outlive this object.
  explicit ModularBuchberger(const MonomialWords& layout)
      : layout_(layout), stride_(layout.stride()), a_(stride_), b_(stride_), shift_(stride_) {}

  std::vector<std::uint32_t> leading_monomials(std::span<const IntegerTerms> polynomials);

 private:
  const std::uint32_t* term(const ModularPolynomial& p, std::size_t t) const { return p.words.data() + t * stride_; }
  // out = x^sa·(p after its term `lead`) - beta·x^sb·(q without its lead).
  void combine(ModularPolynomial& out, const std::uint32_t* sa, const ModularPolynomial& p, std::size_t lead,
               std::uint64_t beta, const std::uint32_t* sb, const ModularPolynomial& q);
  // combine under the order O, which its comparisons take as a constant.
  template <MonomialOrder O>
  void merge(ModularPolynomial& out, const std::uint32_t* sa, const ModularPolynomial& p, std::size_t lead,
             std::uint64_t beta, const std::uint32_t* sb, const ModularPolynomial& q);
  // The normal form of p by the basis, made monic; empty for zero.
  ModularPolynomial normal_form(ModularPolynomial p);
  // Adds p, retires the elements whose leading monomial p's divides (their
  // pending pairs stay) and queues the pairs of p with the others.
  void enter(ModularPolynomial p);
  // None marks a pair that was never queued because the earlier element had already retired. It
  // does not count as done, so chain cannot build on it.
  enum class PairState : std::uint8_t { None, Pending, Done };
  // Row i holds only the columns below i, so the two indices must differ.
  PairState& state(std::size_t i, std::size_t j) { return states_[std::max(i, j)][std::min(i, j)]; }
  // Buchberger's chain criterion: an element whose leading monomial divides
  // the lcm and whose pairs with i and j are both done.
  bool chain(std::size_t i, std::size_t j, const std::uint32_t* lcm);

  // Refers to elements by index because basis_ may reallocate as it grows.
  struct Pending {
    std::size_t i, j;
    std::vector<std::uint32_t> lcm;
  };

  const MonomialWords& layout_;
  std::size_t stride_;
  std::vector<std::uint32_t> a_, b_, shift_;
  std::vector<ModularPolynomial> basis_;
  std::vector<bool> active_;
  std::vector<std::vector<PairState>> states_;
  std::vector<Pending> pairs_;
  std::uint64_t work_ = 0;
};

void ModularBuchberger::combine(ModularPolynomial& out, const std::uint32_t* sa, const ModularPolynomial& p,
                                std::size_t lead, std::uint64_t beta, const std::uint32_t* sb,
                                const ModularPolynomial& q) {
  // Turns the run-time order into a template argument once per merge instead of testing it at each
  // comparison.
  switch (layout_.order) {
    case MonomialOrder::Lex: return merge<MonomialOrder::Lex>(out, sa, p, lead, beta, sb, q);
    case MonomialOrder::Grlex: return merge<MonomialOrder::Grlex>(out, sa, p, lead, beta, sb, q);
    case MonomialOrder::Grevlex: break;
  }
  merge<MonomialOrder::Grevlex>(out, sa, p, lead, beta, sb, q);
}

template <MonomialOrder O>
void ModularBuchberger::merge(ModularPolynomial& out, const std::uint32_t* sa, const ModularPolynomial& p,
                              std::size_t lead, std::uint64_t beta, const std::uint32_t* sb,
                              const ModularPolynomial& q) {
  work_ += p.size() - lead + q.size();
  if (work_ > kMaxModularWork) throw OutOfBounds{};
  const std::size_t most = p.size() - lead + q.size();
  // The output is resized before the inputs are read, so out must be a different object from p and
  // q.
  out.words.resize(most * stride_);
  out.coefficients.resize(most);
  std::size_t k = 0;
  auto shifted = [&](std::uint32_t* into, const std::uint32_t* t, const std::uint32_t* s) {
    std::uint32_t widest = 0;
    for (std::size_t i = 0; i < stride_; ++i) {
      into[i] = t[i] + s[i];
      widest = std::max(widest, i > 0 ? into[i] : 0);
    }
    if (widest > kMaxSparseExponent) throw OutOfBounds{};
  };
  // p's terms are read in place when its shift is zero (a reduction step):
  // they passed the exponent bound when p was made.
  const bool shift_p = std::any_of(sa, sa + stride_, [](std::uint32_t e) { return e != 0; });
  // Both leads are skipped, not computed: q is monic and beta is p's coefficient at lead, so they
  // cancel exactly. Terms of p before lead are left out of the result.
  std::size_t i = lead + 1, j = 1;
  // A fetched term stays ready until it is consumed, so only the side that advanced is shifted
  // again.
  const std::uint32_t* a = nullptr;
  bool have_b = false;
  while (i < p.size() || j < q.size()) {
    if (j == q.size() && !shift_p) {
      // The rest of p is copied as it stands: its terms are in order and
      // not zero.
      const std::size_t rest = p.size() - i;
      std::copy(term(p, i), term(p, i) + rest * stride_, out.words.data() + k * stride_);
      std::copy(p.coefficients.begin() + static_cast<std::ptrdiff_t>(i), p.coefficients.end(),
                out.coefficients.begin() + static_cast<std::ptrdiff_t>(k));
      k += rest;
      break;
    }
    if (i < p.size() && !a) {
      if (shift_p) {
        shifted(a_.data(), term(p, i), sa);
        a = a_.data();
      } else {
        a = term(p, i);
      }
    }
    if (j < q.size() && !have_b) shifted(b_.data(), term(q, j), sb), have_b = true;
    const bool have_a = a != nullptr;
    // An exhausted side loses the comparison, so the other side's term is taken.
    const int c = !have_a ? -1 : !have_b ? 1 : MonomialWords::compare_by(O, layout_.num_vars, a, b_.data());
    std::uint64_t value;
    // w stays usable after a is reset below, because the buffers are not refilled until the next
    // round.
    const std::uint32_t* w = c >= 0 ? a : b_.data();
    if (c > 0) {
      value = p.coefficients[i++];
      a = nullptr;
    } else if (c < 0) {
      value = sub_mod(0, mul_mod(beta, q.coefficients[j++]));
      have_b = false;
    } else {
      value = sub_mod(p.coefficients[i++], mul_mod(beta, q.coefficients[j++]));
      a = nullptr;
      have_b = false;
    }
    // A cancelled term is not written, which keeps zeros out and each first term a true leading
    // term.
    if (value == 0) continue;
    std::copy(w, w + stride_, out.words.data() + k * stride_);
    out.coefficients[k++] = value;
  }
  out.words.resize(k * stride_);
  out.coefficients.resize(k);
}

// Moves irreducible terms to done and cancels reducible ones. With x > y under lex and the reducer
// x - 1, x^2 + y becomes x + y, then y + 1, whose two terms both pass to done.
ModularPolynomial ModularBuchberger::normal_form(ModularPolynomial p) {
  ModularPolynomial done, scratch;
  const std::vector<std::uint32_t> none(stride_, 0);
  // The active elements in basis order, the first whose leading monomial
  // divides a term being its divisor.
  std::vector<const ModularPolynomial*> reducers;
  for (std::size_t k = 0; k < basis_.size(); ++k)
    if (active_[k]) reducers.push_back(&basis_[k]);
  // Terms before `lead` are irreducible and already in `done`.
  std::size_t lead = 0;
  while (lead < p.size()) {
    const ModularPolynomial* divisor = nullptr;
    for (const ModularPolynomial* g : reducers)
      if (layout_.divides(term(*g, 0), term(p, lead))) {
        divisor = g;
        break;
      }
    if (divisor) {
      layout_.quotient(shift_.data(), term(p, lead), term(*divisor, 0));
      combine(scratch, none.data(), p, lead, p.coefficients[lead], shift_.data(), *divisor);
      std::swap(p, scratch);
      // The merged result holds only what follows the cancelled term, so scanning restarts at its
      // front. All of it lies below the terms in done, which therefore stay in descending order.
      lead = 0;
      continue;
    }
    done.words.insert(done.words.end(), term(p, lead), term(p, lead) + stride_);
    done.coefficients.push_back(p.coefficients[lead]);
    ++lead;
  }
  if (done.size() != 0) {
    // The leading coefficient is nonzero because zeros are dropped, so the inverse exists.
    const std::uint64_t inverse = inverse_mod(done.coefficients[0]);
    for (auto& c : done.coefficients) c = mul_mod(c, inverse);
  }
  return done;
}

void ModularBuchberger::enter(ModularPolynomial p) {
  const std::size_t m = basis_.size();
  basis_.push_back(std::move(p));
  active_.push_back(true);
  states_.emplace_back(m, PairState::None);
  for (std::size_t k = 0; k < m; ++k) {
    if (!active_[k]) continue;
    Pending pair{k, m, std::vector<std::uint32_t>(stride_)};
    layout_.lcm(pair.lcm.data(), term(basis_[k], 0), term(basis_[m], 0));
    pairs_.push_back(std::move(pair));
    state(k, m) = PairState::Pending;
    // Retired only after its pair with the new element is queued; that S-polynomial still carries
    // what the old element contributes to the ideal.
    if (layout_.divides(term(basis_[m], 0), term(basis_[k], 0))) active_[k] = false;
  }
}

bool ModularBuchberger::chain(std::size_t i, std::size_t j, const std::uint32_t* lcm) {
  for (std::size_t k = 0; k < basis_.size(); ++k)
    if (k != i && k != j && state(i, k) == PairState::Done && state(j, k) == PairState::Done &&
        layout_.divides(term(basis_[k], 0), lcm))
      return true;
  return false;
}

std::vector<std::uint32_t> ModularBuchberger::leading_monomials(std::span<const IntegerTerms> polynomials) {
  for (const auto& p : polynomials) {
    ModularPolynomial image;
    for (std::size_t t = 0; t < p.count; ++t) {
      // The floor remainder is nonnegative for negative coefficients too: -1 becomes kPrime - 1.
      const std::uint64_t c = mpz_fdiv_ui(p.coefficients[t].get_mpz_t(), kPrime);
      // A coefficient divisible by the prime vanishes, so the image can have a different leading
      // term from the input.
      if (c == 0) continue;
      image.words.insert(image.words.end(), p.words + t * stride_, p.words + (t + 1) * stride_);
      image.coefficients.push_back(c);
    }
    ModularPolynomial reduced = normal_form(std::move(image));
    if (reduced.size() != 0) enter(std::move(reduced));
  }
  std::vector<std::uint32_t> sf(stride_), sg(stride_);
  ModularPolynomial s;
  while (!pairs_.empty()) {
    // The pending pair of smallest lcm.
    std::size_t best = 0;
    // The strict comparison keeps the earliest position in pairs_ among equal lcms.
    for (std::size_t k = 1; k < pairs_.size(); ++k)
      if (layout_.compare(pairs_[k].lcm.data(), pairs_[best].lcm.data()) < 0) best = k;
    std::swap(pairs_[best], pairs_.back());
    const Pending pair = std::move(pairs_.back());
    pairs_.pop_back();
    work_ += basis_.size();
    if (work_ > kMaxModularWork) throw OutOfBounds{};
    // Marked before the criteria run, so that a pair they skip also counts as done in later chain
    // tests.
    state(pair.i, pair.j) = PairState::Done;
    // These references end with the iteration: enter may reallocate basis_, and nothing reads f or
    // g after it.
    const ModularPolynomial& f = basis_[pair.i];
    const ModularPolynomial& g = basis_[pair.j];
    if (layout_.coprime(term(f, 0), term(g, 0)) || chain(pair.i, pair.j, pair.lcm.data())) continue;
    layout_.quotient(sf.data(), pair.lcm.data(), term(f, 0));
    layout_.quotient(sg.data(), pair.lcm.data(), term(g, 0));
    // With leads x^2 and x·y the lcm is x^2·y, the shifts are y and x, and the two monic leads
    // cancel with beta 1.
    combine(s, sf.data(), f, 0, 1, sg.data(), g);
    ModularPolynomial h = normal_form(std::move(s));
    if (h.size() != 0) enter(std::move(h));
  }
  std::vector<std::uint32_t> out;
  for (std::size_t w = 0; w < basis_.size(); ++w) {
    // Leading monomials are distinct, each element having entered reduced,
    // and the active ones are the minimal ones.
    if (active_[w]) out.insert(out.end(), term(basis_[w], 0), term(basis_[w], 0) + stride_);
  }
  return out;
}

}  // namespace

std::optional<std::vector<std::uint32_t>> modular_leading_monomials(const MonomialWords& layout,
                                                                    std::span<const IntegerTerms> polynomials) {
  // Both bounds unwind to here, and the partly built basis is discarded with the temporary object.
  try {
    return ModularBuchberger(layout).leading_monomials(polynomials);
  } catch (const OutOfBounds&) {
    return std::nullopt;
  }
}

}  // namespace quorvane::polynomials::groebner
