#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/expression.hpp"

namespace quorvane::inline core {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
};

// Values bound to variable names; looked up by a symbol's name alone.
using VariableMap = std::unordered_map<std::string, Expression, NameHash, std::equal_to<>>;

}  // namespace quorvane::core
