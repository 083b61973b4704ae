/*
 * Completes a list of polynomials into a reduced Gröbner basis. Each generator, then the
 * S-polynomial of each pending pair, is reduced by the active elements; a nonzero remainder enters
 * through update, which adds pairs, drops settled ones and retires superseded elements. Retired
 * elements keep their slots, because pairs refer to the list by index. Once no pair is left, the
 * active elements are tail-reduced, made monic and sorted.
 */
#include "polynomials/groebner/reduced_basis.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace quorvane::inline polynomials::groebner {

namespace {

// i < j index elements_; lcm is a full row of the word layout, total degree first.
struct CriticalPair {
  std::uint32_t i, j;
  std::vector<std::uint32_t> lcm;
};

class NormalBuchberger {
 public:
  explicit NormalBuchberger(Kernel& kernel) : kernel_(kernel), layout_(kernel.layout()) {}

  std::vector<ScaledPolynomial> run(std::span<const ScaledPolynomial> generators);

 private:
  const std::uint32_t* leading(std::size_t k) const { return kernel_.term(elements_[k], 0); }
  // The pointers go stale once elements_ grows, so run asks for a fresh list before each
  // reduction.
  std::vector<const ScaledPolynomial*> active_elements() const {
    std::vector<const ScaledPolynomial*> out;
    for (std::size_t k = 0; k < elements_.size(); ++k)
      if (active_[k]) out.push_back(&elements_[k]);
    return out;
  }
  bool same(const std::uint32_t* a, const std::uint32_t* b) const { return layout_.compare(a, b) == 0; }
  // Enters h (reduced, nonzero).
  void update(ScaledPolynomial h);
  CriticalPair take_next();

