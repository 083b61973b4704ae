#pragma once
// An independent, slow computation of reduced Gröbner bases over exact
// rational sparse polynomials, and the checks of the defining properties:
// the normal form (every term reduced), S-polynomials, a Buchberger loop
// taking the pair of smallest lcm first with the product criterion, and the
// reduction of its result to the unique reduced basis (monic, no term of an
// element divisible by another's leading monomial), sorted by descending
// leading monomial.
#include <algorithm>
#include <optional>
#include <vector>

#include "polynomials/sparse_polynomial/polynomial.hpp"

namespace groebner_test {

using namespace quorvane;

inline bool monomial_divides(const Monomial& a, const Monomial& b) {
  for (std::size_t v = 0; v < a.exponents.size(); ++v)
    if (a.exponents[v] > b.exponents[v]) return false;
  return true;
}

inline std::vector<std::uint64_t> monomial_quotient(const Monomial& big, const Monomial& small) {
  std::vector<std::uint64_t> out(big.exponents.size());
  for (std::size_t v = 0; v < out.size(); ++v) out[v] = big.exponents[v] - small.exponents[v];
  return out;
}

// f with every term reduced by the first element of `basis` whose leading
// monomial divides it; none past `max_steps` steps or when a coefficient
// passes `max_bits` bits.
inline std::optional<SparsePolynomial> normal_form(SparsePolynomial f, const std::vector<SparsePolynomial>& basis,
                                                   MonomialOrder order, std::size_t max_steps = 200000,
                                                   std::size_t max_bits = 2000) {
  SparsePolynomial remainder{{}, f.num_vars};
  std::vector<Monomial> leads;
  for (const auto& g : basis) leads.push_back(*g.leading_monomial(order));
  while (!f.empty()) {
    const Monomial lf = *f.leading_monomial(order);
    const mpq_class c = f.terms.at(lf);
    std::size_t k = 0;
    while (k < basis.size() && !monomial_divides(leads[k], lf)) ++k;
    if (k == basis.size()) {
      remainder.terms.emplace(lf, c);
      f.terms.erase(lf);
      continue;
    }
    if (max_steps-- == 0 || mpz_sizeinbase(c.get_num_mpz_t(), 2) + mpz_sizeinbase(c.get_den_mpz_t(), 2) > max_bits)
      return std::nullopt;
    f = f.add(basis[k].mul_monomial(monomial_quotient(lf, leads[k])).scale(c / basis[k].terms.at(leads[k])).neg());
  }
  return remainder;
}

inline SparsePolynomial s_polynomial(const SparsePolynomial& f, const SparsePolynomial& g, MonomialOrder order) {
  const Monomial lf = *f.leading_monomial(order), lg = *g.leading_monomial(order);
  Monomial l{std::vector<std::uint64_t>(lf.exponents.size())};
  for (std::size_t v = 0; v < l.exponents.size(); ++v) l.exponents[v] = std::max(lf.exponents[v], lg.exponents[v]);
  return f.mul_monomial(monomial_quotient(l, lf))
      .scale(1 / f.terms.at(lf))
      .add(g.mul_monomial(monomial_quotient(l, lg)).scale(1 / g.terms.at(lg)).neg());
}

// Whether `basis` is a Gröbner basis under `order`: every S-polynomial of two
// elements has normal form zero.
inline bool is_groebner_basis(const std::vector<SparsePolynomial>& basis, MonomialOrder order) {
  for (std::size_t i = 0; i < basis.size(); ++i)
    for (std::size_t j = i + 1; j < basis.size(); ++j) {
      auto r = normal_form(s_polynomial(basis[i], basis[j], order), basis, order);
      if (!r || !r->empty()) return false;
    }
  return true;
}

// Whether `basis` is a Gröbner basis of the ideal whose reduced Gröbner
// basis is `reduced`: every element lies in the ideal (its normal form by
// `reduced` is zero, whatever the size of its coefficients) and the leading
// monomials of `reduced`, which generate those of the ideal, are each
// divisible by one of `basis`. Together these make `basis` a Gröbner basis
// of that ideal, and a generating set of it.
inline bool is_groebner_basis_of(const std::vector<SparsePolynomial>& basis, const std::vector<SparsePolynomial>& reduced,
                                 MonomialOrder order) {
  for (const auto& b : basis) {
    auto r = normal_form(b, reduced, order, 1000000, std::size_t{1} << 20);
    if (!r || !r->empty()) return false;
  }
  for (const auto& g : reduced) {
    const Monomial lg = *g.leading_monomial(order);
    if (std::none_of(basis.begin(), basis.end(),
                     [&](const SparsePolynomial& b) { return monomial_divides(*b.leading_monomial(order), lg); }))
      return false;
  }
  return true;
}

// Whether `basis` is reduced: monic, and no term of an element divisible by
// the leading monomial of another.
inline bool is_reduced(const std::vector<SparsePolynomial>& basis, MonomialOrder order) {
  for (std::size_t i = 0; i < basis.size(); ++i) {
    const Monomial li = *basis[i].leading_monomial(order);
    if (basis[i].terms.at(li) != 1) return false;
    for (std::size_t j = 0; j < basis.size(); ++j) {
      if (j == i) continue;
      const Monomial lj = *basis[j].leading_monomial(order);
      for (const auto& [m, c] : basis[i].terms)
        if (monomial_divides(lj, m)) return false;
    }
  }
  return true;
}

// The reduced Gröbner basis of the ideal of `generators`; none when a
// normal form passes `max_steps` steps.
inline std::optional<std::vector<SparsePolynomial>> reference_reduced_basis(
    const std::vector<SparsePolynomial>& generators, MonomialOrder order, std::size_t max_steps = 200000) {
  std::vector<SparsePolynomial> list;
  for (const auto& g : generators)
    if (!g.empty()) list.push_back(g);
  struct Pair {
    std::size_t i, j;
    Monomial lcm;
  };
  std::vector<Pair> pairs;
  auto add_pairs = [&](std::size_t j) {
    const Monomial b = *list[j].leading_monomial(order);
    for (std::size_t i = 0; i < j; ++i) {
      const Monomial a = *list[i].leading_monomial(order);
      Monomial l{std::vector<std::uint64_t>(a.exponents.size())};
      for (std::size_t v = 0; v < l.exponents.size(); ++v) l.exponents[v] = std::max(a.exponents[v], b.exponents[v]);
      pairs.push_back({i, j, std::move(l)});
    }
  };
  for (std::size_t j = 1; j < list.size(); ++j) add_pairs(j);
  while (!pairs.empty()) {
    auto best = std::min_element(pairs.begin(), pairs.end(), [&](const Pair& a, const Pair& b) {
      return compare_exponents<std::uint64_t>(order, a.lcm.exponents, b.lcm.exponents) < 0;
    });
    const std::size_t i = best->i, j = best->j;
    pairs.erase(best);
    const Monomial li = *list[i].leading_monomial(order), lj = *list[j].leading_monomial(order);
    bool coprime = true;
    for (std::size_t v = 0; v < li.exponents.size(); ++v) coprime &= li.exponents[v] == 0 || lj.exponents[v] == 0;
    if (coprime) continue;
    auto r = normal_form(s_polynomial(list[i], list[j], order), list, order, max_steps);
    if (!r) return std::nullopt;
    if (r->empty()) continue;
    list.push_back(std::move(*r));
    add_pairs(list.size() - 1);
  }
  // Minimal: drop an element whose leading monomial another's divides
  // (of equal ones, the later); then each reduced by the others, monic.
  std::vector<SparsePolynomial> minimal;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const Monomial lk = *list[k].leading_monomial(order);
    bool redundant = false;
    for (std::size_t o = 0; o < list.size() && !redundant; ++o) {
      if (o == k) continue;
      const Monomial lo = *list[o].leading_monomial(order);
      redundant = monomial_divides(lo, lk) && (lo != lk || o < k);
    }
    if (!redundant) minimal.push_back(list[k]);
  }
  std::vector<SparsePolynomial> reduced;
  for (std::size_t k = 0; k < minimal.size(); ++k) {
    std::vector<SparsePolynomial> others;
    for (std::size_t o = 0; o < minimal.size(); ++o)
      if (o != k) others.push_back(minimal[o]);
    auto r = normal_form(minimal[k], others, order, max_steps);
    if (!r) return std::nullopt;
    reduced.push_back(r->scale(1 / r->terms.at(*r->leading_monomial(order))));
  }
  std::sort(reduced.begin(), reduced.end(), [&](const SparsePolynomial& a, const SparsePolynomial& b) {
    return compare_exponents<std::uint64_t>(order, a.leading_monomial(order)->exponents,
                                            b.leading_monomial(order)->exponents) > 0;
  });
  return reduced;
}

}  // namespace groebner_test
