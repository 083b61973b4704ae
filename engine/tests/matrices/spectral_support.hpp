/*
 * Engine matrices and plain nested vectors meet here: builders turn integers, doubles or rationals
 * into dense matrices, and grid_of and exact_grid_of read a matrix back element by element. On
 * those grids product and transposed rebuild an input from its factors, and expect_near compares
 * the result within an absolute tolerance. Random builders draw from a generator the caller
 * passes, so the order of calls decides which matrices a seed gives. random_unimodular and
 * faddeev_leverrier work in rationals alone and so yield reference values without rounding.
 */
#pragma once
// What the decomposition, eigenvalue and characteristic-polynomial tests
// share: random integer and float matrices, exact and floating views of a
// matrix, and the products that check a factorisation against its input.
#include <gtest/gtest.h>

#include <complex>
#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "core/evaluation/exact.hpp"
#include "core/expression_data.hpp"
#include "matrices/closed_form_value.hpp"
#include "core/math_error.hpp"
#include "core/matrix.hpp"
#include "simplify/builders.hpp"

namespace quorvane::testing {

using Grid = std::vector<std::vector<std::complex<double>>>;
using ExactGrid = std::vector<std::vector<mpq_class>>;

// A matrix function's answer: the matrix, or none when it is refused
// (null, or an error such as NumericOverflow).
inline std::optional<Matrix> answer(MathResult<std::optional<Matrix>> r) {
  // An error and an ok result that holds no matrix end alike, so a test that must tell them apart
  // has to look at the MathResult itself.
  if (!r) return std::nullopt;
  return std::move(r).value();
}

inline Matrix dense(std::vector<std::vector<Expression>> rows) { return Matrix::dense(std::move(rows)); }
// Identity and diagonal matrices are built from their own data types, so an engine function meets
// those forms rather than dense rows.
inline Matrix identity(std::uint64_t n) { return Matrix(IdentityMatrixData{n}); }
inline Matrix diagonal(std::vector<Expression> d) { return Matrix(DiagonalMatrixData{std::move(d)}); }

inline Matrix integer_matrix(const std::vector<std::vector<std::int64_t>>& v) {
  std::vector<std::vector<Expression>> rows;
  for (const auto& r : v) {
    rows.emplace_back();
    for (std::int64_t x : r) rows.back().push_back(num(x));
  }
  return dense(std::move(rows));
}

// Both ends are drawn: bound 5 gives the 11 integers from −5 to 5, zero among them, so a singular
// matrix is possible. The bound must not be negative.
inline Matrix random_integer_matrix(std::mt19937_64& rng, std::size_t rows, std::size_t cols, int bound = 5) {
  std::uniform_int_distribution<int> pick(-bound, bound);
  std::vector<std::vector<std::int64_t>> v(rows, std::vector<std::int64_t>(cols));
  for (auto& r : v)
    for (auto& x : r) x = pick(rng);
  return integer_matrix(v);
}

inline Matrix random_float_matrix(std::mt19937_64& rng, std::size_t rows, std::size_t cols) {
  std::uniform_real_distribution<double> pick(-3.0, 3.0);
  std::vector<std::vector<Expression>> v(rows);
  for (auto& r : v)
    for (std::size_t j = 0; j < cols; ++j) r.push_back(flt(pick(rng)));
  return dense(std::move(v));
}

// The complex value of an expression without symbols (eigenvalues and
// eigenvector entries with radicals, matrix functions with e^λ).
inline std::complex<double> complex_of(const Expression& e) {
  // The closed form goes first because it can carry an imaginary part; the real evaluation is the
  // fallback.
  if (const std::optional<std::complex<double>> z = closed_form_value(e)) return *z;
  if (MathResult<double> v = evaluate_to_f64(e)) return *v;
  ADD_FAILURE() << "no numeric value for " << e.fmt_debug();
  // NaN makes every later comparison false, so expect_near fails at this element as well.
  return {NAN, NAN};
}

// A matrix without rows gives an empty grid, which no longer tells its number of columns.
inline Grid grid_of(const Matrix& m) {
  const auto [rows, cols] = m.dimensions();
  Grid g(rows, std::vector<std::complex<double>>(cols));
  for (std::uint64_t i = 0; i < rows; ++i)
    for (std::uint64_t j = 0; j < cols; ++j) g[i][j] = complex_of(m.get_element(i, j));
  return g;
}

inline ExactGrid exact_grid_of(const Matrix& m) {
  const auto [rows, cols] = m.dimensions();
  ExactGrid g(rows, std::vector<mpq_class>(cols));
  for (std::uint64_t i = 0; i < rows; ++i)
    for (std::uint64_t j = 0; j < cols; ++j) {
      const Expression e = m.get_element(i, j);
      // The check does not stop the loop: a Float is reported and still converted, and an element
      // that is no number leaves 0 in its place.
      EXPECT_TRUE(e.is_number() && !e.is_float()) << e.fmt_debug();
      if (e.is_number()) g[i][j] = e.number().to_mpq();
    }
  return g;
}

// Each row of a needs b.size() entries. An empty b has no first row to read a width from, so the
// result keeps a's rows with no columns.
template <class T>
std::vector<std::vector<T>> product(const std::vector<std::vector<T>>& a, const std::vector<std::vector<T>>& b) {
  std::vector<std::vector<T>> c(a.size(), std::vector<T>(b.empty() ? 0 : b[0].size(), T(0)));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t k = 0; k < b.size(); ++k)
      for (std::size_t j = 0; j < c[i].size(); ++j) c[i][j] += a[i][k] * b[k][j];
  return c;
}

