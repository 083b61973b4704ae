// Polynomial gcd costs: the dense 64-bit kernel on p = A·G and q = B·G
// (A, B, G of degree 50, coefficients uniform in -9…9, fixed seed) and on
// the shared degree-100 pair, the same gcds from expressions, conversions
// included, and the modular kernel over big integers when G's coefficients
// pass 64 bits.
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>

#include "polynomials/polynomial_gcd.hpp"
#include "polynomials/modular_gcd.hpp"
#include "polynomials/poly_division.hpp"
#include "polynomials/primitive_gcd.hpp"
#include "parser/parser.hpp"
#include "peer_data.hpp"

using namespace quorvane;

namespace {

const Symbol x("x");

IntPoly random_poly(std::mt19937_64& rng, std::size_t degree) {
  std::uniform_int_distribution<std::int64_t> coeff(-9, 9);
  IntPoly p;
  p.coeffs.resize(degree + 1);
  for (auto& c : p.coeffs) c = coeff(rng);
  while (p.coeffs.back() == 0) p.coeffs.back() = coeff(rng);
  return p;
}

IntPoly multiply(const IntPoly& a, const IntPoly& b) {
  IntPoly out;
  out.coeffs.assign(a.coeffs.size() + b.coeffs.size() - 1, 0);
  for (std::size_t i = 0; i < a.coeffs.size(); ++i)
    for (std::size_t j = 0; j < b.coeffs.size(); ++j) out.coeffs[i + j] += a.coeffs[i] * b.coeffs[j];
  return out;
}

struct Pair {
  IntPoly p, q;
};

Pair products_of_degree_50() {
  std::mt19937_64 rng(2026);
  const IntPoly a = random_poly(rng, 50), b = random_poly(rng, 50), g = random_poly(rng, 50);
  return {multiply(a, g), multiply(b, g)};
}

// The two lines of bench-data/gcd.txt, or none when the file is not there.
std::optional<std::pair<Expression, Expression>> shared_pair() {
  const auto path = bench::peer_data_file("gcd.txt");
  if (!path) return std::nullopt;
  std::ifstream in(*path);
  std::string a, b;
  if (in && std::getline(in, a) && std::getline(in, b)) {
    auto pa = Parser{}.parse(a), pb = Parser{}.parse(b);
    if (pa.ok() && pb.ok()) return std::pair{pa.value(), pb.value()};
  }
  return std::nullopt;
}

void BM_DenseGcdDegree50Products(benchmark::State& state) {
  const Pair pair = products_of_degree_50();
  for (auto _ : state) benchmark::DoNotOptimize(poly_gcd(pair.p, pair.q));
}
BENCHMARK(BM_DenseGcdDegree50Products)->Unit(benchmark::kMicrosecond);

// The primitive remainder sequence the modular kernel replaced.
void BM_RemainderSequenceDegree50Products(benchmark::State& state) {
  const Pair pair = products_of_degree_50();
  for (auto _ : state) benchmark::DoNotOptimize(primitive_gcd(pair.p, pair.q));
}
BENCHMARK(BM_RemainderSequenceDegree50Products)->Unit(benchmark::kMicrosecond);

void BM_ExpressionGcdDegree50Products(benchmark::State& state) {
  const Pair pair = products_of_degree_50();
  const Expression p = pair.p.to_expression(x), q = pair.q.to_expression(x);
  for (auto _ : state) benchmark::DoNotOptimize(polynomial_gcd(p, q));
}
BENCHMARK(BM_ExpressionGcdDegree50Products)->Unit(benchmark::kMicrosecond);

void BM_SharedGcdDegree100(benchmark::State& state) {
  auto pair = shared_pair();
  if (!pair) {
    state.SkipWithError("bench-data/gcd.txt not found");
    return;
  }
  const Expression p = pair->first.simplify(), q = pair->second.simplify();
  const IntPoly pp = *IntPoly::try_from_expression(p, x), pq = *IntPoly::try_from_expression(q, x);
  for (auto _ : state) benchmark::DoNotOptimize(poly_gcd(pp, pq));
}
BENCHMARK(BM_SharedGcdDegree100)->Unit(benchmark::kMicrosecond);

// A·G and B·G with A, B of this degree and coefficients in -9…9, and G of
// the same degree with coefficients of the given bits.
void BM_BigCoefficientGcd(benchmark::State& state) {
  const auto degree = static_cast<std::size_t>(state.range(0));
  const auto bits = static_cast<unsigned long>(state.range(1));
  std::mt19937_64 rng(2026);
  gmp_randclass random(gmp_randinit_mt);
  random.seed(2026);
  auto small = [&] {
    const IntPoly p = random_poly(rng, degree);
    return std::vector<mpz_class>(p.coeffs.begin(), p.coeffs.end());
  };
  std::vector<mpz_class> g(degree + 1);
  for (auto& c : g) c = random.get_z_bits(bits) - (mpz_class(1) << (bits - 1));
  auto times_g = [&](const std::vector<mpz_class>& a) {
    std::vector<mpz_class> out(a.size() + g.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t j = 0; j < g.size(); ++j) out[i + j] += a[i] * g[j];
    return out;
  };
  const auto p = times_g(small()), q = times_g(small());
  for (auto _ : state) benchmark::DoNotOptimize(modular_gcd(p, q));
}
BENCHMARK(BM_BigCoefficientGcd)->Args({50, 100})->Args({50, 300})->Args({200, 1000})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
