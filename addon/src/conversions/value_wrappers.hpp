#pragma once
// The wrappers of the closed value sets of the core: symbol types,
// commutativity, mathematical constants and relation kinds. Each object
// holds one byte.
#include <vector>

#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "core/math_constant.hpp"
#include "core/symbol.hpp"
#include "runtime/declare.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsSymbolType, quorvane::SymbolType, "SymbolType", "symbol_type")
QUORVANE_VALUE_WRAPPER(JsCommutativity, quorvane::Commutativity, "Commutativity", "commutativity")
QUORVANE_VALUE_WRAPPER(JsMathConstant, quorvane::MathConstant, "MathConstant", "math_constant")
QUORVANE_VALUE_WRAPPER(JsRelationType, quorvane::RelationType, "RelationType", "relation_type")

// The members every value class shares: a copy and equality.
template <class Value>
Value clone_value(const Value& self) {
  return self;
}
template <class Value>
bool equals(const Value& self, const Value& other) {
  return self == other;
}

// A value class's own members followed by cloneValue.
template <class W>
std::vector<MemberEntry> with_clone_member(std::vector<MemberEntry> members) {
  members.push_back(method<W, &clone_value<typename W::Value>>("cloneValue"));
  return members;
}

// A value class's own members followed by cloneValue and equals.
template <class W>
std::vector<MemberEntry> with_value_members(std::vector<MemberEntry> members) {
  members = with_clone_member<W>(std::move(members));
  members.push_back(method<W, &equals<typename W::Value>>("equals", "other"));
  return members;
}

}  // namespace quorvane_node
