#pragma once
// The registry of per-function simplification strategies, keyed by the exact
// function name.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "simplify/strategies/strategy.hpp"

namespace quorvane::inline simplify {

class SimplificationRegistry {
 public:
  // A registry holding the 19 built-in strategies.
  static SimplificationRegistry new_registry();

  // Enters the strategy under the name; an earlier one of that name is
  // dropped.
  void register_strategy(std::string_view name, std::unique_ptr<SimplificationStrategy> strategy);
  // The strategy registered under the name (case-sensitive), if any.
  const SimplificationStrategy* find(std::string_view name) const;
  bool has_strategy(std::string_view name) const { return find(name) != nullptr; }
  // The registered names, each once, in the map's (unspecified) order.
  std::vector<std::string> list_functions() const;
  std::size_t strategy_count() const noexcept { return strategies_.size(); }

  // The name's strategy in this registry applied to the arguments when it
  // accepts them; otherwise the raw call.
  Expression simplify_with(std::string_view name, std::span<const Expression> args) const;

  // simplify_with on the process-wide registry.
  static Expression simplify_function(std::string_view name, std::span<const Expression> args);

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::unique_ptr<SimplificationStrategy>, NameHash, std::equal_to<>> strategies_;
};

// The process-wide registry, built on first use and never freed.
const SimplificationRegistry& simplification_registry();

}  // namespace quorvane::simplify
