// Float matrices with infinite or NaN elements, and finite ones whose
// products leave the doubles: every determinant, inverse, eigenvalue list
// and characteristic polynomial is the value the elements give (±∞ where
// it lies beyond the doubles) or a refusal that says why, never a 0, a
// "singular" or an empty list in its place. Checked against exact rational
// arithmetic on the same doubles.
#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include <gmpxx.h>

#include "matrices/eigenvalues/characteristic.hpp"
#include "matrices/eigenvalues/computation.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "spectral_support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

constexpr double kInf = INFINITY;
constexpr const char* kNotFinite = "is not a finite double";
constexpr const char* kOutOfRange = "An entry of the factors leaves the range of doubles";

NumericMatrix numeric(std::uint64_t n, std::vector<double> data) { return *NumericMatrix::from_flat(n, n, std::move(data)); }

template <class T>
std::string refusal_text(const MathResult<T>& r) {
  return r.ok() ? std::string("(no error)") : r.error().fmt_debug();
}

bool mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

double float_of(const MathResult<Expression>& e) {
  if (!e.ok() || !e->is_float()) {
    ADD_FAILURE() << "not a Float: " << (e.ok() ? e->fmt_debug() : e.error().fmt_debug());
    return NAN;
  }
  return e->float_value();
}

TEST(NonFiniteFloats, ReportedMatrices) {
  const NumericMatrix with_nan = numeric(3, {2, 1, 0, 1, 2, 0, 0, 0, NAN});
  const NumericMatrix with_inf = numeric(3, {2, kInf, 0, 1, 2, 0, 0, 0, 2});
  const std::pair<const NumericMatrix*, const char*> refused[] = {{&with_nan, "Element (2, 2) is not a finite double"},
                                                                  {&with_inf, "Element (0, 1) is not a finite double"}};
  for (const auto& [m, reason] : refused) {
    EXPECT_TRUE(mentions(refusal_text(m->determinant()), reason)) << refusal_text(m->determinant());
    EXPECT_TRUE(mentions(refusal_text(m->inverse()), reason)) << refusal_text(m->inverse());
    EXPECT_TRUE(mentions(refusal_text(m->lu_decomposition()), reason));
    const Matrix symbolic = m->to_matrix();
    EXPECT_TRUE(mentions(refusal_text(symbolic.determinant()), reason)) << refusal_text(symbolic.determinant());
    EXPECT_TRUE(mentions(refusal_text(eigenvalues(symbolic)), reason)) << refusal_text(eigenvalues(symbolic));
    EXPECT_EQ(symbolic.inverse().dimensions(), (std::pair<std::uint64_t, std::uint64_t>{0, 0}));
    EXPECT_FALSE(eigen_decomposition(symbolic));
  }
  // Finite elements whose determinant lies beyond the doubles; the
  // diagonal one reads as the diagonal form.
  const struct {
    const char* what;
    NumericMatrix m;
    double det;
  } values[] = {
      {"diag(1e200, 1e200, 1e200)", numeric(3, {1e200, 0, 0, 0, 1e200, 0, 0, 0, 1e200}), kInf},
      {"elimination", numeric(3, {1e300, 2e300, 0, 3e300, 1e300, 0, 0, 0, 1e300}), -kInf},
      {"2 × 2 that cancels", numeric(2, {1e200, 1e200, 1e200, 1e200}), 0.0},
      {"2 × 2 beyond", numeric(2, {1e200, -1e200, 1e200, 1e200}), kInf},
      {"pivots 1e300, 1e300, 1e-10", numeric(3, {1e300, 0, 0, 0, 1e300, 1, 0, 0, 1e-10}), kInf},
      {"pivots 1e300, 1e10, 1e-10: a partial product beyond", numeric(3, {1e300, 0, 1, 0, 1e10, 0, 0, 0, 1e-10}), 1e300},
  };
  for (const auto& v : values) {
    for (const double got : {v.m.determinant().value(), float_of(v.m.to_matrix().determinant())}) {
      if (std::isfinite(v.det) && v.det != 0.0) EXPECT_NEAR(got / v.det, 1.0, 1e-12) << v.what;
      else EXPECT_EQ(got, v.det) << v.what;
    }
  }
  // Characteristic polynomials whose products pass the doubles on the way:
  // 1e200·1e200 − 1e200·1e200 is 0, not ∞ − ∞; the coefficients beyond the
  // doubles are ±∞.
  const struct {
    NumericMatrix m;
    std::vector<double> coefficients;
  } polynomials[] = {
      {numeric(3, {1e200, 1e200, 0, 1e200, 1e200, 0, 0, 0, 1}), {0.0, 2e200, -(2e200 + 1), 1.0}},
      {numeric(3, {1e300, 2e300, 0, 3e300, 1e300, 0, 0, 0, 1e300}), {kInf, -kInf, -3e300, 1.0}},
  };
  for (const auto& p : polynomials) {
    const CharacteristicPolynomial c = characteristic_polynomial(p.m.to_matrix());
    ASSERT_EQ(c.coefficients.size(), p.coefficients.size());
    for (std::size_t k = 0; k < c.coefficients.size(); ++k) {
      const double got = c.coefficients[k].number().to_float();
      if (std::isfinite(p.coefficients[k]) && p.coefficients[k] != 0.0) EXPECT_NEAR(got / p.coefficients[k], 1.0, 1e-12) << k;
      else EXPECT_EQ(got, p.coefficients[k]) << k;
    }
  }
}

