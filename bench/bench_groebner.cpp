// Gröbner bases of cyclic-4 over [x0, …, x3] and katsura-4 over
// [u0, …, u4], in grevlex and lex, and of cyclic-5 over [x0, …, x4] and
// katsura-5 over [u0, …, u5] in grevlex, through the record JavaScript
// reaches (the systems of engine/tests/shared/standard_systems.hpp). The
// peers run the same systems in the same run in bench/js/groebner.js. A
// system that ends at a bound of the computation reports the error.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "polynomials/groebner/groebner_basis.hpp"
#include "parser/parser.hpp"
#include "../engine/tests/shared/standard_systems.hpp"

using namespace quorvane;

namespace {

std::vector<Expression> parsed(const std::vector<std::string>& texts) {
  std::vector<Expression> out;
  for (const auto& t : texts) out.push_back(Parser{}.parse(t).value());
  return out;
}
std::vector<Expression> cyclic(int n) { return parsed(test_support::cyclic_texts(n)); }
std::vector<Expression> katsura(int n) { return parsed(test_support::katsura_texts(n)); }

std::vector<Symbol> named(const char* prefix, int count) {
  std::vector<Symbol> out;
  for (int i = 0; i < count; ++i) {
    std::string name = prefix;
    name += std::to_string(i);
    out.push_back(Symbol::scalar(name));
  }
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
