#include "matrices/numeric/hessenberg_qr.hpp"

#include <algorithm>
#include <cmath>

#include "matrices/matrix_size.hpp"
#include "matrices/numeric/numeric_matrix.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// Householder reflections H = I − 2·v·vᵀ applied from both sides zero
// column k below its subdiagonal, for k = 0 … n−3.
void reduce_to_hessenberg(u64 n, std::vector<double>& a) {
  std::vector<double> v(n);
  for (u64 k = 0; k + 2 < n; ++k) {
    const u64 len = n - k - 1;
    double norm = 0.0;
    for (u64 i = 0; i < len; ++i) {
      v[i] = a[(k + 1 + i) * n + k];
      norm += v[i] * v[i];
    }
    norm = std::sqrt(norm);
    if (norm == 0.0) continue;
    const double alpha = v[0] > 0 ? -norm : norm;
    v[0] -= alpha;
    double vnorm = 0.0;
    for (u64 i = 0; i < len; ++i) vnorm += v[i] * v[i];
    vnorm = std::sqrt(vnorm);
    if (vnorm == 0.0) continue;
    for (u64 i = 0; i < len; ++i) v[i] /= vnorm;
    for (u64 j = k; j < n; ++j) {  // H·A on rows k+1 …
      double s = 0.0;
      for (u64 i = 0; i < len; ++i) s += v[i] * a[(k + 1 + i) * n + j];
      for (u64 i = 0; i < len; ++i) a[(k + 1 + i) * n + j] -= 2.0 * v[i] * s;
    }
    for (u64 r = 0; r < n; ++r) {  // A·H on columns k+1 …
      double* row = &a[r * n + k + 1];
      double s = 0.0;
      for (u64 j = 0; j < len; ++j) s += row[j] * v[j];
      for (u64 j = 0; j < len; ++j) row[j] -= 2.0 * s * v[j];
    }
    a[(k + 1) * n + k] = alpha;
    for (u64 i = k + 2; i < n; ++i) a[i * n + k] = 0.0;
  }
}

// Parlett–Reinsch balancing: a similarity by powers of two (exact, so the
// eigenvalues stay) that brings the off-diagonal part of each row and of
// its column to the same size, so that an element far larger than the rest
// no longer drowns them in the rounding of the iteration.
void balance(u64 n, std::vector<double>& a) {
  bool changed = true;
  for (int pass = 0; changed && pass < 64; ++pass) {
    changed = false;
    for (u64 i = 0; i < n; ++i) {
      double column = 0.0, row = 0.0;
      for (u64 j = 0; j < n; ++j)
        if (j != i) {
          column += std::fabs(a[j * n + i]);
          row += std::fabs(a[i * n + j]);
        }
      if (column == 0.0 || row == 0.0) continue;
      int e_column = 0, e_row = 0;
      std::frexp(column, &e_column);
      std::frexp(row, &e_row);
      const int k = (e_row - e_column) / 2;  // column · 2^k and row · 2^−k meet
      if (std::abs(k) < 2) continue;
      for (u64 j = 0; j < n; ++j) {
        a[i * n + j] = std::ldexp(a[i * n + j], -k);
        a[j * n + i] = std::ldexp(a[j * n + i], k);
      }
      changed = true;
    }
  }
}

double sign_of(double magnitude, double sign) { return sign >= 0.0 ? std::fabs(magnitude) : -std::fabs(magnitude); }

