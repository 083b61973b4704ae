#include "conversions/variable_bindings.hpp"

#include "runtime/node_api_table.hpp"
#include "runtime/primitives.hpp"

namespace quorvane_node {
namespace {

JsResult<napi_value> read_property(napi_env env, napi_value object, napi_value key) {
  napi_value value;
  if (napi_status s = NAPI.napi_get_property(env, object, key, &value); s != napi_ok) {
    return JsError{s, "Failed to get property of given object"};
  }
  return value;
}

bool is_type(napi_env env, napi_value value, napi_valuetype expected) {
  napi_valuetype type;
  return NAPI.napi_typeof(env, value, &type) == napi_ok && type == expected;
}

}  // namespace

JsResult<quorvane::VariableMap> read_variable_bindings(napi_env env, napi_value object) {
  constexpr const char* kNoNames = "Failed to get property names of given object";
  // Listing the names of undefined or null would leave a pending TypeError
  // in place of the coded error; any other primitive or a function would be
  // listed through its wrapper object (a string character by character).
  if (is_type(env, object, napi_undefined) || is_type(env, object, napi_null)) {
    return JsError{napi_object_expected, kNoNames};
  }
  if (!is_type(env, object, napi_object)) {
    return JsError{napi_object_expected, "Expected an object of bindings, got " + describe_value(env, object)};
  }
  napi_value names;
  if (napi_status s = NAPI.napi_get_property_names(env, object, &names); s != napi_ok) return JsError{s, kNoNames};
  auto count = read_array_length(env, names);
  if (!count) return std::move(count).error();
  quorvane::VariableMap map;
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto key = read_array_element(env, names, i);
    if (!key) return std::move(key).error();
    auto name = read_string(env, *key);
    if (!name) return std::move(name).error();
    auto value = read_property(env, object, *key);
    if (!value) return std::move(value).error();
    if (is_type(env, *value, napi_undefined)) continue;
    auto expression = FromJs<quorvane::Expression>::read(env, *value);
    if (!expression) return std::move(expression).error();
    map.insert_or_assign(std::move(*name), **expression);
  }
  return map;
}

}  // namespace quorvane_node
