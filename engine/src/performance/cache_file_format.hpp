#pragma once
// The cache file: one JSON object whose members are the entries, each under
// its key written as a decimal string, with the five entry fields in order,
// pretty-printed with two-space indentation and no final line break ("{}"
// when empty).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "performance/persistent_cache.hpp"
#include "core/result.hpp"

namespace quorvane::inline performance {

using CacheEntryMap = std::unordered_map<std::uint64_t, PersistentCacheEntry>;

// Entries with the keys they are written under.
using KeyedCacheEntries = std::vector<std::pair<std::uint64_t, PersistentCacheEntry>>;

// The file text of the entries, handed out one entry at a time: each call
// appends the next piece and gives false after the last one.
class CacheFilePieces {
 public:
  explicit CacheFilePieces(const KeyedCacheEntries& entries) : entries_(entries) {}
  bool operator()(std::string& out);

 private:
  const KeyedCacheEntries& entries_;
  std::size_t next_ = 0;
};

// The whole file text at once.
std::string write_cache_file(const KeyedCacheEntries& entries);

// The bytes one entry adds to the file, its separator included; the file
// is two bytes longer than the sum over its entries.
std::uint64_t cache_entry_file_bytes(std::uint64_t key, const PersistentCacheEntry& entry);

// JSON elements (outer members and entry fields) of a file of `entries`
// entries as this system writes it.
constexpr std::size_t cache_file_elements(std::uint64_t entries) { return 6 * entries; }

// Reads the file strictly: keys are quoted unsigned decimal integers, each
// entry has the five fields exactly once (other members are skipped) with
// the numbers as unsigned 64-bit integers; a repeated key keeps its last
// entry. A text of more than `max_elements` JSON elements is refused. The
// error text of the JSON reader on failure.
Result<CacheEntryMap, std::string> read_cache_file_text(std::string_view text, std::size_t max_elements);

}  // namespace quorvane::performance
