// Eigenvalues of integer matrices of every size the exact path takes, with
// entries up to 10⁶, against computations made here: Jacobi rotations in
// long double for symmetric matrices, and for the others the exact
// characteristic polynomial (Faddeev–LeVerrier), each
// eigenvalue inside the disk n·|p(z)/p′(z)| around it, which holds a root,
// and the power sums Σλᵏ equal to the exact traces of Aᵏ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "matrices/eigenvalues/computation.hpp"
#include "spectral_support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

using Complex = std::complex<double>;

enum class Form { Dense, Symmetric, UpperTriangular };

// The same integers held twice: matrix goes to the code under test, entries stay exact for the
// reference computations. Both must come from one draw, or the checks would compare two different
// matrices.
struct Case {
  Matrix matrix;
  ExactGrid entries;
};

Case random_case(std::mt19937_64& rng, Form form, std::size_t n, std::int64_t bound) {
  std::uniform_int_distribution<std::int64_t> pick(-bound, bound);
  ExactGrid a(n, std::vector<mpq_class>(n, 0));
  std::vector<Expression> packed;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      // No number is drawn below the diagonal. The symmetric form copies a[j][i], already filled
      // because row j came earlier, and the triangular form keeps its initial zero. For n = 3
      // packed gets (0,0), (0,1), (0,2), (1,1), (1,2), (2,2), the upper triangle row by row.
      if (form != Form::Dense && j < i) {
        if (form == Form::Symmetric) a[i][j] = a[j][i];
        continue;
      }
      const std::int64_t v = pick(rng);
      a[i][j] = v;
      packed.push_back(num(v));
    }
  switch (form) {
    case Form::Symmetric: return {Matrix(SymmetricMatrixData{n, std::move(packed)}), a};
    case Form::UpperTriangular: return {Matrix(UpperTriangularMatrixData{n, std::move(packed)}), a};
    default: break;
  }
  std::vector<std::vector<Expression>> rows(n);
  // Dense leaves the switch and is rebuilt as full rows. Reading the numerator alone loses
  // nothing, as the drawn entries are integers with denominator 1.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) rows[i].push_back(num(a[i][j].get_num().get_si()));
  return {dense(std::move(rows)), a};
}

mpq_class trace_of(const ExactGrid& a) {
  mpq_class t = 0;
  for (std::size_t i = 0; i < a.size(); ++i) t += a[i][i];
  return t;
}

// The distance bound n·|p(z)/p′(z)| to the nearest root, from exact
// rational arithmetic at the double z.
double newton_radius(const std::vector<mpq_class>& p, Complex z) {
  const mpq_class x(z.real()), y(z.imag());
  // Horner's scheme for p and p′ together, from the leading coefficient at the back down to p[0].
  // For t² − 3t + 2, stored {2, −3, 1}, at z = 3 the value runs 1, 0, 2 and the derivative 0, 1,
  // 3, so the radius is 2·2/3 ≈ 1.33, and the root 2 is at distance 1.
  mpq_class vr = p.back(), vi = 0, dr = 0, di = 0;
  for (std::size_t k = p.size() - 1; k-- > 0;) {
    // The derivative step needs the value from before this round, so all four results are computed
    // first and assigned afterwards.
    const mpq_class ndr = dr * x - di * y + vr, ndi = dr * y + di * x + vi;
    const mpq_class nvr = vr * x - vi * y + p[k], nvi = vr * y + vi * x;
    dr = ndr, di = ndi, vr = nvr, vi = nvi;
  }
  const mpq_class derivative = dr * dr + di * di;
  // At a multiple root both p and p′ vanish and the distance is 0. Where p′ alone vanishes the
  // bound says nothing, and INFINITY makes the caller's comparison fail.
  if (derivative == 0) return vr == 0 && vi == 0 ? 0.0 : INFINITY;
  return static_cast<double>(p.size() - 1) * std::sqrt(mpq_class((vr * vr + vi * vi) / derivative).get_d());
}

