#include "performance/persistent_cache.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "core/bounded_debug_text.hpp"
#include "core/long_integer_digits.hpp"
#include "core/debug_text_reader.hpp"
#include "core/nodes.hpp"
#include "performance/cache_directory.hpp"
#include "performance/cache_file_format.hpp"
#include "performance/shared_workers.hpp"
#include "core/tree_size.hpp"
#include "core/tree_walk.hpp"
#include "core/utf8.hpp"
#include "formatter/format_limits.hpp"

namespace quorvane::inline performance {

namespace detail {

// One entry with the bytes it takes in the file, counted with its access
// numbers at their widest so that hits never change it, and the expression
// its text stands for once known (stored, or read back by a first hit), so
// that later hits need not read the text again.
struct StoredEntry {
  PersistentCacheEntry entry;
  std::uint64_t file_bytes = 0;
  std::optional<Expression> expression;
};

// A cache's state; its automatic saves are the steps of its work on the
// saving thread.
struct PersistentCacheState : SharedWork {
  PersistentCacheConfig config;
  std::filesystem::path cache_file;
  std::shared_mutex entries_lock;
  std::unordered_map<std::uint64_t, StoredEntry> entries;
  std::uint64_t file_bytes = 0;  // over all entries, under entries_lock
  std::shared_mutex counter_lock;
  std::uint64_t operation_count = 0;
  // Saves of one cache run one at a time, so the file ends with the
  // latest snapshot.
  std::mutex save_lock;
  // An unreadable file that could not be renamed aside: no save replaces
  // it while it lies at the file's name. Set only while the cache is made.
  std::optional<FileIdentity> kept_file;