  Kernel& kernel_;
  const MonomialWords& layout_;
  std::vector<ScaledPolynomial> elements_;
  std::vector<bool> active_;
  std::vector<CriticalPair> pairs_;
};

void NormalBuchberger::update(ScaledPolynomial h) {
  const auto m = static_cast<std::uint32_t>(elements_.size());
  elements_.push_back(std::move(h));
  active_.push_back(true);
  const std::uint32_t* lh = leading(m);
  const std::size_t stride = layout_.stride();

  // The new pairs: of several whose lcms divide one another, only one with
  // the least lcm stays (chain criterion), and of those a coprime one
  // settles the others with a multiple of its lcm, then goes itself
  // (product criterion).
  std::vector<std::uint32_t> partners;
  for (std::uint32_t k = 0; k < m; ++k)
    if (active_[k]) partners.push_back(k);
  std::vector<std::uint32_t> lcms(partners.size() * stride);
  for (std::size_t a = 0; a < partners.size(); ++a) layout_.lcm(lcms.data() + a * stride, leading(partners[a]), lh);
  auto lcm_of = [&](std::size_t a) { return lcms.data() + a * stride; };
  std::vector<bool> kept(partners.size(), false);
  for (std::size_t a = 0; a < partners.size(); ++a) {
    if (layout_.coprime(leading(partners[a]), lh)) {
      kept[a] = true;
      continue;
    }
    bool covered = false;
    // An undecided candidate (b > a) or a kept one may cover a, so equal lcms cannot eliminate
    // each other: of two, neither coprime, the second covers the first and then ignores it, as
    // kept[0] is false.
    for (std::size_t b = 0; b < partners.size() && !covered; ++b)
      covered = b != a && (b > a || kept[b]) && layout_.divides(lcm_of(b), lcm_of(a));
    kept[a] = !covered;
  }

  // An old pair whose lcm the new leading monomial divides strictly on both
  // sides is settled through the new element.
  std::erase_if(pairs_, [&](const CriticalPair& p) {
    // With x^2 and y^2 pending, a new x·y gives the lcms x^2·y and x·y^2, both short of x^2·y^2,
    // so the pair goes. With x^2 and x·y, a new y gives x^2·y again, so the pair stays.
    if (!layout_.divides(lh, p.lcm.data())) return false;
    std::vector<std::uint32_t> with(stride);
    layout_.lcm(with.data(), leading(p.i), lh);
    if (same(with.data(), p.lcm.data())) return false;
    layout_.lcm(with.data(), leading(p.j), lh);
    return !same(with.data(), p.lcm.data());
  });

  for (std::size_t a = 0; a < partners.size(); ++a) {
    if (!kept[a] || layout_.coprime(leading(partners[a]), lh)) continue;
    pairs_.push_back({partners[a], m, std::vector<std::uint32_t>(lcm_of(a), lcm_of(a) + stride)});
  }
  // Retirement comes last, so that a superseded element has already been paired with the new one
  // above.
  for (std::uint32_t k = 0; k < m; ++k)
    if (active_[k] && layout_.divides(lh, leading(k))) active_[k] = false;
}

// Ties go to the lowest index, since the comparison is strict. The swap to the back makes removal
// cheap but reorders pairs_, which must not be empty.
CriticalPair NormalBuchberger::take_next() {
  std::size_t best = 0;
  for (std::size_t k = 1; k < pairs_.size(); ++k)
    if (layout_.compare(pairs_[k].lcm.data(), pairs_[best].lcm.data()) < 0) best = k;
  std::swap(pairs_[best], pairs_.back());
  CriticalPair out = std::move(pairs_.back());
  pairs_.pop_back();
  return out;
}

std::vector<ScaledPolynomial> NormalBuchberger::run(std::span<const ScaledPolynomial> generators) {
  for (const ScaledPolynomial& g : generators) {
    ScaledPolynomial h = g;
    kernel_.reduce_by(h, active_elements(), true);
    if (!h.empty()) update(std::move(h));
  }
  while (!pairs_.empty()) {
    const CriticalPair pair = take_next();
    ScaledPolynomial s = kernel_.s_polynomial(elements_[pair.i], elements_[pair.j]);
    kernel_.reduce_by(s, active_elements(), true);
    if (!s.empty()) update(std::move(s));
  }

  // The active elements form a minimal Gröbner basis; reducing each tail by
  // the others and dividing by the leading coefficient makes it reduced.
  std::vector<ScaledPolynomial> basis;
  for (std::size_t k = 0; k < elements_.size(); ++k)
    if (active_[k]) basis.push_back(std::move(elements_[k]));
  // No leading monomial here divides another, so these reductions leave the leading terms
  // standing: coefficients[0] exists, and the order of the elements does not affect the result.
  for (std::size_t k = 0; k < basis.size(); ++k) {
    std::vector<const ScaledPolynomial*> others;
    for (std::size_t o = 0; o < basis.size(); ++o)
      if (o != k) others.push_back(&basis[o]);
    kernel_.reduce_by(basis[k], others, true);
    // The old scale can be discarded because only a constant multiple changes: coefficients 3 and
    // 2 get scale 1/3 and stand for 1 and 2/3.
    basis[k].scale = 1;
    basis[k].scale /= basis[k].coefficients[0];
  }
  std::sort(basis.begin(), basis.end(), [&](const ScaledPolynomial& a, const ScaledPolynomial& b) {
    return layout_.compare(kernel_.term(a, 0), kernel_.term(b, 0)) > 0;
  });
  return basis;
}

}  // namespace

std::vector<ScaledPolynomial> reduced_basis(Kernel& kernel, std::span<const ScaledPolynomial> generators) {
  return NormalBuchberger(kernel).run(generators);
}

// The kernel takes its variable count from the first generator, zero or not. A Failure from any
// stage discards the partial basis and becomes the error value.
Result<std::vector<SparsePolynomial>, KernelFailure> reduced_groebner_basis(
    std::span<const SparsePolynomial> generators, MonomialOrder order) {
  try {
    Kernel kernel(generators.empty() ? 0 : generators[0].num_vars, order);
    std::vector<ScaledPolynomial> inputs;
    for (const auto& g : generators)
      if (!g.empty()) inputs.push_back(kernel.from_sparse(g));
    std::vector<SparsePolynomial> out;
    for (const auto& g : reduced_basis(kernel, inputs)) out.push_back(kernel.to_sparse(g));
    return out;
  } catch (const Failure& f) {
    return KernelFailure{f.kind, f.measured};
  }
}

}  // namespace quorvane::polynomials::groebner