// The eigenvalues of a real symmetric matrix by cyclic Jacobi rotations in
// long double, ascending.
std::vector<long double> jacobi_eigenvalues(const ExactGrid& entries) {
  const std::size_t n = entries.size();
  std::vector<std::vector<long double>> a(n, std::vector<long double>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) a[i][j] = entries[i][j].get_d();
  for (int sweep = 0; sweep < 100; ++sweep) {
    long double off = 0, total = 0;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) (i == j ? total : off) += a[i][j] * a[i][j];
    // These are sums of squares, so the sweeps stop once the off-diagonal part is 1e-20 of the
    // whole in norm. An all-zero matrix stops at once because the comparison admits equality.
    if (off <= 1e-40L * (total + off)) break;
    for (std::size_t p = 0; p < n; ++p)
      for (std::size_t q = p + 1; q < n; ++q) {
        if (a[p][q] == 0) continue;
        // t is the smaller root of t² + 2θt − 1 = 0, the tangent of the angle that makes a[p][q]
        // zero; the smaller root keeps the angle within 45°. For [[2,1],[1,2]] θ = 0 and t = 1,
        // and the diagonal becomes 1 and 3. A zero a[p][q] was skipped above, as it would be the
        // divisor here.
        const long double theta = (a[q][q] - a[p][p]) / (2 * a[p][q]);
        const long double t = (theta >= 0 ? 1 : -1) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
        const long double c = 1 / std::sqrt(t * t + 1), s = t * c;
        for (std::size_t k = 0; k < n; ++k) {
          const long double kp = a[k][p], kq = a[k][q];
          a[k][p] = c * kp - s * kq;
          a[k][q] = s * kp + c * kq;
        }
        // The columns were rotated first, now the rows with the same c and s: together JᵀAJ, which
        // keeps the eigenvalues. One half alone would change them.
        for (std::size_t k = 0; k < n; ++k) {
          const long double pk = a[p][k], qk = a[q][k];
          a[p][k] = c * pk - s * qk;
          a[q][k] = s * pk + c * qk;
        }
      }
  }
  std::vector<long double> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(a[i][i]);
  std::sort(out.begin(), out.end());
  return out;
}

double largest_magnitude(const std::vector<Complex>& values) {
  double r = 0.0;
  for (const Complex& z : values) r = std::max(r, std::abs(z));
  return r;
}

// Compares the k-th smallest value with the k-th smallest reference. The caller must have checked
// that there are exactly n values, because expected is read at the indices of found. Imaginary
// parts must be exactly 0, without tolerance.
void expect_symmetric_spectrum(const ExactGrid& a, const std::vector<Complex>& values, const std::string& what) {
  const std::vector<long double> expected = jacobi_eigenvalues(a);
  std::vector<double> found;
  for (const Complex& z : values) {
    EXPECT_EQ(z.imag(), 0.0) << what;
    found.push_back(z.real());
  }
  std::sort(found.begin(), found.end());
  // The floor of 1 keeps the tolerance above zero for a zero spectrum. The error allowed is
  // relative to the largest eigenvalue: with r = 10⁶ even a tiny one may be off by 4e-10.
  const double r = std::max(1.0, largest_magnitude(values));
  for (std::size_t k = 0; k < found.size(); ++k)
    EXPECT_LE(std::fabs(static_cast<long double>(found[k]) - expected[k]), 4e-16L * r) << what << " eigenvalue " << k;
}

// The two checks complement each other. Each value may lie near a root while one root is taken
// twice and another missed: for diag(1, 3) the values {1, 1} pass the disks, but their sum 2 is
// not the trace 4.
void expect_roots_of_characteristic(const ExactGrid& a, const std::vector<Complex>& values, const std::string& what) {
  const std::vector<mpq_class> p = faddeev_leverrier(a);
  const double r = std::max(1.0, largest_magnitude(values));
  for (const Complex& z : values) EXPECT_LE(newton_radius(p, z), 1e-14 * r) << what << " at " << z;
  ExactGrid power = a;
  for (int k = 1; k <= 3; ++k, power = product(power, a)) {
    Complex sum = 0.0;
    for (const Complex& z : values) sum += std::pow(z, k);
    // n·rᵏ bounds |Σλᵏ|, so the tolerance follows the size of the terms and not that of a sum that
    // may cancel to near 0.
    const double scale = static_cast<double>(a.size()) * std::pow(r, k);
    EXPECT_LE(std::abs(sum - trace_of(power).get_d()), 1e-13 * scale) << what << " power sum " << k;
  }
}

// A·V = V·Λ to a tolerance of ‖A‖·‖v‖, and V of full rank: elimination of
// the unit columns in long double leaves no small pivot.
void expect_eigenvectors(const Matrix& m, const EigenDecomposition& d, const std::string& what) {
  const std::size_t n = d.eigenvalues.size();
  const Grid g = grid_of(m), v = grid_of(d.eigenvectors);
  const Grid av = product(g, v);
  double size = 1.0;
  for (const auto& row : g)
    for (const Complex& z : row) size = std::max(size, std::abs(z));
  std::vector<std::vector<std::complex<long double>>> unit(n, std::vector<std::complex<long double>>(n));
  for (std::size_t j = 0; j < n; ++j) {
    double norm = 0.0;
    for (std::size_t i = 0; i < n; ++i) norm += std::norm(v[i][j]);
    norm = std::sqrt(norm);
    // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
    // next matrix.
    ASSERT_GT(norm, 0.0) << what;
    const Complex lambda = complex_of(d.eigenvalues[j]);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_LE(std::abs(av[i][j] - lambda * v[i][j]), 1e-12 * size * norm) << what << " column " << j;
      // Unit length makes the pivot limit below independent of how the eigenvectors are scaled.
      // Columns (1, 0) and (1, 1)/√2 give pivots 1 and 0.71; two equal columns give a second pivot
      // of 0 and fail.
      unit[i][j] = std::complex<long double>(v[i][j].real() / norm, v[i][j].imag() / norm);
    }
  }
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::abs(unit[i][k]) > std::abs(unit[pivot][k])) pivot = i;
    ASSERT_GT(std::abs(unit[pivot][k]), 1e-9L) << what << " eigenvectors dependent at column " << k;
    std::swap(unit[k], unit[pivot]);
    for (std::size_t i = k + 1; i < n; ++i) {
      const std::complex<long double> f = unit[i][k] / unit[k][k];
      for (std::size_t j = k; j < n; ++j) unit[i][j] -= f * unit[k][j];
    }
  }
}

