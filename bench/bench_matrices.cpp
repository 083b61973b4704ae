// Linear algebra costs: the expanded determinant of a matrix of distinct
// symbols, the float kernels (LU, singular values, eigenvalues) on a
// 100 × 100 matrix, LU and QR of float matrices through the symbolic
// matrix (number arithmetic, factors written back as Float expressions)
// beside the LU of the dense numeric matrix at 10, 40 and 100 rows and the
// same work through the simplifier at 8 rows (LU) and 4 columns (QR), and
// the exact characteristic polynomial of a 10 × 10 integer matrix, the
// proven eigenvalues of n × n integer matrices for n = 5 … 40 (PARI beside
// them in bench/js/algebra_speed.js), and the exact determinant and
// inverse of a 40 × 40 matrix of 100-digit integers. Peers (GiNaC 224 ms for the 8 × 8 determinant, Giac
// 2.5 ms and FLINT 4.5 ms for the LU) stand in the README.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "matrices/decomposition/lu.hpp"
#include "matrices/decomposition/qr.hpp"
#include "matrices/decomposition/svd.hpp"
#include "matrices/eigenvalues/characteristic.hpp"
#include "matrices/eigenvalues/computation.hpp"
#include "matrices/numeric/numeric_matrix.hpp"

using namespace quorvane;

namespace {

Matrix symbol_matrix(int n) {
  std::vector<std::vector<Expression>> rows(n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) rows[i].push_back(Expression::symbol("a" + std::to_string(i * n + j)));
  return Matrix::dense(std::move(rows));
}

std::vector<double> random_data(int n, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> pick(-1.0, 1.0);
  std::vector<double> data(static_cast<std::size_t>(n) * n);
  for (double& x : data) x = pick(rng);
  return data;
}

Matrix float_matrix(int n) { return NumericMatrix::from_flat(n, n, random_data(n, 1)).value().to_matrix(); }

Matrix integer_matrix(int n) {
  std::mt19937 rng(2);
  std::vector<std::vector<Expression>> rows(n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) rows[i].push_back(Expression::integer(static_cast<std::int64_t>(rng() % 19) - 9));
  return Matrix::dense(std::move(rows));
}

void BM_SymbolicDeterminant(benchmark::State& state) {
  const Matrix m = symbol_matrix(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(m.determinant());
}
BENCHMARK(BM_SymbolicDeterminant)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_NumericLU(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const NumericMatrix m = NumericMatrix::from_flat(n, n, random_data(n, 1)).value();
  for (auto _ : state) benchmark::DoNotOptimize(m.lu_decomposition());
}
BENCHMARK(BM_NumericLU)->Arg(10)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_MatrixFloatLU(benchmark::State& state) {
  const Matrix m = float_matrix(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(lu_decomposition(m));
}
BENCHMARK(BM_MatrixFloatLU)->Arg(10)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_MatrixFloatQR(benchmark::State& state) {
  const Matrix m = float_matrix(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(qr_decomposition(m));
}
BENCHMARK(BM_MatrixFloatQR)->Arg(10)->Arg(40)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same work through the simplifier, on the sizes it can still do.
void BM_SimplifierFloatLU(benchmark::State& state) {
  const Matrix m = float_matrix(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(symbolic_lu_decomposition(m));
}
BENCHMARK(BM_SimplifierFloatLU)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_SimplifierFloatQR(benchmark::State& state) {
  const Matrix m = float_matrix(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(symbolic_qr_decomposition(m));
}
BENCHMARK(BM_SimplifierFloatQR)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_FloatSvd(benchmark::State& state) {
  const Matrix m = float_matrix(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(svd_decomposition(m));
}
BENCHMARK(BM_FloatSvd)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_FloatEigenvalues(benchmark::State& state) {
  const Matrix m = float_matrix(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(eigenvalues(m));
}
BENCHMARK(BM_FloatEigenvalues)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_IntegerCharacteristicPolynomial(benchmark::State& state) {
  const Matrix m = integer_matrix(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(characteristic_polynomial(m));
}
BENCHMARK(BM_IntegerCharacteristicPolynomial)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_IntegerEigenvalues(benchmark::State& state) {
  const Matrix m = integer_matrix(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(eigenvalues(m));
}
BENCHMARK(BM_IntegerEigenvalues)->DenseRange(5, 40, 5)->Unit(benchmark::kMillisecond);

// A 40 × 40 matrix of integers of 100 digits: the exact determinant and
// the inverse (exact, rounded to Floats), both multi-modular.
Matrix hundred_digit_matrix() {
  std::mt19937 rng(3);
  std::vector<std::vector<Expression>> rows(40);
  for (auto& row : rows)
    for (int j = 0; j < 40; ++j) {
      std::string digits(1, static_cast<char>('1' + rng() % 9));
      while (digits.size() < 100) digits += static_cast<char>('0' + rng() % 10);
      row.push_back(Expression::big_integer(mpz_class(rng() % 2 ? "-" + digits : digits)));
    }
  return Matrix::dense(std::move(rows));
}

void BM_HundredDigitDeterminant(benchmark::State& state) {
  const Matrix m = hundred_digit_matrix();
  for (auto _ : state) benchmark::DoNotOptimize(m.determinant());
}
BENCHMARK(BM_HundredDigitDeterminant)->Unit(benchmark::kMillisecond);

void BM_HundredDigitInverse(benchmark::State& state) {
  const Matrix m = hundred_digit_matrix();
  for (auto _ : state) benchmark::DoNotOptimize(m.inverse());
}
BENCHMARK(BM_HundredDigitInverse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
