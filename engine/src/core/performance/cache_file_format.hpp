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

#include "core/performance/persistent_cache.hpp"
#include "core/result.hpp"

namespace quorvane {

using CacheEntryMap = std::unordered_map<std::uint64_t, PersistentCacheEntry>;

// Entries with the keys they are written under.
using KeyedCacheEntries = std::vector<std::pair<std::uint64_t, PersistentCacheEntry>>;

std::string write_cache_file(const KeyedCacheEntries& entries);

// Reads the file strictly: keys are quoted unsigned decimal integers, each
// entry has the five fields exactly once (other members are skipped) with
// the numbers as unsigned 64-bit integers; a repeated key keeps its last
// entry. The error text of the JSON reader on failure.
Result<CacheEntryMap, std::string> read_cache_file_text(std::string_view text);

}  // namespace quorvane
