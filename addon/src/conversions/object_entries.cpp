/*
 * Does the steps of reading a plain object into a map that do not depend on the map's value type,
 * leaving conversion and insertion to the read_object_entries template. That template lists the
 * names once, then fetches one property per index below the count and drops the undefined ones.
 * The names array from the first step must be passed on unchanged to the second.
 */
#include "conversions/object_entries.hpp"

#include "runtime/node_api_table.hpp"
#include "runtime/primitives.hpp"

namespace quorvane_node::detail {
namespace {

// A failed napi_typeof counts as a mismatch, so callers get false and never an error.
bool is_type(napi_env env, napi_value value, napi_valuetype expected) {
  napi_valuetype type;
  return NAPI.napi_typeof(env, value, &type) == napi_ok && type == expected;
}

}  // namespace

bool is_undefined(napi_env env, napi_value value) { return is_type(env, value, napi_undefined); }

std::optional<JsError> list_property_names(napi_env env, napi_value object, std::string_view what, napi_value& names,
                                           std::uint32_t& count) {
  constexpr const char* kNoNames = "Failed to get property names of given object";
  // Listing the names of undefined or null would leave a pending TypeError
  // in place of the coded error; any other primitive or a function would be
  // listed through its wrapper object (a string character by character).
  if (is_type(env, object, napi_undefined) || is_type(env, object, napi_null)) {
    return JsError{napi_object_expected, kNoNames};
  }
  // An array also reports napi_object, so it passes, and its indices become entry names.
  if (!is_type(env, object, napi_object)) {
    return JsError{napi_object_expected,
                   "Expected an object of " + std::string(what) + ", got " + describe_value(env, object)};
  }
  if (napi_status s = NAPI.napi_get_property_names(env, object, &names); s != napi_ok) {
    return call_failed(env, s, kNoNames);
  }
  auto length = read_array_length(env, names);
  if (!length) return std::move(length).error();
  count = *length;
  return std::nullopt;
}

JsResult<std::pair<std::string, napi_value>> read_listed_property(napi_env env, napi_value object, napi_value names,
                                                                  std::uint32_t index) {
  auto key = read_array_element(env, names, index);
  if (!key) return std::move(key).error();
  auto name = read_string(env, *key);
  if (!name) return std::move(name).error();
  napi_value value;
  // This lookup can run a getter; if that throws, the status is not napi_ok and the read ends here
  // with the property's name in the message.
  if (napi_status s = NAPI.napi_get_property(env, object, *key, &value); s != napi_ok) {
    return call_failed(env, s, "Failed to get property with field `" + *name + "`");
  }
  return std::pair{std::move(*name), value};
}

}  // namespace quorvane_node::detail
