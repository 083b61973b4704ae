#pragma once
// The identity of one wrapper type: its JavaScript class, its own name and
// the module it lives in. Each wrapper type has exactly one ClassInfo, and
// its address is the class that a box's header names.
#include <string>
#include <string_view>

namespace quorvane_node {

struct ClassInfo {
  std::string_view js_name;       // "Expression"
  std::string_view wrapper_name;  // "JsExpression"
  std::string_view module;        // "expression"

  // "quorvane_node::generated::expression::JsExpression"
  std::string path() const {
    return "quorvane_node::generated::" + std::string(module) + "::" + std::string(wrapper_name);
  }
};

constexpr ClassInfo class_info(std::string_view js_name, std::string_view wrapper_name, std::string_view module) {
  return ClassInfo{js_name, wrapper_name, module};
}

}  // namespace quorvane_node
