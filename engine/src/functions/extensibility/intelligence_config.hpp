#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

namespace quorvane::inline functions {

// Settings of the function intelligence; nothing reads them yet.
struct IntelligenceConfig {
  std::unordered_map<std::string, std::string> settings;
  std::uint64_t cache_capacity = 1024;
  std::uint8_t precision_level = 2;
  std::uint8_t verbosity = 0;
  bool caching_enabled = true;
};

}  // namespace quorvane::functions