// ---- The class, on random matrices

// Elements: small integers (so that some matrices are singular) and
// doubles from −9 to 9, each column scaled by one of 1, 1e100, 1e200 and
// 1e300, and now and then ±∞ or NaN. Columns of one scale keep partial
// pivoting as accurate as on the unscaled matrix (rows of very different
// scales would not), and no element is below 1e-10, where the numeric
// matrix takes a pivot for zero.
std::vector<double> random_elements(std::mt19937_64& rng, std::uint64_t n, bool with_non_finite) {
  std::uniform_int_distribution<int> kind(0, 5), small(-3, 3), exponent(0, 3);
  std::uniform_real_distribution<double> mantissa(-9.0, 9.0);
  std::vector<double> scale(n);
  for (double& c : scale) c = std::pow(10.0, 100 * exponent(rng));
  std::vector<double> out(n * n);
  for (std::uint64_t k = 0; k < out.size(); ++k)
    out[k] = (kind(rng) < 3 ? small(rng) : mantissa(rng)) * scale[k % n];
  if (with_non_finite) {
    const double specials[] = {kInf, -kInf, NAN};
    std::uniform_int_distribution<std::uint64_t> where(0, n * n - 1);
    std::uniform_int_distribution<int> which(0, 2), count(1, 2);
    for (int k = count(rng); k-- > 0;) out[where(rng)] = specials[which(rng)];
  }
  return out;
}

