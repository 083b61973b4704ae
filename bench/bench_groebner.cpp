// Gröbner bases of cyclic-4 over [x0, …, x3] and katsura-4 over
// [u0, …, u4], in grevlex and lex, and of cyclic-5 over [x0, …, x4] and
// katsura-5 over [u0, …, u5] in grevlex, through the record JavaScript
// reaches. Peers on the same inputs (grevlex / lex): Giac gbasis 3.8 / 3.9
// ms on cyclic-4 and 27.7 / 53 ms on katsura-4; SymPy 1.14 (best method)
// 5.8 / 4.5 ms and 91 ms / 1.35 s, cyclic-5 and katsura-5 grevlex 1.4 s
// and 3.3 s. A system that ends at a bound of the computation reports the
// error.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "polynomials/groebner/groebner_basis.hpp"
#include "parser/parser.hpp"

using namespace quorvane;

namespace {

// cyclic-n over x0 … x(n-1): for k = 1 … n-1 the sum over i of the
// products of k cyclically consecutive variables from xi on, and
// x0·…·x(n-1) - 1.
std::vector<Expression> cyclic(int n) {
  std::vector<Expression> gens;
  std::string all;
  for (int k = 1; k <= n; ++k) {
    std::string sum;
    for (int i = 0; i < (k < n ? n : 1); ++i) {
      std::string product;
      for (int j = 0; j < k; ++j) product += (j ? "*x" : "x") + std::to_string((i + j) % n);
      sum += (i ? " + " : "") + product;
    }
    gens.push_back(Parser{}.parse(k < n ? sum : sum + " - 1").value());
  }
  return gens;
}

// katsura-n over u0 … un: u0 + 2·Σ ui = 1 and, for m = 0 … n-1, the sum
// over l = -n … n of u|l|·u|m-l| = um.
std::vector<Expression> katsura(int n) {
  auto u = [](int k) { return "u" + std::to_string(std::abs(k)); };
  std::string linear = "u0";
  for (int l = 1; l <= n; ++l) linear += " + 2*" + u(l);
  std::vector<Expression> gens{Parser{}.parse(linear + " - 1").value()};
  for (int m = 0; m < n; ++m) {
    std::string sum;
    for (int l = -n; l <= n; ++l)
      if (std::abs(m - l) <= n) sum += (sum.empty() ? "" : " + ") + u(l) + "*" + u(m - l);
    gens.push_back(Parser{}.parse(sum + " - " + u(m)).value());
  }
  return gens;
}

std::vector<Symbol> named(const char* prefix, int count) {
  std::vector<Symbol> out;
  for (int i = 0; i < count; ++i) out.push_back(Symbol::scalar(prefix + std::to_string(i)));
  return out;
}

void run(benchmark::State& state, const std::vector<Expression>& gens, const std::vector<Symbol>& vars,
         MonomialOrder order) {
  for (auto _ : state) {
    GroebnerBasis record(gens, vars, order);
    if (auto done = record.compute(); !done) {
      state.SkipWithError(done.error().fmt_debug().c_str());
      break;
    }
    benchmark::DoNotOptimize(record.basis());
  }
}

void BM_Cyclic4Grevlex(benchmark::State& s) { run(s, cyclic(4), named("x", 4), MonomialOrder::Grevlex); }
void BM_Cyclic4Lex(benchmark::State& s) { run(s, cyclic(4), named("x", 4), MonomialOrder::Lex); }
void BM_Katsura4Grevlex(benchmark::State& s) { run(s, katsura(4), named("u", 5), MonomialOrder::Grevlex); }
void BM_Katsura4Lex(benchmark::State& s) { run(s, katsura(4), named("u", 5), MonomialOrder::Lex); }
void BM_Cyclic5Grevlex(benchmark::State& s) { run(s, cyclic(5), named("x", 5), MonomialOrder::Grevlex); }
void BM_Katsura5Grevlex(benchmark::State& s) { run(s, katsura(5), named("u", 6), MonomialOrder::Grevlex); }
BENCHMARK(BM_Cyclic4Grevlex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cyclic4Lex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Katsura4Grevlex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Katsura4Lex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cyclic5Grevlex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Katsura5Grevlex)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
