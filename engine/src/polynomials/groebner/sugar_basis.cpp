/*
 * Computes a reduced Gröbner basis by Buchberger's algorithm, taking the critical pair of least
 * sugar first. Generators are reduced one after another by the elements found so far, and what
 * remains enters through one update step, which alone extends the elements and the pairs. The main
 * loop then turns each pair into an S-polynomial, reduces it and enters a nonzero remainder the
 * same way, until no pair is left. Pairs name elements by index, so a superseded element is only
 * marked inactive. Last, the active elements are reduced by one another, scaled and sorted.
 */
#include "polynomials/groebner/sugar_basis.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace quorvane::inline polynomials::groebner {

namespace {

// The indices point into elements_ with i < j, as update pairs each older element with the newest
// one.
struct CriticalPair {
  std::uint32_t i, j;
  std::uint64_t sugar;
  std::vector<std::uint32_t> lcm;
};

class SugarBuchberger {
 public:
  explicit SugarBuchberger(Kernel& kernel) : kernel_(kernel), layout_(kernel.layout()) {}

  std::vector<ScaledPolynomial> run(std::span<const ScaledPolynomial> generators);

 private:
  const std::uint32_t* leading(std::size_t k) const { return kernel_.term(elements_[k], 0); }
  std::vector<const ScaledPolynomial*> active_elements() const {
    std::vector<const ScaledPolynomial*> out;
    for (std::size_t k = 0; k < elements_.size(); ++k)
      if (active_[k]) out.push_back(&elements_[k]);
    return out;
  }
  // Word 0 of a monomial holds its degree, so each side is an element's sugar raised by the degree
  // of its cofactor: sugar 5 with a leading degree of 3 and an lcm of degree 4 gives 6.
  std::uint64_t pair_sugar(std::size_t i, std::size_t j, const std::uint32_t* lcm) const {
    return std::max(sugar_[i] + lcm[0] - leading(i)[0], sugar_[j] + lcm[0] - leading(j)[0]);
  }
  bool same(const std::uint32_t* a, const std::uint32_t* b) const { return layout_.compare(a, b) == 0; }
  // Enters h (reduced, nonzero) with its sugar.
  void update(ScaledPolynomial h, std::uint64_t sugar);
  CriticalPair take_next();

  Kernel& kernel_;
  const MonomialWords& layout_;
  std::vector<ScaledPolynomial> elements_;
  std::vector<std::uint64_t> sugar_;
  // Inactive elements take no part in reductions or new pairs, yet stay in place because waiting
  // pairs still refer to them.
  std::vector<bool> active_;
  std::vector<CriticalPair> pairs_;
};

void SugarBuchberger::update(ScaledPolynomial h, std::uint64_t sugar) {
  const auto m = static_cast<std::uint32_t>(elements_.size());
  elements_.push_back(std::move(h));
  sugar_.push_back(sugar);
  active_.push_back(true);
  // Taken only after the push, once h has its final place in elements_.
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
    // Of equal lcms the last survives: an earlier one is covered by any later one, while a later
    // one is covered by an earlier one only if that was kept. Coprime partners are kept
    // unconditionally so that they can cover others on either side.
    for (std::size_t b = 0; b < partners.size() && !covered; ++b)
      covered = b != a && (b > a || kept[b]) && layout_.divides(lcm_of(b), lcm_of(a));
    kept[a] = !covered;
  }

  // An old pair whose lcm the new leading monomial divides strictly on both
  // sides is settled through the new element.
  std::erase_if(pairs_, [&](const CriticalPair& p) {
    // For leading monomials x²z and y²z and a new xyz, the lcm x²y²z differs from both x²yz and
    // xy²z, so the pair goes; with a new x²y the second lcm equals x²y²z and the pair stays.
    if (!layout_.divides(lh, p.lcm.data())) return false;
    std::vector<std::uint32_t> with(stride);
    layout_.lcm(with.data(), leading(p.i), lh);
    if (same(with.data(), p.lcm.data())) return false;
    layout_.lcm(with.data(), leading(p.j), lh);
    return !same(with.data(), p.lcm.data());
  });

