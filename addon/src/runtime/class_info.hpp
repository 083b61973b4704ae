#pragma once
// The identity of one wrapper type: its JavaScript class, its own name and
// the module it lives in, and the type tag that marks its instances.
#include <node_api.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane_node {

struct ClassInfo {
  std::string_view js_name;       // "Expression"
  std::string_view wrapper_name;  // "JsExpression"
  std::string_view module;        // "expression"
  napi_type_tag tag;

  // "quorvane_node::generated::expression::JsExpression"
  std::string path() const {
    return "quorvane_node::generated::" + std::string(module) + "::" + std::string(wrapper_name);
  }
};

namespace detail {
constexpr std::uint64_t fnv1a(std::string_view text, std::uint64_t seed) {
  std::uint64_t h = seed;
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}
}  // namespace detail

constexpr ClassInfo class_info(std::string_view js_name, std::string_view wrapper_name, std::string_view module) {
  const std::uint64_t lower = detail::fnv1a(wrapper_name, 0xcbf29ce484222325ULL) ^ detail::fnv1a(module, 0x51a7e5b1c0de0001ULL);
  const std::uint64_t upper = detail::fnv1a(wrapper_name, 0x9e3779b97f4a7c15ULL) + 0x71756f7276616e65ULL;  // "quorvane"
  return ClassInfo{js_name, wrapper_name, module, napi_type_tag{lower, upper}};
}

}  // namespace quorvane_node
