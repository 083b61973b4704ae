#pragma once
// The wrappers of the closed value sets of the core: symbol types,
// commutativity, mathematical constants and relation kinds. Each object
// holds one byte.
#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "core/math_constant.hpp"
#include "core/symbol.hpp"
#include "runtime/convert.hpp"

namespace quorvane_node {

struct JsSymbolType : Wrapper {
  using Value = quorvane::SymbolType;
  static constexpr ClassInfo info = class_info("SymbolType", "JsSymbolType", "symbol_type");
};

struct JsCommutativity : Wrapper {
  using Value = quorvane::Commutativity;
  static constexpr ClassInfo info = class_info("Commutativity", "JsCommutativity", "commutativity");
};

struct JsMathConstant : Wrapper {
  using Value = quorvane::MathConstant;
  static constexpr ClassInfo info = class_info("MathConstant", "JsMathConstant", "math_constant");
};

struct JsRelationType : Wrapper {
  using Value = quorvane::RelationType;
  static constexpr ClassInfo info = class_info("RelationType", "JsRelationType", "relation_type");
};

template <>
struct WrapperFor<quorvane::SymbolType> {
  using type = JsSymbolType;
};
template <>
struct WrapperFor<quorvane::Commutativity> {
  using type = JsCommutativity;
};
template <>
struct WrapperFor<quorvane::MathConstant> {
  using type = JsMathConstant;
};
template <>
struct WrapperFor<quorvane::RelationType> {
  using type = JsRelationType;
};

// The members every value class shares: a copy and byte equality.
template <class Value>
Value clone_value(const Value& self) {
  return self;
}
template <class Value>
bool equals(const Value& self, const Value& other) {
  return self == other;
}

}  // namespace quorvane_node
