#pragma once
// Simplified expressions kept under caller-chosen 64-bit keys and stored
// between runs in one JSON file, "quorvane_cache.json", in the user's cache
// folder. Expressions are kept as their debug text and read back exactly
// (core/debug_text_reader.hpp). The cache counts its operations and saves
// itself after every `save_interval` of them, and on request.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/expression.hpp"
#include "performance/cache_directory.hpp"

namespace quorvane::inline performance {

struct PersistentCacheConfig {
  // Empty when the user has no absolute home folder: the cache then stays
  // in memory.
  std::filesystem::path cache_dir;
  std::uint64_t max_entries = 50000;
  std::uint64_t max_age_seconds = 604800;  // seven days
  std::uint64_t min_access_count = 2;
  std::uint64_t save_interval = 100;
  // The bytes all entries together take in the cache file; the default is
  // the largest file a cache reads, so every cache fits in a file the next
  // process reads.
  std::uint64_t max_bytes = kMaxCacheFileBytes - 2;

  // The defaults, with the folder from the environment as it is now.
  static PersistentCacheConfig defaults();
  friend bool operator==(const PersistentCacheConfig&, const PersistentCacheConfig&) = default;
};

struct PersistentCacheEntry {
  std::uint64_t expression_hash = 0;  // the key it was stored under
  std::string simplified_expression;  // debug text
  std::uint64_t access_count = 0;
  std::uint64_t last_access = 0;  // seconds since the Unix epoch
  std::uint64_t created_at = 0;
  friend bool operator==(const PersistentCacheEntry&, const PersistentCacheEntry&) = default;
};

// A record a script can make and copy; nothing fills it.
struct PersistentCacheStatistics {
  std::string summary;
  std::uint64_t entries = 0;
  std::uint64_t hits = 0;
  std::uint64_t misses = 0;
  std::uint64_t saves = 0;
  std::uint64_t evictions = 0;
  friend bool operator==(const PersistentCacheStatistics&, const PersistentCacheStatistics&) = default;
};

namespace detail {
struct PersistentCacheState;
}

// The refusal of an expression whose text the cache will not hold.
class PersistentCacheEntryTooLarge : public std::length_error {
 public:
  using std::length_error::length_error;
};

class PersistentCache {
 public:
  static constexpr std::string_view kFileName = "quorvane_cache.json";
  // Decimal digits of the longest number an entry may hold (numerator and
  // denominator together): writing its text and reading it back each take
  // about a second.
  static constexpr std::size_t kMaxNumberDigits = 5'000'000;

  // Loads the entries of the cache file that are younger than
  // max_age_seconds; a missing file or folder gives an empty cache
  // silently, an unreadable file an empty cache and a warning, and an
  // unreadable regular file is renamed aside so that no save replaces it
  // (unless another process moved or replaced it meanwhile). Leftover
  // temporary files of saves that never finished are removed. A folder
  // that fails its checks (see CacheDirectory::open) is neither read nor
  // touched: the cache starts empty, with a warning.
  explicit PersistentCache(PersistentCacheConfig config);

  // Stores the expression's debug text under the key, evicting the
  // lowest-scored entries beyond max_entries or max_bytes; counts one
  // operation. Throws PersistentCacheEntryTooLarge, before the text is
  // written out, for a number of more than kMaxNumberDigits digits, a tree
  // of more than MAX_FORMAT_NODES nodes or a text longer than
  // MAX_FORMAT_OUTPUT_BYTES.
  void put(std::uint64_t key, const Expression& expression);
  // The stored expression; a hit counts one access and one operation.
  std::optional<Expression> get(std::uint64_t key);
  // Writes the entries seen at least min_access_count times and younger
  // than max_age_seconds; failures are reported on standard error. The
  // saves that every save_interval operations bring run on a saving
  // thread shared by all caches, never on the caller's.
  void save_to_disk();
  // Waits until the saves asked of the saving thread are done.
  void wait_for_saves() const;
  // Empties the cache and deletes its file, unless the folder fails its
  // checks or the file is an unreadable one kept in place.
  void clear();

  const PersistentCacheConfig& config() const noexcept;
  const std::filesystem::path& cache_file() const noexcept;
  // The entries as they are now, in no particular order.
  std::vector<PersistentCacheEntry> entries() const;
  // The bytes the entries take in the file.
  std::uint64_t file_bytes() const;

 private:
  void increment_operations();

  std::shared_ptr<detail::PersistentCacheState> state_;
};

// The process-wide cache, built from the default configuration on first
// use (which reads the file) and never freed.
PersistentCache& global_persistent_cache();

// Seconds since the Unix epoch; 0 before it.
std::uint64_t unix_seconds_now();

}  // namespace quorvane::performance
