#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "functions/properties/function_properties.hpp"

namespace quorvane::inline functions {

// Hashes std::string and std::string_view alike, so maps keyed by text can
// be searched without building a string.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// Function records by exact, case-sensitive name.
using PropertiesMap = std::unordered_map<std::string, FunctionProperties, TextHash, std::equal_to<>>;

// Copies every entry of `from` into `into`; an entry whose name is already
// present replaces the earlier record (the later source wins).
inline void merge_properties(PropertiesMap& into, const PropertiesMap& from) {
  for (const auto& [name, record] : from) into.insert_or_assign(name, record);
}

}  // namespace quorvane::functions
