/*
 * Remembers the degree of an expression in a symbol, so that a repeated question costs a hash
 * lookup. The free functions go to one cache per thread, so the map needs no lock and the caches
 * share just the atomic stamp counter. A hit renews the entry's stamp; a miss computes the degree
 * first and then makes room, so that the least recently used expressions go first.
 */
#include "polynomials/degree_cache.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvane::inline polynomials {

std::atomic<std::uint64_t> GLOBAL_ACCESS_COUNTER{0};

namespace {

std::uint64_t next_stamp() { return GLOBAL_ACCESS_COUNTER.fetch_add(1) + 1; }

struct CacheEntry {
  std::unordered_map<Symbol, std::int64_t, SymbolHash> degrees;
  std::uint64_t stamp = 0;
};

class PolynomialCache {
 public:
  OptionalDegree degree(const Expression& e, const Symbol& x) {
    if (auto found = entries_.find(e); found != entries_.end()) {
      found->second.stamp = next_stamp();
      if (auto d = found->second.degrees.find(x); d != found->second.degrees.end()) return d->second;
    }
    const OptionalDegree d = compute_degree_impl(e, x);
    if (!d) return d;
    // A full cache drops from 1024 entries to 768, so 256 new expressions fit before the next scan
    // and partial sort.
    if (entries_.size() >= kPolynomialCacheCapacity) evict_oldest_quarter();
    auto [entry, inserted] = entries_.try_emplace(e);
    if (inserted) entry->second.stamp = next_stamp();
    entry->second.degrees[x] = *d;
    return d;
  }

  std::size_t size() const { return entries_.size(); }

 private:
  void evict_oldest_quarter() {
    std::vector<std::pair<std::uint64_t, const Expression*>> by_stamp;
    by_stamp.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) by_stamp.emplace_back(entry.stamp, &key);
    const std::size_t quarter = kPolynomialCacheCapacity / 4;
    std::partial_sort(by_stamp.begin(), by_stamp.begin() + quarter, by_stamp.end());
    // Copies the keys, because each pointer leads into the map node that erase destroys.
    std::vector<Expression> victims;
    for (std::size_t i = 0; i < quarter; ++i) victims.push_back(*by_stamp[i].second);
    for (const Expression& v : victims) entries_.erase(v);
  }

  std::unordered_map<Expression, CacheEntry, ExpressionHash> entries_;
};

PolynomialCache& thread_cache() {
  thread_local PolynomialCache cache;
  return cache;
}

}  // namespace

OptionalDegree degree(const Expression& e, const Symbol& x) { return thread_cache().degree(e, x); }

std::size_t polynomial_cache_size() { return thread_cache().size(); }

}  // namespace quorvane::polynomials
