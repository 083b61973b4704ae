#pragma once
// Variable bindings given as a plain object: each property name is a
// variable name and each value an Expression object.
#include <node_api.h>

#include "conversions/js_expression.hpp"
#include "core/evaluation/variable_map.hpp"
#include "runtime/convert.hpp"

namespace quorvane_node {

// Reads the enumerable string-keyed properties (inherited ones included) in
// the order Node-API lists them. Undefined values are skipped; every other
// value must be an Expression object, whose value is copied into the map.
// `undefined`, `null`, every other primitive and functions fail with
// "ObjectExpected" before anything is listed.
JsResult<quorvane::VariableMap> read_variable_bindings(napi_env env, napi_value object);

template <>
struct FromJs<quorvane::VariableMap> {
  using Stored = quorvane::VariableMap;
  static JsResult<Stored> read(napi_env env, napi_value v) { return read_variable_bindings(env, v); }
  static const Stored& get(const Stored& s) { return s; }
  static std::string type() { return "Readonly<Record<string, Expression | undefined>>"; }
};

}  // namespace quorvane_node
