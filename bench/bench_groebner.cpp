// Gröbner bases of cyclic-4 over [x, y, z, t] and katsura-4 over
// [u0, …, u4], in grevlex and lex, and of cyclic-5 over [x0, …, x4] and
// katsura-5 over [u0, …, u5] in grevlex, through the record JavaScript
// reaches. Peers on the same inputs (grevlex / lex): Giac gbasis 3.8 / 3.9
// ms on cyclic-4 and 27.7 / 53 ms on katsura-4; SymPy 1.14 (best method)
// 5.8 / 4.5 ms and 91 ms / 1.35 s, cyclic-5 and katsura-5 grevlex 1.4 s
// and 3.3 s. A system that ends at a bound of the computation reports the
// error.
#include <benchmark/benchmark.h>

#include "polynomials/groebner/groebner_basis.hpp"
#include "parser/parser.hpp"

using namespace quorvane;

namespace {

std::vector<Expression> parse_all(std::initializer_list<const char*> texts) {
  std::vector<Expression> out;
  for (auto t : texts) out.push_back(Parser{}.parse(t).value());
  return out;
}

std::vector<Symbol> symbols(std::initializer_list<const char*> names) {
  std::vector<Symbol> out;
  for (auto n : names) out.push_back(Symbol::scalar(n));
  return out;
}

const std::vector<Expression>& cyclic4() {
  static const auto gens = parse_all({"x + y + z + t", "x*y + y*z + z*t + t*x", "x*y*z + y*z*t + z*t*x + t*x*y",
                                      "x*y*z*t - 1"});
  return gens;
}

const std::vector<Expression>& katsura4() {
  static const auto gens = parse_all({
      "u0 + 2*u1 + 2*u2 + 2*u3 + 2*u4 - 1",
      "u0^2 + 2*u1^2 + 2*u2^2 + 2*u3^2 + 2*u4^2 - u0",
      "2*u0*u1 + 2*u1*u2 + 2*u2*u3 + 2*u3*u4 - u1",
      "u1^2 + 2*u0*u2 + 2*u1*u3 + 2*u2*u4 - u2",
      "2*u0*u3 + 2*u1*u2 + 2*u1*u4 - u3",
  });
  return gens;
}

const std::vector<Expression>& cyclic5() {
  static const auto gens = parse_all({
      "x0 + x1 + x2 + x3 + x4",
      "x0*x1 + x1*x2 + x2*x3 + x3*x4 + x4*x0",
      "x0*x1*x2 + x1*x2*x3 + x2*x3*x4 + x3*x4*x0 + x4*x0*x1",
      "x0*x1*x2*x3 + x1*x2*x3*x4 + x2*x3*x4*x0 + x3*x4*x0*x1 + x4*x0*x1*x2",
      "x0*x1*x2*x3*x4 - 1",
  });
  return gens;
}

const std::vector<Expression>& katsura5() {
  static const auto gens = parse_all({
      "u0 + 2*u1 + 2*u2 + 2*u3 + 2*u4 + 2*u5 - 1",
      "u0^2 + 2*u1^2 + 2*u2^2 + 2*u3^2 + 2*u4^2 + 2*u5^2 - u0",
      "2*u0*u1 + 2*u1*u2 + 2*u2*u3 + 2*u3*u4 + 2*u4*u5 - u1",
      "u1^2 + 2*u0*u2 + 2*u1*u3 + 2*u2*u4 + 2*u3*u5 - u2",
      "2*u0*u3 + 2*u1*u2 + 2*u1*u4 + 2*u2*u5 - u3",
      "u2^2 + 2*u0*u4 + 2*u1*u3 + 2*u1*u5 - u4",
  });
  return gens;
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

void BM_Cyclic4Grevlex(benchmark::State& s) { run(s, cyclic4(), symbols({"x", "y", "z", "t"}), MonomialOrder::Grevlex); }
void BM_Cyclic4Lex(benchmark::State& s) { run(s, cyclic4(), symbols({"x", "y", "z", "t"}), MonomialOrder::Lex); }
void BM_Katsura4Grevlex(benchmark::State& s) {
  run(s, katsura4(), symbols({"u0", "u1", "u2", "u3", "u4"}), MonomialOrder::Grevlex);
}
void BM_Katsura4Lex(benchmark::State& s) {
  run(s, katsura4(), symbols({"u0", "u1", "u2", "u3", "u4"}), MonomialOrder::Lex);
}
void BM_Cyclic5Grevlex(benchmark::State& s) {
  run(s, cyclic5(), symbols({"x0", "x1", "x2", "x3", "x4"}), MonomialOrder::Grevlex);
}
void BM_Katsura5Grevlex(benchmark::State& s) {
  run(s, katsura5(), symbols({"u0", "u1", "u2", "u3", "u4", "u5"}), MonomialOrder::Grevlex);
}
BENCHMARK(BM_Cyclic4Grevlex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cyclic4Lex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Katsura4Grevlex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Katsura4Lex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cyclic5Grevlex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Katsura5Grevlex)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
