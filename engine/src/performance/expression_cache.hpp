#pragma once
// The size-bounded expression caches of the performance runtime. They share
// one eviction rule: the bound is tested before a store; with the map at
// its bound one entry goes first, also when the key is already present, and
// the victim is the first entry of the hash map's iteration order (an
// arbitrary one, not the oldest). Reads keep no bookkeeping, so both a
// store and a lookup take constant time.
#include <cstdint>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "core/expression.hpp"

namespace quorvane::inline performance {

template <class Key>
using ExpressionMap = std::unordered_map<Key, Expression>;

template <class Key>
void store_bounded(ExpressionMap<Key>& map, std::type_identity_t<Key> key, Expression value, std::uint64_t bound) {
  if (!map.empty() && map.size() >= bound) map.erase(map.begin());
  map.insert_or_assign(key, std::move(value));
}

template <class Key>
std::optional<Expression> find_copy(const ExpressionMap<Key>& map, std::type_identity_t<Key> key) {
  auto found = map.find(key);
  if (found == map.end()) return std::nullopt;
  return found->second;
}

// A bounded map behind a read-write lock of its own, shared between the
// threads that hold it. Each operation takes the lock once.
class SharedExpressionCache {
 public:
  void store(std::uint64_t key, Expression value, std::uint64_t bound) {
    std::unique_lock lock(mutex_);
    store_bounded(map_, key, std::move(value), bound);
  }
  std::optional<Expression> find(std::uint64_t key) const {
    std::shared_lock lock(mutex_);
    return find_copy(map_, key);
  }
  std::uint64_t size() const {
    std::shared_lock lock(mutex_);
    return map_.size();
  }
  void clear() {
    ExpressionMap<std::uint64_t> dropped;
    {
      std::unique_lock lock(mutex_);
      dropped.swap(map_);
    }
  }

 private:
  mutable std::shared_mutex mutex_;
  ExpressionMap<std::uint64_t> map_;
};

}  // namespace quorvane::performance
