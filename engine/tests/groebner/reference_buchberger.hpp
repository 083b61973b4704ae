#pragma once
// An independent, slow Buchberger computation over exact rational sparse
// polynomials, step by step as the kernel's basis is defined: a first-in
// first-out pair queue, the product criterion, S-polynomials with monic
// leading terms, top reduction pass after pass over the list in order, and
// the inter-reduction element by element. The kernel's result must equal it
// polynomial for polynomial. None when the work passes `max_steps`
// reduction steps or a remainder grows past 200 terms or 1500-bit
// coefficients (the random systems that would take long).
#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "polynomials/sparse_polynomial/polynomial.hpp"

namespace groebner_test {

using namespace quorvane;

class ReferenceBuchberger {
 public:
  ReferenceBuchberger(MonomialOrder order, std::size_t max_steps) : order_(order), steps_left_(max_steps) {}

  std::optional<std::vector<SparsePolynomial>> basis(const std::vector<SparsePolynomial>& generators) {
    std::vector<SparsePolynomial> list;
    for (const auto& g : generators)
      if (!g.empty()) list.push_back(g);
    std::deque<std::pair<std::size_t, std::size_t>> queue;
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
      for (std::size_t j = i + 1; j < list.size(); ++j) queue.emplace_back(i, j);
    while (!queue.empty()) {
      auto [i, j] = queue.front();
      queue.pop_front();
      const Monomial li = *list[i].leading_monomial(order_), lj = *list[j].leading_monomial(order_);
      bool coprime = true;
      for (std::size_t v = 0; v < li.exponents.size(); ++v) coprime &= li.exponents[v] == 0 || lj.exponents[v] == 0;
      if (coprime) continue;
      std::vector<std::uint64_t> si(li.exponents.size()), sj(li.exponents.size());
      for (std::size_t v = 0; v < si.size(); ++v) {
        const auto l = std::max(li.exponents[v], lj.exponents[v]);
        si[v] = l - li.exponents[v];
        sj[v] = l - lj.exponents[v];
      }
      SparsePolynomial s = list[i].mul_monomial(si).scale(1 / list[i].terms.at(li))
                               .add(list[j].mul_monomial(sj).scale(1 / list[j].terms.at(lj)).neg());
      if (s.empty()) continue;
      auto r = top_reduce(s, list, list.size());
      if (!r) return std::nullopt;
      if (r->empty()) continue;
      list.push_back(std::move(*r));
      for (std::size_t k = 0; k + 1 < list.size(); ++k) queue.emplace_back(k, list.size() - 1);
    }
    for (std::size_t w = 0; w < list.size(); ++w) {
      auto r = top_reduce(list[w], list, w);
      if (!r) return std::nullopt;
      list[w] = std::move(*r);
    }
    std::erase_if(list, [](const SparsePolynomial& p) { return p.empty(); });
    return list;
  }

 private:
  std::optional<SparsePolynomial> top_reduce(SparsePolynomial r, const std::vector<SparsePolynomial>& list,
                                             std::size_t skip) {
    bool changed = true;
    while (changed) {
      changed = false;
      for (std::size_t k = 0; k < list.size(); ++k) {
        if (k == skip || list[k].empty()) continue;
        const Monomial lg = *list[k].leading_monomial(order_);
        while (!r.empty()) {
          const Monomial lr = *r.leading_monomial(order_);
          std::vector<std::uint64_t> shift(lr.exponents.size());
          bool divides = true;
          for (std::size_t v = 0; v < shift.size() && divides; ++v) {
            divides = lg.exponents[v] <= lr.exponents[v];
            if (divides) shift[v] = lr.exponents[v] - lg.exponents[v];
          }
          if (!divides) break;
          if (steps_left_-- == 0 || too_large(r)) return std::nullopt;
          r = r.add(list[k].mul_monomial(shift).scale(r.terms.at(lr) / list[k].terms.at(lg)).neg());
          changed = true;
        }
      }
    }
    return r;
  }

  static bool too_large(const SparsePolynomial& p) {
    if (p.terms.size() > 200) return true;
    return std::any_of(p.terms.begin(), p.terms.end(), [](const auto& t) {
      return mpz_sizeinbase(t.second.get_num_mpz_t(), 2) + mpz_sizeinbase(t.second.get_den_mpz_t(), 2) > 1500;
    });
  }

  MonomialOrder order_;
  std::size_t steps_left_;
};

}  // namespace groebner_test