// The width comes from the first row, so the rows must be of equal length.
template <class T>
std::vector<std::vector<T>> transposed(const std::vector<std::vector<T>>& a) {
  std::vector<std::vector<T>> t(a.empty() ? 0 : a[0].size(), std::vector<T>(a.size()));
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < a[i].size(); ++j) t[j][i] = a[i][j];
  return t;
}

// The bound is strict, so a tolerance of 0 fails even for equal grids. A difference in shape ends
// this function but not the calling test.
inline void expect_near(const Grid& actual, const Grid& expected, double tolerance, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    ASSERT_EQ(actual[i].size(), expected[i].size()) << what;
    for (std::size_t j = 0; j < actual[i].size(); ++j)
      EXPECT_LT(std::abs(actual[i][j] - expected[i][j]), tolerance) << what << " at " << i << ", " << j;
  }
}

// A dense matrix of the doubles as Floats.
inline Matrix float_matrix(const std::vector<std::vector<double>>& a) {
  std::vector<std::vector<Expression>> rows(a.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    for (const double v : a[i]) rows[i].push_back(flt(v));
  return dense(std::move(rows));
}

// Exact values as Integers, or as Floats.
inline Matrix matrix_of(const ExactGrid& g, bool floats) {
  // With floats false the values must be integers that fit a signed long: the numerator alone is
  // read, and 1/2 would become 1.
  std::vector<std::vector<Expression>> rows(g.size());
  for (std::size_t i = 0; i < g.size(); ++i)
    for (const mpq_class& v : g[i]) rows[i].push_back(floats ? flt(v.get_d()) : num(v.get_num().get_si()));
  return dense(std::move(rows));
}

// U unimodular (a product of row additions) with its exact inverse.
inline std::pair<ExactGrid, ExactGrid> random_unimodular(std::mt19937_64& rng, std::size_t n) {
  std::uniform_int_distribution<int> pick(-2, 2);
  ExactGrid u(n, std::vector<mpq_class>(n, 0)), inverse = u;
  for (std::size_t i = 0; i < n; ++i) u[i][i] = inverse[i][i] = 1;
  for (std::size_t step = 0; step < 2 * n; ++step) {
    // For n = 3 the six steps take (0,1), (1,2), (2,0), (0,2), (1,0), (2,1), each place off the
    // diagonal once. For n = 2 the last two steps fall on the diagonal and are skipped; for n = 1
    // all are, leaving the identity.
    const std::size_t r = step % n, c = (step + 1 + step / n) % n;
    if (r == c) continue;
    const int k = pick(rng);
    ExactGrid add(n, std::vector<mpq_class>(n, 0)), back = add;
    for (std::size_t i = 0; i < n; ++i) add[i][i] = back[i][i] = 1;
    add[r][c] = k;
    back[r][c] = -k;
    u = product(u, add);
    inverse = product(back, inverse);
  }
  return {u, inverse};
}

// det(t·I − A), constant first, by Faddeev–LeVerrier: M₁ = I, c_{n−k} =
// −tr(A·M_k)/k, M_{k+1} = A·M_k + c_{n−k}·I; a computation of its own,
// beside the engine's division-free one.
inline std::vector<mpq_class> faddeev_leverrier(const ExactGrid& a) {
  const std::size_t n = a.size();
  std::vector<mpq_class> c(n + 1, 0);
  c[n] = 1;
  ExactGrid m(n, std::vector<mpq_class>(n, 0));
  for (std::size_t i = 0; i < n; ++i) m[i][i] = 1;
  for (std::size_t k = 1; k <= n; ++k) {
    const ExactGrid am = product(a, m);
    mpq_class trace = 0;
    for (std::size_t i = 0; i < n; ++i) trace += am[i][i];
    c[n - k] = -trace / static_cast<long>(k);
    m = am;
    for (std::size_t i = 0; i < n; ++i) m[i][i] += c[n - k];
  }
  return c;
}

inline Grid identity_grid(std::size_t n) {
  Grid g(n, std::vector<std::complex<double>>(n, 0.0));
  for (std::size_t i = 0; i < n; ++i) g[i][i] = 1.0;
  return g;
}

}  // namespace quorvane::testing
