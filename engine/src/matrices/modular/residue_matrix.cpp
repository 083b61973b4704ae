/*
 * Runs four O(n³) eliminations on a square matrix of residues modulo one prime. Each kernel takes
 * its matrix by value and uses that copy as working space, while a shared WordModulus does the
 * arithmetic. Residues are exact, so the first nonzero entry serves as pivot and its size never
 * matters. Zero is stored as 0 in Montgomery form too, which lets the code compare entries with
 * plain 0.
 */
#include "matrices/modular/residue_matrix.hpp"

#include <utility>

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// The first row from `from` on whose entry in `column` is not zero; n when
// there is none.
std::size_t pivot_row(const ResidueMatrix& a, std::size_t column, std::size_t from) {
  for (std::size_t i = from; i < a.n; ++i)
    if (a.at(i, column) != 0) return i;
  return a.n;
}

void swap_rows(ResidueMatrix& a, std::size_t i, std::size_t k) {
  for (std::size_t j = 0; j < a.n; ++j) std::swap(a.at(i, j), a.at(k, j));
}

}  // namespace

u64 determinant_mod(ResidueMatrix a, const WordModulus& mod) {
  const std::size_t n = a.n;
  u64 det = mod.one();
  for (std::size_t c = 0; c < n; ++c) {
    const std::size_t r = pivot_row(a, c, c);
    // A column with no pivot left makes the determinant 0 modulo p, so the remaining columns need
    // no work.
    if (r == n) return 0;
    if (r != c) {
      swap_rows(a, r, c);
      det = mod.neg(det);
    }
    const u64 pivot = a.at(c, c);
    det = mod.mul(det, pivot);
    const u64 inverse = mod.inverse(pivot);
    for (std::size_t i = c + 1; i < n; ++i) {
      if (a.at(i, c) == 0) continue;
      const u64 f = mod.mul(a.at(i, c), inverse);
      u64* row = &a.data[i * n];
      const u64* top = &a.data[c * n];
      // Starts at c + 1 and leaves the old entry in column c, since later steps read only columns
      // to the right.
      for (std::size_t j = c + 1; j < n; ++j) row[j] = mod.sub(row[j], mod.mul(f, top[j]));
    }
  }
  return det;
}

std::size_t rank_mod(ResidueMatrix a, const WordModulus& mod) {
  const std::size_t n = a.n;
  std::size_t rank = 0;
  for (std::size_t c = 0; c < n && rank < n; ++c) {
    const std::size_t r = pivot_row(a, c, rank);
    // A column without a pivot uses up no row, so rank can fall behind c: rows (0, 1) and (0, 2)
    // skip column 0, then find one pivot in column 1, giving rank 1.
    if (r == n) continue;
    if (r != rank) swap_rows(a, r, rank);
    const u64* const top = &a.data[rank * n];
    const u64 inverse = mod.inverse(top[c]);
    for (std::size_t i = rank + 1; i < n; ++i) {
      u64* const row = &a.data[i * n];
      if (row[c] == 0) continue;
      const u64 f = mod.mul(row[c], inverse);
      for (std::size_t j = c + 1; j < n; ++j) row[j] = mod.sub(row[j], mod.mul(f, top[j]));
    }
    ++rank;
  }
  return rank;
}

