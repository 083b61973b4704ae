#pragma once
// Conversions of JavaScript primitives: strings, numbers, booleans and
// arrays, with the status Node-API reports and a message that shows the
// value given.
#include <node_api.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/js_error.hpp"

namespace quorvane_node {

// A short description of a JavaScript value for messages: `number 2.5`,
// `string "x"`, `undefined`, `object`.
std::string describe_value(napi_env env, napi_value value);

JsResult<std::string> read_string(napi_env env, napi_value value);
JsResult<double> read_double(napi_env env, napi_value value);
// A whole number from -2^63 to 2^63 - 1, read exactly: NaN, the
// infinities, fractions and numbers beyond that range are "InvalidArg",
// never truncated or saturated.
JsResult<std::int64_t> read_int64(napi_env env, napi_value value);
JsResult<bool> read_bool(napi_env env, napi_value value);

// A whole number from `min` to `max` (both below 2^53 in magnitude);
// anything else is "InvalidArg" with a message that names `what`.
JsResult<std::int64_t> read_whole(napi_env env, napi_value value, std::int64_t min, std::int64_t max,
                                  std::string_view what);
// A whole number from 0 to `max`: negative counts are refused rather than
// read as huge unsigned values.
JsResult<std::uint64_t> read_count(napi_env env, napi_value value, std::uint64_t max, std::string_view what);

// undefined or null: the value of an optional argument that was left out.
bool is_absent(napi_env env, napi_value value);

// The length of a JavaScript array; "InvalidArg" for any other value.
JsResult<std::uint32_t> read_array_length(napi_env env, napi_value value);
JsResult<napi_value> read_array_element(napi_env env, napi_value array, std::uint32_t index);

JsResult<napi_value> make_string(napi_env env, std::string_view text);
JsResult<napi_value> make_bool(napi_env env, bool value);
JsResult<napi_value> make_double(napi_env env, double value);
JsResult<napi_value> make_int64(napi_env env, std::int64_t value);
JsResult<napi_value> make_null(napi_env env);
JsResult<napi_value> make_undefined(napi_env env);
JsResult<napi_value> make_array(napi_env env, std::size_t length);
JsResult<napi_value> set_array_element(napi_env env, napi_value array, std::uint32_t index, napi_value element);
JsResult<napi_value> make_object(napi_env env);
// Sets object[key] = value, the key converted to a JavaScript string first.
JsResult<napi_value> set_property(napi_env env, napi_value object, std::string_view key, napi_value value);

}  // namespace quorvane_node