  for (std::size_t a = 0; a < partners.size(); ++a) {
    if (!kept[a] || layout_.coprime(leading(partners[a]), lh)) continue;
    std::vector<std::uint32_t> lcm(lcm_of(a), lcm_of(a) + stride);
    const std::uint64_t s = pair_sugar(partners[a], m, lcm.data());
    pairs_.push_back({partners[a], m, s, std::move(lcm)});
  }
  // Comes after the pairing, since an element superseded by h must still form its pair with h.
  for (std::uint32_t k = 0; k < m; ++k)
    if (active_[k] && layout_.divides(lh, leading(k))) active_[k] = false;
}

// Needs a nonempty pairs_. Ties in sugar go to the smaller lcm; the chosen pair is swapped to the
// back so that removal shifts nothing, which leaves pairs_ unordered.
CriticalPair SugarBuchberger::take_next() {
  std::size_t best = 0;
  for (std::size_t k = 1; k < pairs_.size(); ++k) {
    const CriticalPair& a = pairs_[k];
    const CriticalPair& b = pairs_[best];
    if (a.sugar < b.sugar || (a.sugar == b.sugar && layout_.compare(a.lcm.data(), b.lcm.data()) < 0)) best = k;
  }
  std::swap(pairs_[best], pairs_.back());
  CriticalPair out = std::move(pairs_.back());
  pairs_.pop_back();
  return out;
}

std::vector<ScaledPolynomial> SugarBuchberger::run(std::span<const ScaledPolynomial> generators) {
  for (const ScaledPolynomial& g : generators) {
    ScaledPolynomial h = g;
    std::uint64_t degree = 0;
    // The sugar is the highest degree of the generator before reduction, since reducing may lower
    // the degree but not the sugar.
    for (std::size_t t = 0; t < h.size(); ++t) degree = std::max<std::uint64_t>(degree, kernel_.term(h, t)[0]);
    kernel_.reduce_by(h, active_elements(), true);
    if (!h.empty()) update(std::move(h), degree);
  }
  while (!pairs_.empty()) {
    const CriticalPair pair = take_next();
    ScaledPolynomial s = kernel_.s_polynomial(elements_[pair.i], elements_[pair.j]);
    kernel_.reduce_by(s, active_elements(), true);
    // The remainder inherits the sugar of its pair, whatever its own degree.
    if (!s.empty()) update(std::move(s), pair.sugar);
  }

  // The active elements form a minimal Gröbner basis; reducing each tail by
  // the others and dividing by the leading coefficient makes it reduced.
  std::vector<ScaledPolynomial> basis;
  // Moves the polynomials out of elements_, so run serves once per object.
  for (std::size_t k = 0; k < elements_.size(); ++k)
    if (active_[k]) basis.push_back(std::move(elements_[k]));
  for (std::size_t k = 0; k < basis.size(); ++k) {
    std::vector<const ScaledPolynomial*> others;
    for (std::size_t o = 0; o < basis.size(); ++o)
      if (o != k) others.push_back(&basis[o]);
    // No other leading monomial divides this one, so the leading term survives and elements
    // reduced earlier in this loop remain valid divisors.
    kernel_.reduce_by(basis[k], others, true);
    basis[k].scale = 1;
    // Only the scale changes: a leading coefficient of 6 gives the scale 1/6 and the coefficients
    // stay as they are.
    basis[k].scale /= basis[k].coefficients[0];
  }
  std::sort(basis.begin(), basis.end(), [&](const ScaledPolynomial& a, const ScaledPolynomial& b) {
    return layout_.compare(kernel_.term(a, 0), kernel_.term(b, 0)) > 0;
  });
  return basis;
}

}  // namespace

std::vector<ScaledPolynomial> reduced_basis(Kernel& kernel, std::span<const ScaledPolynomial> generators) {
  return SugarBuchberger(kernel).run(generators);
}

}  // namespace quorvane::polynomials::groebner
