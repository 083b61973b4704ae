#pragma once
// The exact coefficient kernel of the Gröbner computations: polynomials as
// integer coefficients times one rational scale, terms sorted by the
// monomial order in the word layout of monomial_words.hpp, and the
// fraction-free steps of Buchberger's algorithm on them. Every coefficient
// it hands back equals, exactly, the one the same steps give over the
// rationals. Each coefficient operation is charged against the work bound.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <gmpxx.h>

#include "polynomials/groebner/efficient_buchberger.hpp"
#include "polynomials/groebner/monomial_words.hpp"

namespace quorvane::inline polynomials::groebner {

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
  // `budget`: the units of coefficient work this kernel may spend.
  Kernel(std::size_t num_vars, MonomialOrder order, std::uint64_t budget = kMaxCoefficientWork)
      : n_(num_vars), stride_(num_vars + 1), layout_{num_vars, order}, budget_(budget) {}

  const MonomialWords& layout() const noexcept { return layout_; }
  // Units of coefficient work spent so far.
  std::uint64_t work() const noexcept { return work_; }

  ScaledPolynomial from_sparse(const SparsePolynomial& p);
  SparsePolynomial to_sparse(const ScaledPolynomial& p) const;

  const std::uint32_t* term(const ScaledPolynomial& p, std::size_t t) const { return p.words.data() + t * stride_; }

  [[gnu::always_inline]] int compare(const std::uint32_t* a, const std::uint32_t* b) const noexcept {
    return layout_.compare(a, b);
  }
  [[gnu::always_inline]] bool divides(const std::uint32_t* a, const std::uint32_t* b) const noexcept {
    return layout_.divides(a, b);
  }

  // alpha·x^sa·(p without its term `lead`) - beta·x^sb·(q without its
  // leading term), merged in order, where x^sb times q's leading monomial
  // is p's term `lead` (so q's other terms fall below it); the scale is left
  // to the caller. A mutable p gives up its coefficients where alpha is one.
  template <class P>
  void combine(ScaledPolynomial& out, const mpz_class& alpha, const std::vector<std::uint32_t>& sa, P& p,
               std::size_t lead, const mpz_class& beta, const std::vector<std::uint32_t>& sb,
               const ScaledPolynomial& q);

  ScaledPolynomial s_polynomial(const ScaledPolynomial& f, const ScaledPolynomial& g);
  // r ← r - (c / lc g)·x^(m - L_g)·g for r's term c·x^m at `lead`, but for
  // the scale of r, which is to be divided by the returned factor (valid
  // until the next step).
  const mpz_class& reduce_step(ScaledPolynomial& r, std::size_t lead, const ScaledPolynomial& g);
  // Top reduction by every polynomial of `list`.
  void reduce_completely(ScaledPolynomial& r, std::span<const ScaledPolynomial> list);
  // r reduced by the first polynomial of `list` whose leading monomial
  // divides its leading term, until none does; with `tails`, every other
  // term too (the normal form).
  void reduce_by(ScaledPolynomial& r, std::span<const ScaledPolynomial* const> list, bool tails);
  // The bits of the largest coefficient.
  static std::size_t largest_bits(const ScaledPolynomial& p);

  std::vector<std::uint32_t> quotient(const std::uint32_t* big, const std::uint32_t* small) const {
    std::vector<std::uint32_t> out(stride_);
    for (std::size_t i = 1; i <= n_; ++i) out[i] = big[i] - small[i];
    out[0] = big[0] - small[0];
    return out;
  }

 private:
  // combine under the order O, which its comparisons take as a constant.
  template <MonomialOrder O, class P>
  void merge(ScaledPolynomial& out, const mpz_class& alpha, const std::vector<std::uint32_t>& sa, P& p,
             std::size_t lead, const mpz_class& beta, const std::vector<std::uint32_t>& sb, const ScaledPolynomial& q);
  // out = t·x^s; the rows do not overlap. The sums are formed first and
  // checked together, the common case being that none is too large.
  void shift_into(std::uint32_t* __restrict out, const std::uint32_t* __restrict t,
                  const std::vector<std::uint32_t>& s) const {
    const std::uint32_t* __restrict by = s.data();
    bool over = false;
    out[0] = t[0] + by[0];
    for (std::size_t i = 1; i < stride_; ++i) {
      out[i] = t[i] + by[i];
      over |= out[i] > kMaxSparseExponent;
    }
    if (over)
      for (std::size_t i = 1; i < stride_; ++i)
        if (out[i] > kMaxSparseExponent) throw Failure{KernelFailure::Kind::ExponentSize, out[i]};
  }
  // Charges an operation on two coefficients (a product or a gcd) before
  // it is done: (words of a + 2)·(words of b + 2), the schoolbook cost with
  // the fixed cost of a term.
  void charge(const mpz_class& a, const mpz_class& b) {
    work_ += (mpz_size(a.get_mpz_t()) + 2) * (mpz_size(b.get_mpz_t()) + 2);
    if (work_ > budget_) throw Failure{KernelFailure::Kind::CoefficientWork, work_};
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
  // The bookkeeping of a reduction: after each step, whether the
  // coefficients have grown past eight times those of the last primitive
  // form (then their content is taken out); at the end the scale's change.
  class ReductionScale;
  // take_content with the gcd moved into the scale.
  void remove_content(ScaledPolynomial& p) {
    const mpz_class g = take_content(p);
    if (g != 1) p.scale *= g;
  }

  std::size_t n_;
  std::size_t stride_;
  MonomialWords layout_;
  std::uint64_t budget_;
  std::uint64_t work_ = 0;
  std::vector<std::uint32_t> shifted_a_, shifted_b_;
  ScaledPolynomial scratch_;
  // Reused by each reduction step, so that a step allocates nothing new.
  mpz_class step_gcd_, step_a_, step_b_;
  std::vector<std::uint32_t> no_shift_, step_shift_;
};

}  // namespace quorvane::polynomials::groebner