mpq_class exact_determinant(std::uint64_t n, const std::vector<double>& data) {
  std::vector<std::vector<mpq_class>> a(n, std::vector<mpq_class>(n));
  for (std::uint64_t i = 0; i < n; ++i)
    for (std::uint64_t j = 0; j < n; ++j) a[i][j] = mpq_class(data[i * n + j]);
  mpq_class det = 1;
  for (std::uint64_t k = 0; k < n; ++k) {
    std::uint64_t p = k;
    while (p < n && sgn(a[p][k]) == 0) ++p;
    if (p == n) return 0;
    if (p != k) {
      std::swap(a[p], a[k]);
      det = -det;
    }
    det *= a[k][k];
    for (std::uint64_t i = k + 1; i < n; ++i) {
      const mpq_class f = a[i][k] / a[k][k];
      for (std::uint64_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
    }
  }
  return det;
}

// log2 Π‖row‖, Hadamard's bound on |det|.
long double log2_hadamard(std::uint64_t n, const std::vector<double>& data) {
  long double log_bound = 0.0L;
  for (std::uint64_t i = 0; i < n; ++i) {
    long double squares = 0.0L;
    for (std::uint64_t j = 0; j < n; ++j) squares += static_cast<long double>(data[i * n + j]) * data[i * n + j];
    log_bound += std::log2(squares) / 2;
  }
  return log_bound;
}

// 2^k as an exact rational.
mpq_class power_of_two(long k) {
  mpz_class one = 1;
  if (k >= 0) return mpq_class(mpz_class(one << static_cast<unsigned long>(k)));
  return mpq_class(one, mpz_class(one << static_cast<unsigned long>(-k)));
}

// A float determinant of finite elements against the exact one, to within
// E = 2^−30 of Hadamard's bound (far above the rounding of elimination):
// a finite value within E of it (so 0 only for an exact value below E),
// ±∞ only where a value within E of it lies beyond the doubles with that
// sign, never NaN; or the refusal of factors beyond the doubles.
void expect_determinant(std::uint64_t n, const std::vector<double>& data, const MathResult<double>& got,
                        const std::string& what) {
  if (!got.ok()) {
    EXPECT_TRUE(mentions(refusal_text(got), kOutOfRange)) << what << refusal_text(got);
    return;
  }
  const mpq_class exact = exact_determinant(n, data);
  ASSERT_FALSE(std::isnan(*got)) << what;
  const long double log_bound = log2_hadamard(n, data);
  if (std::isinf(log_bound)) {  // a zero row
    EXPECT_EQ(*got, 0.0) << what;
    return;
  }
  const mpq_class tolerance = power_of_two(static_cast<long>(std::floor(log_bound)) - 30);
  if (std::isinf(*got)) {
    const mpq_class farthest = (*got > 0 ? exact : mpq_class(-exact)) + tolerance;
    EXPECT_GE(farthest, power_of_two(1023) * 2 - power_of_two(1023 - 53))
        << what << " gave " << *got << " for " << exact.get_d() << ", bound 2^" << static_cast<double>(log_bound);
    return;
  }
  EXPECT_LE(abs(mpq_class(*got) - exact), tolerance)
      << what << " gave " << *got << " for " << exact.get_d() << ", bound 2^" << static_cast<double>(log_bound);
}

bool is_triangular(std::uint64_t n, const std::vector<double>& data) {
  bool lower_zero = true, upper_zero = true;
  for (std::uint64_t i = 0; i < n; ++i)
    for (std::uint64_t j = 0; j < n; ++j) {
      if (i > j && data[i * n + j] != 0.0) lower_zero = false;
      if (i < j && data[i * n + j] != 0.0) upper_zero = false;
    }
  return lower_zero || upper_zero;
}

std::string first_non_finite(std::uint64_t n, const std::vector<double>& data) {
  for (std::uint64_t k = 0; k < data.size(); ++k)
    if (!std::isfinite(data[k]))
      return "Element (" + std::to_string(k / n) + ", " + std::to_string(k % n) + ") is not a finite double";
  return "";
}

TEST(NonFiniteFloats, EveryFloatOperationOnRandomMatrices) {
  std::mt19937_64 rng(2026);
  for (int trial = 0; trial < 1500; ++trial) {
    const std::uint64_t n = 2 + trial % 3;
    const bool with_non_finite = trial % 4 == 0;
    const std::vector<double> data = random_elements(rng, n, with_non_finite);
    const NumericMatrix m = numeric(n, data);
    const Matrix dense_floats = float_matrix([&] {
      std::vector<std::vector<double>> rows(n);
      for (std::uint64_t i = 0; i < n; ++i) rows[i].assign(data.begin() + i * n, data.begin() + (i + 1) * n);
      return rows;
    }());
    std::ostringstream elements;
    elements << "trial " << trial << ":";
    for (double x : data) elements << " " << x;
    const std::string what = elements.str();
    const MathResult<std::vector<Expression>> values = eigenvalues(dense_floats);
    const CharacteristicPolynomial p = characteristic_polynomial(dense_floats);
    if (with_non_finite) {
      const std::string reason = first_non_finite(n, data);
      // 1 × 1 and 2 × 2 determinants are the IEEE value of their formula.
      if (n == 2) {
        EXPECT_FALSE(std::isfinite(m.determinant().value())) << what;
      } else {
        EXPECT_TRUE(mentions(refusal_text(m.determinant()), reason)) << what << refusal_text(m.determinant());
      }
      if (n > 2) {
        EXPECT_TRUE(mentions(refusal_text(dense_floats.determinant()), reason)) << what;
      }
      EXPECT_TRUE(mentions(refusal_text(m.inverse()), reason)) << what << refusal_text(m.inverse());
      EXPECT_EQ(dense_floats.inverse().dimensions().first, 0u) << what;
      if (!is_triangular(n, data)) {
        EXPECT_TRUE(mentions(refusal_text(values), reason)) << what << refusal_text(values);
      } else {
        EXPECT_EQ(values.value().size(), n) << what;
      }
      continue;
    }
    expect_determinant(n, data, m.determinant(), what + " (NumericMatrix)");
    const MathResult<Expression> det = dense_floats.determinant();
    expect_determinant(n, data, det.ok() ? MathResult<double>(float_of(det)) : MathResult<double>(det.error()),
                       what + " (Matrix)");
    // An inverse is one: A·A⁻¹ = I to the rounding of the elements, which
    // elimination amplifies by at most the condition number ‖A‖·‖A⁻¹‖
    // (rows summed; the product taken in long double). The doubles are
    // read as they are: a conversion to a Matrix takes entries below 1e-10
    // for zero.
    const MathResult<NumericMatrix> inverse = m.inverse();
    if (inverse.ok()) {
      Grid x(n, std::vector<std::complex<double>>(n));
      for (std::uint64_t i = 0; i < n; ++i)
        for (std::uint64_t j = 0; j < n; ++j) x[i][j] = inverse->at(i, j);
      long double a_norm = 0.0L, x_norm = 0.0L;
      for (std::uint64_t i = 0; i < n; ++i) {
        long double a_row = 0.0L, x_row = 0.0L;
        for (std::uint64_t k = 0; k < n; ++k) {
          a_row += std::fabs(static_cast<long double>(data[i * n + k]));
          x_row += std::fabs(static_cast<long double>(x[i][k].real()));
        }
        a_norm = std::max(a_norm, a_row);
        x_norm = std::max(x_norm, x_row);
      }
      const long double tolerance = 16.0L * n * std::numeric_limits<double>::epsilon() * a_norm * x_norm;
      for (std::uint64_t i = 0; i < n; ++i)
        for (std::uint64_t j = 0; j < n; ++j) {
          long double entry = i == j ? -1.0L : 0.0L;
          for (std::uint64_t k = 0; k < n; ++k) entry += static_cast<long double>(data[i * n + k]) * x[k][j].real();
          ASSERT_LE(std::fabs(entry), tolerance) << what << " A·A⁻¹ at " << i << ", " << j;
        }
    }
    // Eigenvalues: all n of them, or the refusal of one beyond the doubles.
    long double frobenius = 0.0L;
    for (double x : data) frobenius += static_cast<long double>(x) * x;
    frobenius = std::sqrt(frobenius);
    if (!values.ok()) {
      EXPECT_TRUE(mentions(refusal_text(values), kOutOfRange) && frobenius > 1e307L) << what << refusal_text(values);
    } else {
      ASSERT_EQ(values->size(), n) << what;
      long double trace = 0.0L, sum = 0.0L;
      for (std::uint64_t i = 0; i < n; ++i) trace += data[i * n + i];
      for (const Expression& v : *values) sum += complex_of(v).real();
      EXPECT_LE(std::fabs(sum - trace), 1e-9L * frobenius * n) << what;
    }
    // The characteristic polynomial: float coefficients, never NaN, ±∞
    // only where (n·max|a|)ⁿ⁻ᵏ bounding the coefficient of λᵏ lies beyond
    // the doubles.
    ASSERT_EQ(p.coefficients.size(), n + 1) << what;
    long double largest = 0.0L;
    for (double x : data) largest = std::max(largest, std::fabs(static_cast<long double>(x)));
    for (std::uint64_t k = 0; k < n; ++k) {
      ASSERT_TRUE(p.coefficients[k].is_float()) << what << p.coefficients[k].fmt_debug();
      const double c = p.coefficients[k].float_value();
      EXPECT_FALSE(std::isnan(c)) << what;
      if (std::isinf(c)) {
        EXPECT_GT((n - k) * std::log2(n * largest), 1020.0L) << what << " λ^" << k;
      }
    }
  }
}

}  // namespace