std::optional<ResidueAdjugate> adjugate_mod(ResidueMatrix a, const WordModulus& mod) {
  const std::size_t n = a.n;
  ResidueMatrix inv{n, std::vector<u64>(n * n, 0)};
  for (std::size_t i = 0; i < n; ++i) inv.at(i, i) = mod.one();
  u64 det = mod.one();
  for (std::size_t c = 0; c < n; ++c) {
    const std::size_t r = pivot_row(a, c, c);
    if (r == n) return std::nullopt;
    if (r != c) {
      swap_rows(a, r, c);
      // Both halves take the same row operations; a swap missed here would give the inverse of a
      // different matrix.
      swap_rows(inv, r, c);
      det = mod.neg(det);
    }
    u64* const top = &a.data[c * n];
    u64* const top_inv = &inv.data[c * n];
    det = mod.mul(det, top[c]);
    const u64 scale = mod.inverse(top[c]);
    for (std::size_t j = c; j < n; ++j) top[j] = mod.mul(top[j], scale);
    for (std::size_t j = 0; j < n; ++j) top_inv[j] = mod.mul(top_inv[j], scale);
    for (std::size_t i = 0; i < n; ++i) {
      u64* const row = &a.data[i * n];
      if (i == c || row[c] == 0) continue;
      u64* const row_inv = &inv.data[i * n];
      // Copied first, because the loop below overwrites row[c] at its first step.
      const u64 f = row[c];
      for (std::size_t j = c; j < n; ++j) row[j] = mod.sub(row[j], mod.mul(f, top[j]));
      for (std::size_t j = 0; j < n; ++j) row_inv[j] = mod.sub(row_inv[j], mod.mul(f, top_inv[j]));
    }
  }
  // Turns A⁻¹ into det·A⁻¹. For rows (0, 1) and (2, 0), one swap and the pivots 2 and 1 give det
  // −2, and the result is (0, −1), (−2, 0).
  for (u64& x : inv.data) x = mod.mul(x, det);
  return ResidueAdjugate{det, std::move(inv.data)};
}

std::vector<u64> characteristic_mod(ResidueMatrix h, const WordModulus& mod) {
  const std::size_t n = h.n;
  // Zeros below the subdiagonal: for each column m − 1, a pivot moved to
  // row m (rows and columns swapped together), then row i −= u·row m and
  // column m += u·column i, a similarity that keeps the polynomial.
  for (std::size_t m = 1; m + 1 < n; ++m) {
    const std::size_t r = pivot_row(h, m - 1, m);
    // The column is already zero from row m down; the zero left on the subdiagonal later ends the
    // inner sum of the recurrence.
    if (r == n) continue;
    if (r != m) {
      swap_rows(h, r, m);
      for (std::size_t i = 0; i < n; ++i) std::swap(h.at(i, r), h.at(i, m));
    }
    // Stays valid for the whole column, as the column updates below change only column m, not
    // column m − 1.
    const u64 inverse = mod.inverse(h.at(m, m - 1));
    u64* const data = h.data.data();
    const u64* const pivot = data + m * n;
    for (std::size_t i = m + 1; i < n; ++i) {
      u64* const row = data + i * n;
      if (row[m - 1] == 0) continue;
      const u64 u = mod.mul(row[m - 1], inverse);
      for (std::size_t j = m - 1; j < n; ++j) row[j] = mod.sub(row[j], mod.mul(u, pivot[j]));
      // Undoes the row step from the right, over all rows; without it the eigenvalues would
      // change.
      for (std::size_t j = 0; j < n; ++j) data[j * n + m] = mod.add(data[j * n + m], mod.mul(u, data[j * n + i]));
    }
  }
  // p_{k+1} = (λ − h(k, k))·p_k − Σ_{i=1..k} h(k − i, k)·t_i·p_{k−i}, with
  // t_i the product of the subdiagonal entries h(k − i + 1, k − i) … h(k, k − 1).
  std::vector<std::vector<u64>> p(n + 1);
  p[0] = {mod.one()};
  // For rows (1, 2) and (3, 4): p_1 = λ − 1, then (λ − 4)(λ − 1) less 2·3·p_0 gives λ² − 5λ − 2,
  // returned as −2, −5, 1.
  for (std::size_t k = 0; k < n; ++k) {
    std::vector<u64> next(k + 2, 0);
    for (std::size_t d = 0; d <= k; ++d) {
      next[d + 1] = mod.add(next[d + 1], p[k][d]);
      next[d] = mod.sub(next[d], mod.mul(h.at(k, k), p[k][d]));
    }
    u64 t = mod.one();
    for (std::size_t i = 1; i <= k; ++i) {
      t = mod.mul(t, h.at(k - i + 1, k - i));
      // Every further t would contain this zero factor, whereas a zero f below drops only its own
      // term.
      if (t == 0) break;
      const u64 f = mod.mul(h.at(k - i, k), t);
      if (f == 0) continue;
      const std::vector<u64>& q = p[k - i];
      for (std::size_t d = 0; d < q.size(); ++d) next[d] = mod.sub(next[d], mod.mul(f, q[d]));
    }
    p[k + 1] = std::move(next);
  }
  return std::move(p[n]);
}

}  // namespace quorvane::matrices
