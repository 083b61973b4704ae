/*
 * Records which pairs of basis elements are settled and settles further ones from their leading
 * exponents alone, by the product and chain criteria.
 */
#include "polynomials/groebner/pair_ledger.hpp"

#include <algorithm>

namespace quorvane::inline polynomials::groebner {

void PairLedger::add(std::span<const std::uint32_t> leading) {
  leads_.insert(leads_.end(), leading.begin(), leading.begin() + n_);
  // Row m gets m flags, one for each earlier element.
  settled_.emplace_back(settled_.size(), false);
}

bool PairLedger::try_settle(std::size_t i, std::size_t j) {
  if (is_settled(i, j)) return true;
  const std::uint32_t* a = leading(i);
  const std::uint32_t* b = leading(j);
  bool coprime = true;
  for (std::size_t v = 0; v < n_ && coprime; ++v) coprime = a[v] == 0 || b[v] == 0;
  if (coprime) {
    settle(i, j);
    return true;
  }
  for (std::size_t k = 0; k < size(); ++k) {
    if (k == i || k == j || !is_settled(i, k) || !is_settled(k, j)) continue;
    const std::uint32_t* c = leading(k);
    bool divides = true;
    // Compares with the lcm without building it: exponents (1, 1) divide the lcm (2, 1) of (2, 0)
    // and (0, 1).
    for (std::size_t v = 0; v < n_ && divides; ++v) divides = c[v] <= std::max(a[v], b[v]);
    if (divides) {
      settle(i, j);
      return true;
    }
  }
  return false;
}

}  // namespace quorvane::polynomials::groebner
