// Parsing costs: fixed corpora of short formulas in plain, LaTeX and Wolfram
// notation, and single long formulas of growing length (time should grow
// linearly with the length).
#include <benchmark/benchmark.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "parser/parser.hpp"
#include "peer_data.hpp"

using namespace quorvane;

namespace {

// A fixed corpus: each formula is a template with its "#" replaced by small
// numbers and its "@" by variable names, from a fixed seed.
std::vector<std::string> corpus(const std::vector<std::string>& templates, int count) {
  std::mt19937 rng(2024);
  const char* names[] = {"x", "y", "z", "a", "b", "t"};
  std::vector<std::string> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i) {
    std::string f;
    for (const char c : templates[i % templates.size()]) {
      if (c == '#') {
        f += std::to_string(1 + rng() % 99);
      } else if (c == '@') {
        f += names[rng() % 6];
      } else {
        f += c;
      }
    }
    out.push_back(std::move(f));
  }
  return out;
}

const std::vector<std::string>& plain_corpus() {
  static const auto* c = new std::vector<std::string>(corpus(
      {"#*@^2 + #*@ - #", "sin(@)/cos(@)", "(@ + #)*(@ - #)", "sqrt(@^2 + @^2)", "exp(-@^2/#)", "@! + #!",
       "log(@) - ln(@ + #)", "@ <= # -> @", "max(@, @, #)", "|@ - #| + {@, @}", "#.5*@ - @/(# + @)", "[#, #) + (@, @]"},
      10000));
  return *c;
}

const std::vector<std::string>& latex_corpus() {
  static const auto* c = new std::vector<std::string>(corpus(
      {"\\frac{@}{#} + \\sqrt{@}", "\\sin(@)^2 + \\cos(@)^2", "\\sqrt{@} \\cdot \\frac{#}{@}", "\\sum_{k=1}^{#} (k^2)",
       "\\alpha \\cdot @ + \\beta", "\\tan(@) \\div # \\times @", "\\nabla \\cdot \\vec{@}", "\\binom{#}{#}",
       "\\mathbf{A} \\cdot \\hat{H}", "\\ln(@) \\leq \\pi"},
      10000));
  return *c;
}

const std::vector<std::string>& wolfram_corpus() {
  static const auto* c = new std::vector<std::string>(corpus(
      {"Plus[Times[#, @], @]", "Sin[@] + Cos[@]", "D[@^#, @]", "Integrate[Exp[@], @]", "Subtract[@, #]",
       "Divide[@, #]", "BesselJ[#, @]", "Limit[Sin[@]/@, @ -> 0]", "Abs[@ - #] + \\[Alpha]", "Sqrt[@^2 + #]"},
      10000));
  return *c;
}

void parse_corpus(benchmark::State& state, const std::vector<std::string>& formulas) {
  const Parser parser;
  for (auto _ : state) {
    for (const std::string& f : formulas) {
      auto r = parser.parse(f);
      if (!r.ok()) {
        state.SkipWithError(("does not parse: " + f).c_str());
        return;
      }
      benchmark::DoNotOptimize(r);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(formulas.size()));
}

void BM_ParsePlainCorpus(benchmark::State& state) { parse_corpus(state, plain_corpus()); }
void BM_ParseLatexCorpus(benchmark::State& state) { parse_corpus(state, latex_corpus()); }
void BM_ParseWolframCorpus(benchmark::State& state) { parse_corpus(state, wolfram_corpus()); }
// The 10,000 formulas the peers are measured on, parsed, and parsed then
// simplified; skipped where the peer data is not found.
const std::vector<std::string>* shared_formulas() {
  static const std::vector<std::string>* lines = []() -> const std::vector<std::string>* {
    const auto path = bench::peer_data_file("formulas.txt");
    if (!path) return nullptr;
    std::ifstream in(*path);
    auto* out = new std::vector<std::string>();
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) out->push_back(line);
    return out;
  }();
  return lines;
}

void BM_ParseSharedFormulas(benchmark::State& state) {
  if (const auto* formulas = shared_formulas()) parse_corpus(state, *formulas);
  else state.SkipWithError("shared formulas not found");
}

void BM_ParseAndSimplifySharedFormulas(benchmark::State& state) {
  const auto* formulas = shared_formulas();
  if (!formulas) return state.SkipWithError("shared formulas not found");
  const Parser parser;
  for (auto _ : state)
    for (const std::string& f : *formulas) benchmark::DoNotOptimize(parser.parse(f).value().simplify());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(formulas->size()));
}