// One seeded generator feeds all 3·9·3·2 = 162 matrices in turn, so a change to the loops or to
// the draws in random_case changes every matrix after it.
TEST(ExactSpectrum, RandomIntegerMatricesOfEverySize) {
  std::mt19937_64 rng(8106107);
  const std::int64_t bounds[] = {9, 2000, 1'000'000};
  for (const Form form : {Form::Dense, Form::Symmetric, Form::UpperTriangular})
    for (std::size_t n = 2; n <= 10; ++n)
      for (const std::int64_t bound : bounds)
        for (int trial = 0; trial < 2; ++trial) {
          const Case c = random_case(rng, form, n, bound);
          const std::string what = c.matrix.fmt_debug();
          const MathResult<std::vector<Expression>> found = eigenvalues(c.matrix);
          ASSERT_TRUE(found) << what;
          ASSERT_EQ(found->size(), n) << what;
          std::vector<Complex> values;
          for (const Expression& e : *found) values.push_back(complex_of(e));
          if (form == Form::Symmetric) {
            expect_symmetric_spectrum(c.entries, values, what);
          } else {
            expect_roots_of_characteristic(c.entries, values, what);
          }
          const std::optional<EigenDecomposition> d = eigen_decomposition(c.matrix);
          // A real symmetric matrix has an eigenbasis, so a decomposition is required. The other
          // forms may be defective, as a triangular matrix with a repeated diagonal entry can be,
          // and no result is accepted there.
          if (form == Form::Symmetric) {
            EXPECT_TRUE(d) << what;
          }
          if (d) expect_eigenvectors(c.matrix, *d, what);
        }
}

TEST(ExactSpectrum, ReportedSymmetricMatrices) {
  // t⁵ + 1999t⁴ − 27·10⁶t³ − 33981·10⁶t² + 64012·10⁹t + 3196·10¹³, whose
  // roots from double coefficients collapsed to two values and zeros, and
  // a 6 × 6 of entries up to 200.
  const std::vector<std::vector<std::int64_t>> uppers = {
      {-1999, -2000, -2000, 0, 0, -2000, -2000, 1000, 1000, 2000, 2000, -2000, 1000, 0, -1000},
      {187, -35, 120, 64, -199, 12, 3, 200, -77, 18, 150, -9, 44, 101, -160, 0, 73, -130, 199, -2, 95}};
  for (const auto& upper : uppers) {
    // Recovers n from the packed length: 15 entries give 5 and 21 give 6. A new list needs a
    // length of the form n(n + 1)/2; with 16 the loop would stop at 6 and the fill below would
    // read past the end.
    std::size_t n = 0;
    while (n * (n + 1) / 2 < upper.size()) ++n;
    std::vector<Expression> packed;
    ExactGrid a(n, std::vector<mpq_class>(n));
    for (std::size_t i = 0, k = 0; i < n; ++i)
      for (std::size_t j = i; j < n; ++j, ++k) {
        packed.push_back(num(upper[k]));
        a[i][j] = a[j][i] = upper[k];
      }
    const Matrix s(SymmetricMatrixData{n, std::move(packed)});
    // The same matrix in packed and in dense storage must meet the same demands, exactly real
    // eigenvalues included, though the dense form does not state its symmetry.
    for (const Matrix& m : {s, Matrix::dense(s.to_rows())}) {
      const std::string what = m.fmt_debug();
      const MathResult<std::vector<Expression>> found = eigenvalues(m);
      ASSERT_TRUE(found && found->size() == n) << what;
      std::vector<Complex> values;
      for (const Expression& e : *found) values.push_back(complex_of(e));
      expect_symmetric_spectrum(a, values, what);
      EXPECT_TRUE(is_diagonalizable(m)) << what;
      const std::optional<EigenDecomposition> d = eigen_decomposition(m);
      ASSERT_TRUE(d) << what;
      expect_eigenvectors(m, *d, what);
    }
  }
}

}  // namespace
