/*
 * Keeps expressions as debug text under 64-bit keys in memory and saves the sufficiently used ones
 * to a file. The constructor loads entries that are young enough; put and get work on the map and
 * count operations, and the call that brings the count to save_interval writes the file on its own
 * thread. Entries and counter have separate locks, never held together nor during work on the
 * cache file. File trouble gives a warning and leaves the cache working in memory.
 */
#include "core/performance/persistent_cache.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "core/debug_text_reader.hpp"
#include "core/performance/cache_directory.hpp"
#include "core/performance/cache_file_format.hpp"
#include "core/utf8.hpp"

namespace quorvane {

namespace detail {

struct PersistentCacheState {
  std::shared_mutex entries_lock;
  CacheEntryMap entries;
  std::shared_mutex counter_lock;
  std::uint64_t operation_count = 0;
};

}  // namespace detail

namespace {

void notice(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void warning(const std::string& line) {
  std::fputs((line + "\n").c_str(), stderr);
  std::fflush(stderr);
}

// ASCII runs are skipped eight bytes at a time; only the rest is decoded.
bool is_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::uint64_t word = 0;
    if (i + 8 <= text.size()) std::memcpy(&word, text.data() + i, 8);
    // Each mask byte is the top bit of one text byte, so zero means eight ASCII bytes. A tail
    // shorter than eight is checked byte by byte.
    if (i + 8 <= text.size() && (word & 0x8080808080808080ull) == 0) {
      i += 8;
      continue;
    }
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    // An ASCII byte is never part of a multi-byte sequence, so each non-ASCII run can be checked
    // alone. A negative code point marks it as invalid.
    const std::size_t start = i;
    while (i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80) ++i;
    bool valid = true;
    for_each_code_point(text.substr(start, i - start), [&](std::int32_t c, std::size_t, std::size_t) {
      valid = valid && c >= 0;
    });
    if (!valid) return false;
  }
  return true;
}

// Unsigned: a time later than now wraps to a huge age, so such an entry counts as very old.
std::uint64_t age(std::uint64_t now, std::uint64_t then) { return now - then; }

// Keeps the highest-scored entries: target = 0.8 × max_entries, lower
// scores go first, ties in the map's order.
void evict(CacheEntryMap& entries, std::uint64_t max_entries) {
  const auto target = static_cast<std::uint64_t>(0.8 * static_cast<double>(max_entries));
  const std::uint64_t now = unix_seconds_now();
  std::vector<std::pair<double, std::uint64_t>> scored;
  scored.reserve(entries.size());
  for (const auto& [key, entry] : entries) {
    const double hours = static_cast<double>(age(now, entry.last_access)) / 3600.0;
    // Counts of 0 to 2 score like one use, as their logarithm is below 1. Twenty uses, the last
    // two hours ago, give about 3.0 / 3 = 1.0, level with a single use just now.
    const double score = std::max(std::log(static_cast<double>(entry.access_count)), 1.0) * (1.0 / (1.0 + hours));
    scored.emplace_back(score, key);
  }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // With max_entries 1000 and 1001 entries the target is 800, so 201 go. The min keeps the
  // subtraction from wrapping.
  const std::uint64_t removed = entries.size() - std::min<std::uint64_t>(target, entries.size());
  for (std::uint64_t i = 0; i < removed; ++i) entries.erase(scored[i].second);
  notice("Cleaned up " + std::to_string(removed) + " old cache entries");
}

}  // namespace

std::uint64_t unix_seconds_now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  return seconds > 0 ? static_cast<std::uint64_t>(seconds) : 0;
}

PersistentCacheConfig PersistentCacheConfig::defaults() {
  PersistentCacheConfig config;
  config.cache_dir = default_cache_directory();
  return config;
}

// A missing file is normal and passes silently; an unreadable or malformed one gives a warning and
// an empty cache.
PersistentCache::PersistentCache(PersistentCacheConfig config)
    : config_(std::move(config)), state_(std::make_shared<detail::PersistentCacheState>()) {
  if (config_.cache_dir.empty()) {
    warning("WARNING: Failed to find a cache directory: no absolute home directory; the persistent cache stays in "
            "memory");
    return;
  }
  cache_file_ = config_.cache_dir / kFileName;
  CacheFileRead file = read_cache_file(cache_file_);
  if (file.status == CacheFileRead::Status::Missing) return;
  if (file.status == CacheFileRead::Status::Read && !is_utf8(file.text)) {
    file = {CacheFileRead::Status::Failed, "stream did not contain valid UTF-8"};
  }
  if (file.status == CacheFileRead::Status::Failed) {
    warning("WARNING: Failed to read persistent cache file: " + file.text);
    return;
  }
  auto parsed = read_cache_file_text(file.text);
  if (!parsed) {
    warning("WARNING: Failed to parse persistent cache: " + parsed.error());
    return;
  }
  const std::uint64_t now = unix_seconds_now();
  CacheEntryMap kept;
  // Age counts from creation, so reading an entry does not prolong its life. max_entries is not
  // applied here; the next put does that.
  for (auto& [key, entry] : std::move(parsed).value())
    if (age(now, entry.created_at) < config_.max_age_seconds) kept.emplace(key, std::move(entry));
  notice("Loaded " + std::to_string(kept.size()) + " persistent cache entries");
  state_->entries = std::move(kept);
}