BENCHMARK(BM_ParseSharedFormulas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndSimplifySharedFormulas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParsePlainCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseLatexCorpus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseWolframCorpus)->Unit(benchmark::kMillisecond);

// One formula of about the given number of bytes: a long polynomial sum.
std::string long_formula(std::size_t bytes) {
  std::string f = "1";
  for (int i = 0; f.size() < bytes; ++i) f += " + " + std::to_string(i % 97 + 2) + "*x^" + std::to_string(i % 13 + 1) + "*y_" + std::to_string(i % 5);
  return f;
}

// Parses f once per iteration; false (and the benchmark skipped) when it
// does not parse.
bool parse_repeatedly(benchmark::State& state, const std::string& f) {
  const Parser parser;
  for (auto _ : state) {
    auto r = parser.parse(f);
    if (!r.ok()) {
      state.SkipWithError(r.error().display_text().c_str());
      return false;
    }
    benchmark::DoNotOptimize(r);
  }
  return true;
}

void BM_ParseLongFormula(benchmark::State& state) {
  const std::string f = long_formula(static_cast<std::size_t>(state.range(0)));
  if (!parse_repeatedly(state, f)) return;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.size()));
  state.SetComplexityN(static_cast<std::int64_t>(f.size()));
}
BENCHMARK(BM_ParseLongFormula)->RangeMultiplier(4)->Range(1 << 10, 100 << 10)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One formula chaining the given number of distinct operands with one
// operator: "v0 + v1 + ...", "v0*v1*...", and a polynomial
// "1*x^1 + 2*x^2 + ..." whose terms land all over the canonical order.
std::string chain_formula(std::int64_t count, const char* separator, bool monomials) {
  std::string f;
  for (std::int64_t i = 0; i < count; ++i) {
    if (i > 0) f += separator;
    if (monomials) f += std::to_string(i % 89 + 1) + "*x^" + std::to_string(i + 1);
    else f += "v" + std::to_string(i);
  }
  return f;
}

void parse_chain(benchmark::State& state, const char* separator, bool monomials) {
  const std::string f = chain_formula(state.range(0), separator, monomials);
  if (!parse_repeatedly(state, f)) return;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ParseSumChain(benchmark::State& state) { parse_chain(state, " + ", false); }
void BM_ParseDifferenceChain(benchmark::State& state) { parse_chain(state, " - ", false); }
void BM_ParseMonomialChain(benchmark::State& state) { parse_chain(state, " + ", true); }
void BM_ParseProductChain(benchmark::State& state) { parse_chain(state, "*", false); }
BENCHMARK(BM_ParseSumChain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDifferenceChain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseMonomialChain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseProductChain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A long first term followed by as many short ones, "yyy…y + x + x + …"
// or "111…1 + x + x + …", and the same terms with the long one last: all
// should grow linearly with the length, neither the order of the terms nor
// a long number in place of a long name making a difference.
void parse_long_term_sum(benchmark::State& state, bool long_first, char filler) {
  const auto n = static_cast<std::size_t>(state.range(0));
  std::string shorts;
  for (std::size_t i = 0; i < n; ++i) shorts += "+x";
  const std::string f = long_first ? std::string(n, filler) + shorts : shorts.substr(1) + "+" + std::string(n, filler);
  if (!parse_repeatedly(state, f)) return;
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(f.size()));
  state.SetComplexityN(static_cast<std::int64_t>(n));
}

void BM_ParseLongFirstTerm(benchmark::State& state) { parse_long_term_sum(state, true, 'y'); }
void BM_ParseLongLastTerm(benchmark::State& state) { parse_long_term_sum(state, false, 'y'); }
void BM_ParseLongFirstNumber(benchmark::State& state) { parse_long_term_sum(state, true, '1'); }
void BM_ParseLongLastNumber(benchmark::State& state) { parse_long_term_sum(state, false, '1'); }
BENCHMARK(BM_ParseLongFirstTerm)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ParseLongLastTerm)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ParseLongFirstNumber)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ParseLongLastNumber)->RangeMultiplier(4)->Range(1 << 12, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A sum of n distinct symbols, up to a million: linear in n.
void BM_ParseLongSum(benchmark::State& state) {
  const std::string f = chain_formula(state.range(0), " + ", false);
  if (!parse_repeatedly(state, f)) return;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseLongSum)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
