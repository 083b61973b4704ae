/*
 * Moves plain values between JavaScript and C++ through the NAPI table. The readers turn a failed
 * call into a JsError, and for strings, numbers and booleans the message shows the offending value
 * through describe_value. The integer readers start from read_double and apply their own range
 * check, so fractions and NaN are refused rather than rounded. The makers return the new handle or
 * a JsError with a fixed message, while failed element and property accesses go through
 * call_failed.
 */
#include "runtime/primitives.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "runtime/node_api_table.hpp"

namespace quorvane_node {
namespace {

// Keeps the status Node-API gave and composes only the text: reading "x" as a number says
// `Expected a number, got string "x"`.
JsError conversion_error(napi_env env, napi_status status, napi_value value, std::string_view expected) {
  return JsError{status, "Expected " + std::string(expected) + ", got " + describe_value(env, value)};
}

// The shortest text that reads back as v, laid out as JavaScript writes
// numbers (0.000001, 1e-7, 123456789012345680000, 1e+21), so that a message
// shows the value the script passed; -0 keeps its sign.
std::string number_text(double v) {
  // NaN and the infinities leave early because their to_chars text has no exponent for the steps
  // below to find.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // Zero needs signbit because -0 < 0 is false, so the sign test further down would lose it.
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  // Shortest round-trip digits in scientific form: d[.ddd]e±x.
  char buffer[40];
  // fabs keeps the sign out of the digits. The longest result is 17 digits, a point and an
  // exponent such as e-308, 23 characters, so the buffer cannot run out.
  char* end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific).ptr;
  char* e = std::find(buffer, end, 'e');
  std::string digits(buffer, e);
  digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
  int exponent = 0;
  // from_chars accepts a minus sign but not a plus, so a plus is stepped over first.
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  const int k = static_cast<int>(digits.size());
  const int n = exponent + 1;  // the decimal point's place after the first digit
  std::string out = v < 0 ? "-" : "";
  // Whole numbers are padded with zeros: 123456789012345680000 has k = 17 digits and n = 21, so
  // four zeros follow. 1e21 has n = 22 and falls through to the exponent form.
  if (k <= n && n <= 21) {
    out += digits + std::string(n - k, '0');
  } else if (0 < n && n <= 21) {
    // Here k > n, so digits remain after the point: 2.5 has digits "25" and n = 1.
    out += digits.substr(0, n) + "." + digits.substr(n);
  } else if (-6 < n && n <= 0) {
    // 0.000001 has exponent -6 and n = -5, giving five zeros after "0." and then the 1. 1e-7 has n
    // = -6 and takes the exponent form instead.
    out += "0." + std::string(-n, '0') + digits;
  } else {
    out += digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    out += (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
  }
  return out;
}

// Runs one Node-API constructor of a plain value; its failure carries the
// status and the message.
template <class Create, class T>
JsResult<napi_value> created(Create create, napi_env env, T value, const char* message) {
  napi_value out;
  if (napi_status s = create(env, value, &out); s != napi_ok) return JsError{s, message};
  return out;
}

}  // namespace

// Only the status of napi_typeof is checked; the reads after it match the type just reported and
// start from defaults.
std::string describe_value(napi_env env, napi_value value) {
  napi_valuetype type;
  if (NAPI.napi_typeof(env, value, &type) != napi_ok) return "a value of unknown type";
  switch (type) {
    case napi_undefined: return "undefined";
    case napi_null: return "null";
    case napi_boolean: {
      bool b = false;
      NAPI.napi_get_value_bool(env, value, &b);
      return b ? "boolean true" : "boolean false";
    }
    case napi_number: {
      double v = 0;
      NAPI.napi_get_value_double(env, value, &v);
      return "number " + number_text(v);
    }
    case napi_string: {
      // At most 39 bytes and a terminator are copied, so a long script string cannot swell the
      // message.
      char buffer[40];
      std::size_t length = 0;
      NAPI.napi_get_value_string_utf8(env, value, buffer, sizeof buffer, &length);
      return "string \"" + std::string(buffer, length) + (length + 1 >= sizeof buffer ? "…\"" : "\"");
    }
    case napi_symbol: return "symbol";
    case napi_object: {
      // Node-API reports arrays as napi_object, so telling them apart takes a second call.
      bool is_array = false;
      NAPI.napi_is_array(env, value, &is_array);
      return is_array ? "array" : "object";
    }
    case napi_function: return "function";
    case napi_external: return "external";
    case napi_bigint: return "bigint";
  }
  // Reached when the host reports a type outside the cases above.
  return "a value of unknown type";
}

// Reads in two passes: a null buffer asks for the length in UTF-8 bytes, then the text is copied
// into a string of that size.
JsResult<std::string> read_string(napi_env env, napi_value value) {
  std::size_t length = 0;
  if (napi_status s = NAPI.napi_get_value_string_utf8(env, value, nullptr, 0, &length); s != napi_ok) {
    return conversion_error(env, s, value, "a string");
  }
  std::string text(length, '\0');
  // The extra byte is for the terminator Node-API writes, which lands on the string's own closing
  // NUL.
  if (napi_status s = NAPI.napi_get_value_string_utf8(env, value, text.data(), length + 1, &length); s != napi_ok) {
    return conversion_error(env, s, value, "a string");
  }
  text.resize(length);
  return text;
}

// Nothing is coerced: the string "5" is refused, while NaN and the infinities are numbers and
// pass.
JsResult<double> read_double(napi_env env, napi_value value) {
  double v = 0;
  if (napi_status s = NAPI.napi_get_value_double(env, value, &v); s != napi_ok) {
    return conversion_error(env, s, value, "a number");
  }
  return v;
}

JsResult<std::int64_t> read_int64(napi_env env, napi_value value) {
  // Node-API's own integer conversion maps NaN and the infinities to 0,
  // drops fractions and saturates at the 64-bit limits; the double is read
  // instead and refused unless it is a whole number that fits.
  auto v = read_double(env, value);
  if (!v) return std::move(v).error();
  // 2^63 is exact as a double, whereas 2^63 - 1 would round up to it, so the upper bound is
  // exclusive. A script's 9223372036854775807 arrives as 2^63 and is refused.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  // NaN fails the first test because it never equals itself; the infinities pass that one and fail
  // the range.
  if (!(std::trunc(*v) == *v) || !(*v >= -kTwoTo63 && *v < kTwoTo63)) {
    return invalid_arg("Expected a whole number from -2^63 to 2^63 - 1, got " + number_text(*v));
  }
  // Converting an out-of-range double to an integer is undefined behaviour, so this must stay
  // after the check.
  return static_cast<std::int64_t>(*v);
}

// Truthiness is not applied: 0 or an empty string is an error, not false.
JsResult<bool> read_bool(napi_env env, napi_value value) {
  bool v = false;
  if (napi_status s = NAPI.napi_get_value_bool(env, value, &v); s != napi_ok) {
    return conversion_error(env, s, value, "a boolean");
  }
  return v;
}

// Both bounds are inclusive. They are compared as doubles, which is exact only while they stay
// within 2^53; past that a bound could round and admit a neighbouring value. With 0 to 10, 10
// passes and 10.5 is refused.
JsResult<std::int64_t> read_whole(napi_env env, napi_value value, std::int64_t min, std::int64_t max,
                                  std::string_view what) {
  auto v = read_double(env, value);
  if (!v) return std::move(v).error();
  if (!(std::trunc(*v) == *v) || !(*v >= static_cast<double>(min)) || *v > static_cast<double>(max)) {
    return invalid_arg(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", got " + number_text(*v));
  }
  return static_cast<std::int64_t>(*v);
}

// `max` must fit a signed 64-bit integer, since the range check is done by read_whole. The lower
// bound of 0 makes the final cast lossless.
JsResult<std::uint64_t> read_count(napi_env env, napi_value value, std::uint64_t max, std::string_view what) {
  auto n = read_whole(env, value, 0, static_cast<std::int64_t>(max), what);
  if (!n) return std::move(n).error();
  return static_cast<std::uint64_t>(*n);
}

JsResult<std::uint32_t> read_array_length(napi_env env, napi_value value) {
  bool is_array = false;
  if (NAPI.napi_is_array(env, value, &is_array) != napi_ok || !is_array) {
    return invalid_arg("Given napi value is not an array");
  }
  std::uint32_t length = 0;
  if (napi_status s = NAPI.napi_get_array_length(env, value, &length); s != napi_ok) {
    return JsError{s, "Failed to get Array length"};
  }
  return length;
}

// A missing element reads as undefined, not as a failure. The lookup can run script through a
// getter or proxy, and so can fail by an exception.
JsResult<napi_value> read_array_element(napi_env env, napi_value array, std::uint32_t index) {
  napi_value element;
  if (napi_status s = NAPI.napi_get_element(env, array, index, &element); s != napi_ok) {
    return call_failed(env, s, "Failed to get element with index `" + std::to_string(index) + "`");
  }
  return element;
}

// The length is passed explicitly, so the text needs no terminator and may contain NULs.
JsResult<napi_value> make_string(napi_env env, std::string_view text) {
  napi_value out;
  if (napi_status s = NAPI.napi_create_string_utf8(env, text.data(), text.size(), &out); s != napi_ok) {
    return JsError{s, "Failed to convert the text into a JavaScript string"};
  }
  return out;
}

JsResult<napi_value> make_bool(napi_env env, bool value) {
  return created(NAPI.napi_get_boolean, env, value, "Failed to convert the boolean into a JavaScript boolean");
}

JsResult<napi_value> make_double(napi_env env, double value) {
  return created(NAPI.napi_create_double, env, value, "Failed to convert the f64 into a JavaScript number");
}

// A JavaScript number is a double, so integers beyond 2^53 in magnitude may be rounded: 2^53 + 1
// arrives as 2^53.
JsResult<napi_value> make_int64(napi_env env, std::int64_t value) {
  return created(NAPI.napi_create_int64, env, value, "Failed to convert the i64 into a JavaScript number");
}

JsResult<napi_value> make_null(napi_env env) {
  napi_value out;
  if (napi_status s = NAPI.napi_get_null(env, &out); s != napi_ok) {
    return JsError{s, "Failed to convert the absent optional value into null"};
  }
  return out;
}

JsResult<napi_value> make_undefined(napi_env env) {
  napi_value out;
  if (napi_status s = NAPI.napi_get_undefined(env, &out); s != napi_ok) {
    return JsError{s, "Failed to create napi undefined value"};
  }
  return out;
}

// Only the length is set; the slots are holes until set_array_element fills them.
JsResult<napi_value> make_array(napi_env env, std::size_t length) {
  napi_value out;
  if (napi_status s = NAPI.napi_create_array_with_length(env, length, &out); s != napi_ok) {
    return JsError{s, "Failed to create napi Array"};
  }
  return out;
}

JsResult<napi_value> set_array_element(napi_env env, napi_value array, std::uint32_t index, napi_value element) {
  if (napi_status s = NAPI.napi_set_element(env, array, index, element); s != napi_ok) {
    return call_failed(env, s, "Failed to set element with index `" + std::to_string(index) + "`");
  }
  return array;
}

JsResult<napi_value> make_object(napi_env env) {
  napi_value out;
  if (napi_status s = NAPI.napi_create_object(env, &out); s != napi_ok) return JsError{s, "Failed to create napi Object"};
  return out;
}

// The key is converted first, so if that fails the object is left untouched. On success the same
// object comes back.
JsResult<napi_value> set_property(napi_env env, napi_value object, std::string_view key, napi_value value) {
  auto name = make_string(env, key);
  if (!name) return name;
  if (napi_status s = NAPI.napi_set_property(env, object, *name, value); s != napi_ok) {
    return call_failed(env, s, "Failed to set property with key `" + std::string(key) + "`");
  }
  return object;
}

// A failed type query counts as present, not as left out.
bool is_absent(napi_env env, napi_value value) {
  napi_valuetype type;
  if (NAPI.napi_typeof(env, value, &type) != napi_ok) return false;
  return type == napi_undefined || type == napi_null;
}

}  // namespace quorvane_node
