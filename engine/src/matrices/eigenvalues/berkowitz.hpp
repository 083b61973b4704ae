#pragma once
// The coefficients of det(λ·I − A) by Berkowitz's algorithm: only sums and
// products, no division, so it runs over any commutative ring (the fields
// of elimination/fields.hpp serve as rings) and keeps symbolic entries free
// of new denominators. O(n⁴) ring operations.
#include <cstddef>
#include <vector>

namespace quorvane::inline matrices {

// c[0] … c[n] with c[k] the coefficient of λᵏ (c[n] = 1), for the square
// matrix given by its rows.
template <class Ring>
std::vector<typename Ring::Value> berkowitz(const std::vector<std::vector<typename Ring::Value>>& a, const Ring& ring) {
  using Value = typename Ring::Value;
  const std::size_t n = a.size();
  std::vector<Value> p{ring.one()};  // highest power first
  for (std::size_t k = 1; k <= n && !ring.failed(); ++k) {
    const std::size_t m = k - 1;  // the row and column added at this step
    // The first column of the Toeplitz matrix: 1, −a(m, m), −R·S, −R·A·S, …
    // with R the new row and S the new column restricted to the leading
    // m × m block A.
    std::vector<Value> t(k + 1, ring.zero());
    t[0] = ring.one();
    t[1] = ring.neg(a[m][m]);
    std::vector<Value> v(m);
    for (std::size_t i = 0; i < m; ++i) v[i] = a[i][m];
    for (std::size_t j = 2; j <= k; ++j) {
      Value s = ring.zero();
      for (std::size_t i = 0; i < m; ++i) s = ring.add(s, ring.mul(a[m][i], v[i]));
      t[j] = ring.neg(s);
      if (j == k) break;
      std::vector<Value> w(m, ring.zero());
      for (std::size_t i = 0; i < m; ++i)
        for (std::size_t l = 0; l < m; ++l) w[i] = ring.add(w[i], ring.mul(a[i][l], v[l]));
      v = std::move(w);
    }
    std::vector<Value> q(k + 1, ring.zero());
    for (std::size_t i = 0; i <= k; ++i)
      for (std::size_t j = 0; j <= i && j < k; ++j) q[i] = ring.add(q[i], ring.mul(t[i - j], p[j]));
    p = std::move(q);
  }
  return std::vector<Value>(p.rbegin(), p.rend());
}

}  // namespace quorvane::matrices
