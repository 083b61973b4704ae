// The gcd in several variables of p = A·G and q = B·G, expanded (447 and
// 419 terms), with G = (x+y+z+1)^6 + xyz - 3, A = (x-y+2z+3)^6 + 1 and
// B = (2x+y-z-1)^6 - 2: the modular kernel on sparse polynomials, and the
// general gcd of the two expressions with the conversions included.
#include <benchmark/benchmark.h>

#include "core/gcd.hpp"
#include "polynomials/sparse_polynomial/conversion.hpp"
#include "polynomials/sparse_polynomial/multivariate_gcd.hpp"
#include "parser/parser.hpp"
#include "simplify/expand/expand.hpp"

using namespace quorvane;

namespace {

Expression expanded(const char* text) {
  auto parsed = Parser{}.parse(text);
  return expand(parsed.value().simplify());
}

struct Operands {
  Expression p, q;
};

const Operands& operands() {
  static const Operands o{expanded("((x-y+2*z+3)^6 + 1) * ((x+y+z+1)^6 + x*y*z - 3)"),
                          expanded("((2*x+y-z-1)^6 - 2) * ((x+y+z+1)^6 + x*y*z - 3)")};
  return o;
}

void BM_MultivariateGcdKernel(benchmark::State& state) {
  const Operands& o = operands();
  const FlatPolynomialPair pair = *read_flat_pair(o.p, o.q);
  state.counters["terms_p"] = static_cast<double>(pair.a.size());
  state.counters["terms_q"] = static_cast<double>(pair.b.size());
  for (auto _ : state) benchmark::DoNotOptimize(multivariate_gcd(pair.a, pair.b));
}
BENCHMARK(BM_MultivariateGcdKernel)->Unit(benchmark::kMicrosecond);

void BM_MultivariateGcdExpressions(benchmark::State& state) {
  const Operands& o = operands();
  for (auto _ : state) benchmark::DoNotOptimize(quorvane::gcd(o.p, o.q));
}
BENCHMARK(BM_MultivariateGcdExpressions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
