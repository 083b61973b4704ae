// The persistent cache file: writing and reading 50,000 entries holding
// 10,000 simplified formulas, and reading the 10,000 stored texts back into
// expressions.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/debug_text_reader.hpp"
#include "performance/cache_file_format.hpp"
#include "performance/persistent_cache.hpp"
#include "parser/parser.hpp"

namespace {

using namespace quorvane;

// The formulas of the JavaScript comparisons: three terms of polynomials,
// products and trigonometric squares, from the same generator.
std::vector<std::string> formulas(int count) {
  // The state stays below 2^31, so the product stays below 2^62 and cannot overflow 64 bits. The
  // seed restarts on every call, which makes the formulas the same each time.
  std::uint64_t seed = 12345;
  auto next = [&](std::uint64_t n) {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % n;
  };
  const char* vars[] = {"x", "y", "z"};
  auto term = [&]() -> std::string {
    // The coefficient is drawn even for the sin and cos case, which does not use it. Adding,
    // dropping or reordering a draw changes every formula after it.
    const std::string c = std::to_string(1 + next(9));
    const std::string v = vars[next(3)];
    switch (next(4)) {
      case 0: return c + "*" + v + "^" + std::to_string(1 + next(4));
      case 1: return c + "*" + v + "*" + vars[next(3)];
      case 2: return "sin(" + v + ")^2 + cos(" + v + ")^2";
      default: return "(" + v + " + " + c + ")^2";
    }
  };
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    // Declarators are evaluated left to right, so the draws have a fixed order. Calling term()
    // three times inside one + expression would leave that order to the compiler.
    std::string a = term(), b = term(), c = term();
    out.push_back(a + " + " + b + " - " + c);
  }
  return out;
}

const std::vector<std::string>& stored_texts() {
  // Built once, on the first call, so callers fetch the texts before their timed loop to keep
  // parsing and simplifying out of the measurement.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    for (const std::string& f : formulas(10000)) out.push_back(Parser{}.parse(f).value().simplify().fmt_debug());
    return out;
  }();
  return texts;
}

KeyedCacheEntries cache_entries() {
  KeyedCacheEntries entries;
  const auto& texts = stored_texts();
  // Five keys share each text: keys 0, 10000, 20000, 30000 and 40000 all hold text 0.
  for (std::uint64_t key = 0; key < 50000; ++key)
    entries.emplace_back(key, PersistentCacheEntry{key, texts[key % texts.size()], 2, 1765000000, 1765000000});
  return entries;
}

void BM_WriteCacheFile(benchmark::State& state) {
  const auto entries = cache_entries();
  for (auto _ : state) benchmark::DoNotOptimize(write_cache_file(entries));
}
BENCHMARK(BM_WriteCacheFile)->Unit(benchmark::kMillisecond);

void BM_ReadCacheFile(benchmark::State& state) {
  const std::string text = write_cache_file(cache_entries());
  // The 50000 matches the number of entries cache_entries() builds; change the two together.
  for (auto _ : state) benchmark::DoNotOptimize(read_cache_file_text(text, cache_file_elements(50000)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadCacheFile)->Unit(benchmark::kMillisecond);

// Loading a cache: reading the file, checking it and keeping its entries.
void BM_LoadCache(benchmark::State& state) {
  // mkdtemp overwrites the X's in place, so this must be a writable array and not a string
  // literal.
  char pattern[] = "/tmp/quorvane-bench-cache-XXXXXX";
  const std::filesystem::path folder = std::filesystem::path(mkdtemp(pattern)) / "quorvane";
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  auto entries = cache_entries();
  const std::uint64_t now = unix_seconds_now();
  for (auto& [key, entry] : entries) entry.created_at = entry.last_access = now;
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the first load.
  std::ofstream(folder / PersistentCache::kFileName, std::ios::binary) << write_cache_file(entries);
  PersistentCacheConfig config;
  config.cache_dir = folder;
  // Each load prints its notice; those lines go to /dev/null.
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  for (auto _ : state) benchmark::DoNotOptimize(PersistentCache(config));
  // Flushed while descriptor 1 still points at /dev/null; otherwise buffered notices would come
  // out on the restored output.
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(null);
  close(saved);
  // The parent is the directory mkdtemp made, so nothing stays behind in /tmp.
  std::filesystem::remove_all(folder.parent_path());
}
BENCHMARK(BM_LoadCache)->Unit(benchmark::kMillisecond);

void BM_ReadBackTenThousandFormulas(benchmark::State& state) {
  const auto& texts = stored_texts();
  for (auto _ : state)
    for (const std::string& text : texts) benchmark::DoNotOptimize(read_debug_text(text));
}
BENCHMARK(BM_ReadBackTenThousandFormulas)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