  void run_step() override;
  bool has_more() override { return false; }
};

}  // namespace detail

namespace {

using detail::PersistentCacheState;
using detail::StoredEntry;
using EntryMap = std::unordered_map<std::uint64_t, StoredEntry>;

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
    if (i + 8 <= text.size() && (word & 0x8080808080808080ull) == 0) {
      i += 8;
      continue;
    }
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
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

std::uint64_t age(std::uint64_t now, std::uint64_t then) { return now - then; }

// The entry with the bytes it takes in the file.
StoredEntry stored(std::uint64_t key, PersistentCacheEntry entry) {
  const std::uint64_t access_count = entry.access_count, last_access = entry.last_access;
  entry.access_count = entry.last_access = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t bytes = cache_entry_file_bytes(key, entry);
  entry.access_count = access_count;
  entry.last_access = last_access;
  return {std::move(entry), bytes, std::nullopt};
}

void insert(PersistentCacheState& state, std::uint64_t key, StoredEntry entry) {
  state.file_bytes += entry.file_bytes;
  auto [place, inserted] = state.entries.try_emplace(key, std::move(entry));
  if (inserted) return;
  state.file_bytes -= place->second.file_bytes;
  place->second = std::move(entry);
}

bool over_bounds(const PersistentCacheState& state) {
  return state.entries.size() > state.config.max_entries || state.file_bytes > state.config.max_bytes;
}

// Keeps the highest-scored entries: lower scores go first, ties in the
// map's order, until at most 0.8 × max_entries entries remain (when there
// were more than max_entries) and at most 0.8 × max_bytes bytes (when there
// were more than max_bytes).
void evict(PersistentCacheState& state) {
  const std::uint64_t max_entries = state.config.max_entries;
  const auto target = static_cast<std::uint64_t>(0.8 * static_cast<double>(max_entries));
  const std::uint64_t count_target = state.entries.size() > max_entries ? target : state.entries.size();
  const std::uint64_t max_bytes = state.config.max_bytes;
  const std::uint64_t byte_target = state.file_bytes > max_bytes ? max_bytes / 5 * 4 : state.file_bytes;
  const std::uint64_t now = unix_seconds_now();
  std::vector<std::pair<double, std::uint64_t>> scored;
  scored.reserve(state.entries.size());
  for (const auto& [key, stored] : state.entries) {
    const PersistentCacheEntry& entry = stored.entry;
    const double hours = static_cast<double>(age(now, entry.last_access)) / 3600.0;
    const double score = std::max(std::log(static_cast<double>(entry.access_count)), 1.0) * (1.0 / (1.0 + hours));
    scored.emplace_back(score, key);
  }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::uint64_t removed = 0;
  for (const auto& [score, key] : scored) {
    if (state.entries.size() <= count_target && state.file_bytes <= byte_target) break;
    auto found = state.entries.find(key);
    state.file_bytes -= found->second.file_bytes;
    state.entries.erase(found);
    ++removed;
  }
  notice("Cleaned up " + std::to_string(removed) + " old cache entries");
}

// The decimal digits of a number as its text writes them beyond 64 bits
// (numerator and denominator of a fraction together), at most a few more
// than the exact count; zero for anything else.
std::uint64_t long_number_digits(const Expression& x) {
  auto digits = [](const mpz_class& n) { return mpz_sizeinbase(n.get_mpz_t(), 10); };
  if (x.kind() != ExprKind::Number) return 0;
  if (x.number().is_big_integer()) return digits(x.number().big_integer_value());
  if (!x.number().is_rational()) return 0;
  const mpq_class& q = x.number().rational_value();
  return digits(q.get_num()) + digits(q.get_den());
}

// The digits of the longest number in e.
std::uint64_t longest_number_digits(const Expression& e) {
  std::uint64_t longest = 0;
  walk_distinct_nodes(e, [&](const Expression* x, std::vector<const Expression*>& stack) {
    if (x->is_compound()) x->node_for_equality()->children(stack);
    else longest = std::max(longest, long_number_digits(*x));
    return true;
  });
  return longest;
}

// The debug text the cache keeps for e, refused before it is written out
// when it would pass the writers' bounds, or hold a number too long to be
// written and read back in a few seconds.
std::string entry_text(const Expression& e) {
  const std::uint64_t longest = longest_number_digits(e);
  if (longest > PersistentCache::kMaxNumberDigits) {
    throw PersistentCacheEntryTooLarge("Persistent cache entry refused: the expression holds a number of more than " +
                                       std::to_string(PersistentCache::kMaxNumberDigits) + " digits");
  }
  // The reader takes at most kMaxLongIntegerDigits digits of long numbers
  // in one text, where a shared number is written at each occurrence. The
  // occurrences are counted only where the longest number times the nodes
  // (read from the root) could pass the bound.
  constexpr std::uint64_t kDigitCap = kMaxLongIntegerDigits + 1;
  if (longest * unshared_node_count(e, kDigitCap) > kMaxLongIntegerDigits &&
      unshared_total(e, kDigitCap, long_number_digits) > kMaxLongIntegerDigits) {
    throw PersistentCacheEntryTooLarge("Persistent cache entry refused: the expression's numbers have more than " +
                                       std::to_string(kMaxLongIntegerDigits) + " digits in all");
  }
  if (unshared_node_count(e, MAX_FORMAT_NODES + 1) > MAX_FORMAT_NODES) {
    throw PersistentCacheEntryTooLarge("Persistent cache entry refused: the expression has more than " +
                                       std::to_string(MAX_FORMAT_NODES) + " nodes");
  }
  auto text = debug_text_within(e, MAX_FORMAT_OUTPUT_BYTES);
  if (!text) {
    throw PersistentCacheEntryTooLarge("Persistent cache entry refused: the expression's text is longer than " +
                                       std::to_string(MAX_FORMAT_OUTPUT_BYTES) + " bytes");
  }
  return std::move(*text);
}

// Renames the unreadable cache file aside, unless another process moved or
// replaced it meanwhile; when that fails, no save of this cache replaces it.
void keep_unreadable_file(PersistentCacheState& state, const CacheDirectory& directory, const FileIdentity& file) {
  const KeptAside kept = directory.keep_aside(PersistentCache::kFileName, file);
  switch (kept.status) {
    case KeptAside::Status::Kept:
      warning("WARNING: Kept the unreadable persistent cache file as " + kept.text);
      return;
    case KeptAside::Status::Gone:
      warning("WARNING: The unreadable persistent cache file was moved or replaced by another process before it "
              "could be kept aside");
      return;
    case KeptAside::Status::Failed:
      state.kept_file = file;
      warning("WARNING: Failed to keep the unreadable persistent cache file aside: " + kept.text +
              "; the cache will not be saved over it");
      return;
  }
}

void save(PersistentCacheState& state) {
  std::lock_guard one_at_a_time(state.save_lock);
  auto reset_counter = [&] {
    std::unique_lock lock(state.counter_lock);
    state.operation_count = 0;
  };
  if (state.config.cache_dir.empty()) return reset_counter();
  const auto directory = CacheDirectory::open(state.config.cache_dir, true);
  if (!directory) {
    warning("WARNING: Failed to create cache directory: " + directory.error().text);
    return;
  }
  KeyedCacheEntries kept;
  {
    std::shared_lock lock(state.entries_lock);
    const std::uint64_t now = unix_seconds_now();
    for (const auto& [key, stored] : state.entries) {
      const PersistentCacheEntry& entry = stored.entry;
      if (entry.access_count >= state.config.min_access_count &&
          age(now, entry.created_at) < state.config.max_age_seconds) {
        kept.emplace_back(key, entry);
      }
    }
  }
  CacheFilePieces pieces(kept);
  if (auto failure = directory->replace_file(PersistentCache::kFileName, std::ref(pieces), kMaxCacheFileBytes,
                                             state.kept_file)) {
    warning("WARNING: Failed to write persistent cache: " + *failure);
  } else {
    notice("Saved " + std::to_string(kept.size()) + " entries to persistent cache");
  }
  reset_counter();
}

// The one thread that runs the automatic saves of every cache, one after
// the other. A save still due when the process exits is finished first.
SharedWorkers& saving_thread() {
  static SharedWorkers* const saver = [] {
    auto* workers = new SharedWorkers(1);
    std::atexit([] { saving_thread().wait_until_idle(std::chrono::seconds(10)); });
    return workers;
  }();
  return *saver;
}

}  // namespace

void detail::PersistentCacheState::run_step() { save(*this); }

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

PersistentCache::PersistentCache(PersistentCacheConfig config) : state_(std::make_shared<PersistentCacheState>()) {
  PersistentCacheState& state = *state_;
  state.config = std::move(config);
  if (state.config.cache_dir.empty()) {
    warning("WARNING: Failed to find a cache directory: no absolute home directory; the persistent cache stays in "
            "memory");
    return;
  }
  state.cache_file = state.config.cache_dir / kFileName;
  // Nothing is read from, nor removed from, a folder that fails its checks.
  const auto directory = CacheDirectory::open(state.config.cache_dir, false);
  if (!directory) {
    if (!directory.error().missing) warning("WARNING: Failed to read persistent cache file: " + directory.error().text);
    return;
  }
  directory->remove_stale_temporary_files();
  CacheFileRead file = directory->read_file(kFileName);
  if (file.status == CacheFileRead::Status::Missing) return;
  if (file.status == CacheFileRead::Status::Read && !is_utf8(file.text)) {
    file = {CacheFileRead::Status::Failed, "stream did not contain valid UTF-8", file.file};
  }
  if (file.status == CacheFileRead::Status::Failed) {
    warning("WARNING: Failed to read persistent cache file: " + file.text);
    if (file.file) keep_unreadable_file(state, *directory, *file.file);
    return;
  }
  // The file of the largest cache this system writes is always read.
  const std::uint64_t most_entries = std::max(state.config.max_entries, PersistentCacheConfig{}.max_entries);
  auto parsed = read_cache_file_text(file.text, cache_file_elements(most_entries));
  if (!parsed) {
    warning("WARNING: Failed to parse persistent cache: " + parsed.error());
    keep_unreadable_file(state, *directory, *file.file);
    return;
  }
  const std::uint64_t now = unix_seconds_now();
  std::uint64_t loaded = 0;
  for (auto& [key, entry] : std::move(parsed).value()) {
    if (age(now, entry.created_at) >= state.config.max_age_seconds) continue;
    insert(state, key, stored(key, std::move(entry)));
    ++loaded;
  }
  notice("Loaded " + std::to_string(loaded) + " persistent cache entries");
  if (over_bounds(state)) evict(state);
}

void PersistentCache::put(std::uint64_t key, const Expression& expression) {
  StoredEntry entry = stored(key, PersistentCacheEntry{key, entry_text(expression), 1, 0, 0});
  if (entry.file_bytes > state_->config.max_bytes) {
    throw PersistentCacheEntryTooLarge("Persistent cache entry refused: it would take more than " +
                                       std::to_string(state_->config.max_bytes) + " bytes of the cache file");
  }
  const std::uint64_t now = unix_seconds_now();
  entry.entry.last_access = entry.entry.created_at = now;
  entry.expression = expression;
  {
    std::unique_lock lock(state_->entries_lock);
    insert(*state_, key, std::move(entry));
    if (over_bounds(*state_)) evict(*state_);
  }
  increment_operations();
}

std::optional<Expression> PersistentCache::get(std::uint64_t key) {
  std::string text;
  {
    std::unique_lock lock(state_->entries_lock);
    auto found = state_->entries.find(key);
    if (found == state_->entries.end()) return std::nullopt;
    PersistentCacheEntry& entry = found->second.entry;
    entry.access_count += 1;
    entry.last_access = unix_seconds_now();
    if (std::optional<Expression> known = found->second.expression) {
      lock.unlock();
      increment_operations();
      return known;
    }
    text = entry.simplified_expression;
  }
  // Read back outside the lock: a deep entry must not hold up other callers.
  std::optional<Expression> expression = read_debug_text(text);
  if (!expression) return std::nullopt;
  {
    std::unique_lock lock(state_->entries_lock);
    auto found = state_->entries.find(key);
    // Kept unless the entry was replaced in the meantime.
    if (found != state_->entries.end() && !found->second.expression &&
        found->second.entry.simplified_expression == text) {
      found->second.expression = expression;
    }
  }
  increment_operations();
  return expression;
}

void PersistentCache::increment_operations() {
  bool due = false;
  {
    std::unique_lock lock(state_->counter_lock);
    state_->operation_count += 1;
    due = state_->operation_count >= state_->config.save_interval;
  }
  // Without a saving thread the caller saves.
  if (due && !saving_thread().schedule(state_)) save(*state_);
}

void PersistentCache::save_to_disk() { save(*state_); }

void PersistentCache::wait_for_saves() const {
  saving_thread().wait_until_idle(std::chrono::hours(1));
}

void PersistentCache::clear() {
  {
    std::unique_lock lock(state_->entries_lock);
    state_->entries.clear();
    state_->file_bytes = 0;
  }
  if (state_->cache_file.empty()) return;
  if (const auto directory = CacheDirectory::open(state_->config.cache_dir, false)) {
    directory->remove_file(kFileName, state_->kept_file);
  }
}

const PersistentCacheConfig& PersistentCache::config() const noexcept { return state_->config; }

const std::filesystem::path& PersistentCache::cache_file() const noexcept { return state_->cache_file; }

std::vector<PersistentCacheEntry> PersistentCache::entries() const {
  std::shared_lock lock(state_->entries_lock);
  std::vector<PersistentCacheEntry> out;
  out.reserve(state_->entries.size());
  for (const auto& [key, stored] : state_->entries) out.push_back(stored.entry);
  return out;
}

std::uint64_t PersistentCache::file_bytes() const {
  std::shared_lock lock(state_->entries_lock);
  return state_->file_bytes;
}

PersistentCache& global_persistent_cache() {
  static PersistentCache* const instance = new PersistentCache(PersistentCacheConfig::defaults());
  return *instance;
}

}  // namespace quorvane::performance