// The shifted QR iteration on an upper Hessenberg matrix, deflating one
// eigenvalue or a 2 × 2 block at a time from the bottom. Indices are
// 1-based through `h` to follow the usual statement of the algorithm.
std::optional<std::vector<std::complex<double>>> hessenberg_eigenvalues(u64 size, const std::vector<double>& a) {
  const long n = static_cast<long>(size);
  auto h = [&, width = n + 1, data = std::vector<double>((n + 1) * (n + 1), 0.0)](long i, long j) mutable -> double& {
    return data[i * width + j];
  };
  for (long i = 1; i <= n; ++i)
    for (long j = 1; j <= n; ++j) h(i, j) = a[(i - 1) * n + (j - 1)];
  double anorm = 0.0;
  for (long i = 1; i <= n; ++i)
    for (long j = std::max(i - 1, 1L); j <= n; ++j) anorm += std::fabs(h(i, j));
  std::vector<std::complex<double>> out(n);
  long nn = n;
  double t = 0.0;
  u64 work = 0;
  while (nn >= 1) {
    int its = 0;
    long l;
    do {
      for (l = nn; l >= 2; --l) {
        double s = std::fabs(h(l - 1, l - 1)) + std::fabs(h(l, l));
        if (s == 0.0) s = anorm;
        if (std::fabs(h(l, l - 1)) + s == s) {
          h(l, l - 1) = 0.0;
          break;
        }
      }
      double x = h(nn, nn);
      if (l == nn) {
        out[nn - 1] = x + t;
        --nn;
        continue;
      }
      double y = h(nn - 1, nn - 1);
      double w = h(nn, nn - 1) * h(nn - 1, nn);
      if (l == nn - 1) {
        const double p = 0.5 * (y - x);
        const double q = p * p + w;
        double z = std::sqrt(std::fabs(q));
        x += t;
        if (q >= 0.0) {
          z = p + sign_of(z, p);
          const double upper = x + z;
          const double lower = z != 0.0 ? x - w / z : upper;
          out[nn - 2] = upper;
          out[nn - 1] = lower;
        } else {
          out[nn - 2] = {x + p, z};
          out[nn - 1] = {x + p, -z};
        }
        nn -= 2;
        continue;
      }
      if (its == kMaxQrIterationsPerEigenvalue) return std::nullopt;
      if (its == 10 || its == 20) {  // exceptional shift
        t += x;
        for (long i = 1; i <= nn; ++i) h(i, i) -= x;
        const double s = std::fabs(h(nn, nn - 1)) + std::fabs(h(nn - 1, nn - 2));
        y = x = 0.75 * s;
        w = -0.4375 * s * s;
      }
      ++its;
      work += static_cast<u64>(nn) * static_cast<u64>(nn) * 12;
      if (work > kMaxNumericMatrixWork) return std::nullopt;
      long m;
      double p = 0, q = 0, r = 0, z;
      for (m = nn - 2; m >= l; --m) {
        z = h(m, m);
        r = x - z;
        const double s0 = y - z;
        p = (r * s0 - w) / h(m + 1, m) + h(m, m + 1);
        q = h(m + 1, m + 1) - z - r - s0;
        r = h(m + 2, m + 1);
        const double s = std::fabs(p) + std::fabs(q) + std::fabs(r);
        p /= s;
        q /= s;
        r /= s;
        if (m == l) break;
        const double u = std::fabs(h(m, m - 1)) * (std::fabs(q) + std::fabs(r));
        const double v = std::fabs(p) * (std::fabs(h(m - 1, m - 1)) + std::fabs(z) + std::fabs(h(m + 1, m + 1)));
        if (u + v == v) break;
      }
      for (long i = m + 2; i <= nn; ++i) {
        h(i, i - 2) = 0.0;
        if (i != m + 2) h(i, i - 3) = 0.0;
      }
      for (long k = m; k <= nn - 1; ++k) {
        if (k != m) {
          p = h(k, k - 1);
          q = h(k + 1, k - 1);
          r = 0.0;
          if (k != nn - 1) r = h(k + 2, k - 1);
          if ((x = std::fabs(p) + std::fabs(q) + std::fabs(r)) != 0.0) {
            p /= x;
            q /= x;
            r /= x;
          }
        }
        const double s = sign_of(std::sqrt(p * p + q * q + r * r), p);
        if (s == 0.0) continue;
        if (k == m) {
          if (l != m) h(k, k - 1) = -h(k, k - 1);
        } else {
          h(k, k - 1) = -s * x;
        }
        p += s;
        x = p / s;
        y = q / s;
        z = r / s;
        q /= p;
        r /= p;
        for (long j = k; j <= nn; ++j) {
          p = h(k, j) + q * h(k + 1, j);
          if (k != nn - 1) {
            p += r * h(k + 2, j);
            h(k + 2, j) -= p * z;
          }
          h(k + 1, j) -= p * y;
          h(k, j) -= p * x;
        }
        const long mmin = nn < k + 3 ? nn : k + 3;
        for (long i = l; i <= mmin; ++i) {
          p = x * h(i, k) + y * h(i, k + 1);
          if (k != nn - 1) {
            p += z * h(i, k + 2);
            h(i, k + 2) -= p * r;
          }
          h(i, k + 1) -= p * q;
          h(i, k) -= p;
        }
      }
    } while (l < nn - 1);
  }
  return out;
}

}  // namespace

std::optional<std::vector<std::complex<double>>> hessenberg_qr_eigenvalues(u64 n, std::vector<double> a) {
  if (n == 0) return std::vector<std::complex<double>>{};
  if (!bounded_product({n, n, n, 10}, kMaxNumericMatrixWork)) return std::nullopt;
  double largest = 0.0;
  for (double x : a) {
    if (!std::isfinite(x)) return std::nullopt;
    largest = std::max(largest, std::fabs(x));
  }
  // Elements far from 1 are brought near it by an even power of two, which
  // is exact and keeps square roots exact, so no square on the way leaves
  // the doubles, and balanced; the eigenvalues scale back, ±∞ where they
  // lie beyond the doubles.
  int shift = 0;
  if (largest > 0x1p256 || (largest > 0.0 && largest < 0x1p-256)) {
    std::frexp(largest, &shift);
    shift -= shift % 2;
    for (double& x : a) x = std::ldexp(x, -shift);
    balance(n, a);
  }
  reduce_to_hessenberg(n, a);
  std::optional<std::vector<std::complex<double>>> values = hessenberg_eigenvalues(n, a);
  if (values && shift != 0)
    for (std::complex<double>& z : *values) z = {std::ldexp(z.real(), shift), std::ldexp(z.imag(), shift)};
  return values;
}

std::optional<std::vector<std::complex<double>>> polynomial_roots(const std::vector<double>& c) {
  const u64 d = c.size() - 1;
  if (d == 0) return std::vector<std::complex<double>>{};
  // Companion matrix: subdiagonal ones, last column −c[i]/c[d]; already
  // upper Hessenberg.
  std::vector<double> a(d * d, 0.0);
  for (u64 i = 1; i < d; ++i) a[i * d + i - 1] = 1.0;
  for (u64 i = 0; i < d; ++i) a[i * d + d - 1] = -c[i] / c[d];
  for (double x : a)
    if (!std::isfinite(x)) return std::nullopt;
  if (!bounded_product({d, d, d, 10}, kMaxNumericMatrixWork)) return std::nullopt;
  return hessenberg_eigenvalues(d, a);
}

}  // namespace quorvane::matrices