// Putting an existing key replaces the entry and starts its access count and times afresh.
void PersistentCache::put(std::uint64_t key, const Expression& expression) {
  std::string text = expression.fmt_debug();
  const std::uint64_t now = unix_seconds_now();
  {
    std::unique_lock lock(state_->entries_lock);
    state_->entries.insert_or_assign(key, PersistentCacheEntry{key, std::move(text), 1, now, now});
    if (state_->entries.size() > config_.max_entries) evict(state_->entries, config_.max_entries);
  }
  // Must follow the release of entries_lock: a save that falls due takes that lock again, and it
  // is not recursive.
  increment_operations();
}

// Needs the exclusive lock because a hit updates the entry. A miss, or text that cannot be read
// back, is not counted as an operation.
std::optional<Expression> PersistentCache::get(std::uint64_t key) {
  std::string text;
  {
    std::unique_lock lock(state_->entries_lock);
    auto found = state_->entries.find(key);
    if (found == state_->entries.end()) return std::nullopt;
    found->second.access_count += 1;
    found->second.last_access = unix_seconds_now();
    text = found->second.simplified_expression;
  }
  // Read back outside the lock: a deep entry must not hold up other callers.
  std::optional<Expression> expression = read_debug_text(text);
  if (!expression) return std::nullopt;
  increment_operations();
  return expression;
}

// The count is reset by save_to_disk, not here, so operations arriving during a save may find
// another one due.
void PersistentCache::increment_operations() {
  bool due = false;
  {
    std::unique_lock lock(state_->counter_lock);
    state_->operation_count += 1;
    due = state_->operation_count >= config_.save_interval;
  }
  if (due) save_to_disk();
}

void PersistentCache::save_to_disk() {
  auto reset_counter = [&] {
    std::unique_lock lock(state_->counter_lock);
    state_->operation_count = 0;
  };
  if (config_.cache_dir.empty()) return reset_counter();
  // Returning without the reset keeps the count, so once a save is due the next operation tries
  // again. A failed write further down does reset it.
  if (auto failure = prepare_cache_directory(config_.cache_dir)) {
    warning("WARNING: Failed to create cache directory: " + *failure);
    return;
  }
  // Entries are copied under the shared lock, so writers wait only for the copying and not for the
  // disk.
  KeyedCacheEntries kept;
  {
    std::shared_lock lock(state_->entries_lock);
    const std::uint64_t now = unix_seconds_now();
    for (const auto& [key, entry] : state_->entries) {
      // Entries left out of the file stay in memory and can qualify for a later save.
      if (entry.access_count >= config_.min_access_count && age(now, entry.created_at) < config_.max_age_seconds) {
        kept.emplace_back(key, entry);
      }
    }
  }
  const std::string text = write_cache_file(kept);
  // read_cache_file would refuse a larger file at the next start, so the previous one is left in
  // place.
  if (text.size() > kMaxCacheFileBytes) {
    warning("WARNING: Failed to write persistent cache: the file would be larger than " +
            std::to_string(kMaxCacheFileBytes) + " bytes");
  } else if (auto failure = replace_file_atomically(config_.cache_dir, cache_file_, text)) {
    warning("WARNING: Failed to write persistent cache: " + *failure);
  } else {
    notice("Saved " + std::to_string(kept.size()) + " entries to persistent cache");
  }
  reset_counter();
}

void PersistentCache::clear() {
  {
    std::unique_lock lock(state_->entries_lock);
    state_->entries.clear();
  }
  if (!cache_file_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(cache_file_, ignored);
  }
}

std::vector<PersistentCacheEntry> PersistentCache::entries() const {
  std::shared_lock lock(state_->entries_lock);
  std::vector<PersistentCacheEntry> out;
  out.reserve(state_->entries.size());
  for (const auto& [key, entry] : state_->entries) out.push_back(entry);
  return out;
}

// Never deleted, so it stays usable while other statics are destroyed.
PersistentCache& global_persistent_cache() {
  static PersistentCache* const instance = new PersistentCache(PersistentCacheConfig::defaults());
  return *instance;
}

}  // namespace quorvane
