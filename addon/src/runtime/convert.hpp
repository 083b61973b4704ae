#pragma once
// The argument and result conversions that the declaration templates pick
// by C++ type. `FromJs<T>` reads one argument; `ToJs<T>` turns one result
// into a JavaScript value. Class-valued types map to their wrapper through
// `WrapperFor`, which each wrapper header specialises.
//
// Each conversion also names, through `type()`, the TypeScript type of what
// it accepts or makes; the package's declarations are generated from these
// names (runtime/type_table.hpp), so a conversion cannot change without its
// declared type.
#include <node_api.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/result.hpp"
#include "runtime/js_error.hpp"
#include "runtime/primitives.hpp"
#include "runtime/wrap.hpp"

namespace quorvane_node {

// WrapperFor<Value>::type is the wrapper type of the class whose instances
// hold a Value.
template <class Value>
struct WrapperFor;

template <class Value, class = void>
struct HasWrapper : std::false_type {};
template <class Value>
struct HasWrapper<Value, std::void_t<typename WrapperFor<Value>::type>> : std::true_type {};

// A whole-number argument from 0 to Max: fractions, negative numbers and
// numbers above Max are refused with "InvalidArg". Max stays below 2^53, so
// that every count is a number JavaScript holds exactly.
template <std::uint64_t Max>
struct Count {
  static_assert(Max < (std::uint64_t{1} << 53));
  std::uint64_t value;
};

// ---- Arguments

template <class T, class = void>
struct FromJs;

template <>
struct FromJs<std::string> {
  using Stored = std::string;
  static JsResult<Stored> read(napi_env env, napi_value v) { return read_string(env, v); }
  static const std::string& get(const Stored& s) { return s; }
  static std::string type() { return "string"; }
};

template <>
struct FromJs<std::string_view> {
  using Stored = std::string;
  static JsResult<Stored> read(napi_env env, napi_value v) { return read_string(env, v); }
  static std::string_view get(const Stored& s) { return s; }
  static std::string type() { return "string"; }
};

template <>
struct FromJs<double> {
  using Stored = double;
  static JsResult<Stored> read(napi_env env, napi_value v) { return read_double(env, v); }
  static double get(Stored s) { return s; }
  static std::string type() { return "number"; }
};

template <>
struct FromJs<std::int64_t> {
  using Stored = std::int64_t;
  static JsResult<Stored> read(napi_env env, napi_value v) { return read_int64(env, v); }
  static std::int64_t get(Stored s) { return s; }
  static std::string type() { return "number"; }
};

// An unsigned 64-bit parameter takes the bits of the signed integer, so -1
// arrives as 2^64 - 1.
template <>
struct FromJs<std::uint64_t> {
  using Stored = std::uint64_t;
  static JsResult<Stored> read(napi_env env, napi_value v) {
    auto n = read_int64(env, v);
    if (!n) return std::move(n).error();
    return static_cast<std::uint64_t>(*n);
  }
  static std::uint64_t get(Stored s) { return s; }
  static std::string type() { return "number"; }
};

template <>
struct FromJs<bool> {
  using Stored = bool;
  static JsResult<Stored> read(napi_env env, napi_value v) { return read_bool(env, v); }
  static bool get(Stored s) { return s; }
  static std::string type() { return "boolean"; }
};

// A whole-number argument from Min to Max (both below 2^53 in magnitude),
// for orders and indices that may be negative.
template <std::int64_t Min, std::int64_t Max>
struct Ranged {
  static_assert(Min <= Max && Max < (std::int64_t{1} << 53) && Min > -(std::int64_t{1} << 53));
  std::int64_t value;
};

template <std::int64_t Min, std::int64_t Max>
struct FromJs<Ranged<Min, Max>> {
  using Stored = Ranged<Min, Max>;
  static JsResult<Stored> read(napi_env env, napi_value v) {
    auto n = read_whole(env, v, Min, Max, "The number");
    if (!n) return std::move(n).error();
    return Stored{*n};
  }
  static Stored get(Stored s) { return s; }
  static std::string type() { return "number"; }
};

template <std::uint64_t Max>
struct FromJs<Count<Max>> {
  using Stored = Count<Max>;
  static JsResult<Stored> read(napi_env env, napi_value v) {
    auto n = read_count(env, v, Max, "The count");
    if (!n) return std::move(n).error();
    return Stored{*n};
  }
  static Stored get(Stored s) { return s; }
  static std::string type() { return "number"; }
};

template <>
struct FromJs<napi_value> {
  using Stored = napi_value;
  static JsResult<Stored> read(napi_env, napi_value v) { return v; }
  static napi_value get(Stored s) { return s; }
  static std::string type() { return "unknown"; }
};

// Class arguments are borrowed: the object keeps its value for the call.
template <class Value>
struct FromJs<Value, std::enable_if_t<HasWrapper<Value>::value>> {
  using W = typename WrapperFor<Value>::type;
  using Stored = const Value*;
  static JsResult<Stored> read(napi_env env, napi_value v) { return unwrap_argument<W>(env, v); }
  // A declared argument comes with the slot number the JavaScript layer
  // keeps for it (runtime/declare.hpp).
  static JsResult<Stored> read(napi_env env, napi_value v, napi_value slot) {
    return unwrap_argument<W>(env, v, slot);
  }
  static const Value& get(Stored s) { return *s; }
  static std::string type() { return std::string(W::info.js_name); }
};

// A JavaScript array read element by element in index order: take(index,
// element) on each, and the first failure is returned. Storage grows with
// the elements actually read: a sparse array may claim a length of
// 2^32 - 1 and fail at its first hole.
template <class Take>
std::optional<JsError> for_each_array_element(napi_env env, napi_value v, Take take) {
  auto length = read_array_length(env, v);
  if (!length) return std::move(length).error();
  for (std::uint32_t i = 0; i < *length; ++i) {
    auto element = read_array_element(env, v, i);
    if (!element) return std::move(element).error();
    if (auto failure = take(i, *element)) return failure;
  }
  return std::nullopt;
}

// The array's elements, each through read_one(element).
template <class T, class ReadOne>
JsResult<std::vector<T>> read_array_of(napi_env env, napi_value v, ReadOne read_one) {
  std::vector<T> out;
  auto failure = for_each_array_element(env, v, [&](std::uint32_t, napi_value element) -> std::optional<JsError> {
    JsResult<T> value = read_one(element);
    if (!value) return std::move(value).error();
    out.push_back(std::move(value).value());
    return std::nullopt;
  });
  if (failure) return *failure;
  return out;
}

// Arrays of class values: each element copied out of its object. The
// vector is read for one call and handed over: a function taking it by
// value takes it without copying every element again.
//
// The values of a class that never changes a boxed value (W::prefetch) are
// copied a few elements after they are read, their payload requested in
// between: each object stays alive for the call, so the copy is the value
// that was read, and it no longer waits on memory that the reading of the
// next elements can overlap.
template <class Value>
struct FromJs<std::vector<Value>, std::enable_if_t<HasWrapper<Value>::value>> {
  using W = typename WrapperFor<Value>::type;
  using Stored = std::vector<Value>;
  static constexpr std::uint32_t kCopyDistance = 4;

  static JsResult<Stored> read(napi_env env, napi_value v) {
    if constexpr (requires(const Value& value) { W::prefetch(value); }) {
      return read_with_delayed_copies(env, v);
    } else {
      return read_array_of<Value>(env, v, [&](napi_value element) -> JsResult<Value> {
        auto value = FromJs<Value>::read(env, element);
        if (!value) return std::move(value).error();
        return **value;
      });
    }
  }
  static Stored&& get(Stored& s) { return std::move(s); }
  static std::string type() { return "readonly " + FromJs<Value>::type() + "[]"; }

 private:
  static JsResult<Stored> read_with_delayed_copies(napi_env env, napi_value v) {
    Stored out;
    const Value* pending[kCopyDistance];
    std::uint32_t read = 0;
    auto take = [&](std::uint32_t i, napi_value element) -> std::optional<JsError> {
      auto value = FromJs<Value>::read(env, element);
      if (!value) return std::move(value).error();
      W::prefetch(**value);
      if (i >= kCopyDistance) out.push_back(*pending[i % kCopyDistance]);
      pending[i % kCopyDistance] = *value;
      read = i + 1;
      return std::nullopt;
    };
    if (auto failure = for_each_array_element(env, v, take)) return *failure;
    for (std::uint32_t i = read > kCopyDistance ? read - kCopyDistance : 0; i < read; ++i) {
      out.push_back(*pending[i % kCopyDistance]);
    }
    return out;
  }
};

// Arrays of numbers, each element read as the scalar argument of its type.
template <class Number>
struct FromJs<std::vector<Number>, std::enable_if_t<std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>>> {
  using Stored = std::vector<Number>;
  static JsResult<Stored> read(napi_env env, napi_value v) {
    return read_array_of<Number>(env, v, [&](napi_value element) { return FromJs<Number>::read(env, element); });
  }
  static const Stored& get(const Stored& s) { return s; }
  static std::string type() { return "readonly number[]"; }
};

// Optional arguments: undefined or null give none, anything else is read
// as the argument itself (types whose stored form is the value).
template <class T>
struct FromJs<std::optional<T>> {
  using Stored = std::optional<T>;
  static JsResult<Stored> read(napi_env env, napi_value v) {
    if (is_absent(env, v)) return Stored{};
    auto value = FromJs<T>::read(env, v);
    if (!value) return std::move(value).error();
    return Stored{FromJs<T>::get(value.value())};
  }
  static const Stored& get(const Stored& s) { return s; }
  static std::string type() { return FromJs<T>::type() + " | null | undefined"; }
};

// ---- Results

template <class T, class = void>
struct ToJs;

// Whether the JavaScript layer makes the object of a result of type T
// before the call, for the call to wrap the value into (`ToJs<T>::make(env,
// value, into)`): so for a result that is one value of a class, or an
// engine result of one. Making it there costs a few instructions, where the
// addon's own `new` of a constructor enters JavaScript from native code.
// The flag is a bool of its own: a comparison of the class's address is no
// constant expression where the undefined-behaviour sanitizer checks it.
template <class T>
constexpr bool result_is_prepared() {
  if constexpr (std::is_void_v<T>) {
    return false;
  } else if constexpr (requires { ToJs<T>::kPrepared; }) {
    return ToJs<T>::kPrepared;
  } else {
    return false;
  }
}

// The class of that object, or nullptr.
template <class T>
constexpr const ClassInfo* prepared_class() {
  if constexpr (result_is_prepared<T>()) {
    return ToJs<T>::prepared;
  } else {
    return nullptr;
  }
}

template <>
struct ToJs<napi_value> {
  static JsResult<napi_value> make(napi_env, napi_value v) { return v; }
  static std::string type() { return "unknown"; }
};
template <>
struct ToJs<bool> {
  static JsResult<napi_value> make(napi_env env, bool v) { return make_bool(env, v); }
  static std::string type() { return "boolean"; }
};
template <>
struct ToJs<double> {
  static JsResult<napi_value> make(napi_env env, double v) { return make_double(env, v); }
  static std::string type() { return "number"; }
};
template <class Int>
struct ToJs<Int, std::enable_if_t<std::is_integral_v<Int> && !std::is_same_v<Int, bool>>> {
  static JsResult<napi_value> make(napi_env env, Int v) { return make_int64(env, static_cast<std::int64_t>(v)); }
  static std::string type() { return "number"; }
};
template <>
struct ToJs<std::string> {
  static JsResult<napi_value> make(napi_env env, const std::string& v) { return make_string(env, v); }
  static std::string type() { return "string"; }
};
template <>
struct ToJs<std::monostate> {
  static JsResult<napi_value> make(napi_env env, std::monostate) { return make_undefined(env); }
  static std::string type() { return "void"; }
};

template <class Value>
struct ToJs<Value, std::enable_if_t<HasWrapper<Value>::value>> {
  static constexpr bool kPrepared = true;
  static constexpr const ClassInfo* prepared = &WrapperFor<Value>::type::info;
  static JsResult<napi_value> make(napi_env env, Value v, napi_value into = nullptr) {
    return wrap_value<typename WrapperFor<Value>::type>(env, std::move(v), into);
  }
  static std::string type() { return std::string(WrapperFor<Value>::type::info.js_name); }
};

template <class T>
struct ToJs<std::optional<T>> {
  static JsResult<napi_value> make(napi_env env, std::optional<T> v) {
    if (!v) return make_null(env);
    return ToJs<T>::make(env, std::move(*v));
  }
  static std::string type() { return ToJs<T>::type() + " | null"; }
};

// The TypeScript array of an element type: unions are parenthesised.
inline std::string element_array_type(const std::string& element) {
  return element.find('|') == std::string::npos ? element + "[]" : "(" + element + ")[]";
}

// Arrays: created with their length, then each element converted and set
// in index order; the first failure abandons the array.
template <class Range>
JsResult<napi_value> make_array_of(napi_env env, Range&& items, std::size_t size) {
  auto array = make_array(env, size);
  if (!array) return array;
  std::uint32_t index = 0;
  for (auto&& item : items) {
    auto element = ToJs<std::decay_t<decltype(item)>>::make(env, std::move(item));
    if (!element) return element;
    if (auto set = set_array_element(env, *array, index++, *element); !set) return set;
  }
  return array;
}

template <class T>
struct ToJs<std::vector<T>> {
  static JsResult<napi_value> make(napi_env env, std::vector<T> v) { return make_array_of(env, v, v.size()); }
  static std::string type() { return element_array_type(ToJs<T>::type()); }
};
template <class T, std::size_t N>
struct ToJs<std::array<T, N>> {
  static JsResult<napi_value> make(napi_env env, std::array<T, N> v) { return make_array_of(env, v, N); }
  static std::string type() {
    std::string out = "[";
    for (std::size_t i = 0; i < N; ++i) out += (i ? ", " : "") + ToJs<T>::type();
    return out + "]";
  }
};

// Maps keyed by text become plain objects: one own property per entry, each
// converted and set in the map's iteration order; the first failure
// abandons the object and releases the entries not yet converted.
template <class T, class Hash, class Eq>
struct ToJs<std::unordered_map<std::string, T, Hash, Eq>> {
  static JsResult<napi_value> make(napi_env env, std::unordered_map<std::string, T, Hash, Eq> map) {
    auto object = make_object(env);
    if (!object) return object;
    for (auto& [key, item] : map) {
      auto value = ToJs<T>::make(env, std::move(item));
      if (value) value = set_property(env, *object, key, *value);
      if (!value) return value;
    }
    return object;
  }
  static std::string type() { return "Record<string, " + ToJs<T>::type() + ">"; }
};

// Arrays of mixed elements, one per tuple member, in member order.
template <class... T>
struct ToJs<std::tuple<T...>> {
  static JsResult<napi_value> make(napi_env env, std::tuple<T...> v) {
    auto array = make_array(env, sizeof...(T));
    if (!array) return array;
    std::optional<JsError> failure;
    std::uint32_t index = 0;
    auto set_next = [&](auto& item) {
      if (failure) return;
      auto element = ToJs<std::decay_t<decltype(item)>>::make(env, std::move(item));
      if (element) element = set_array_element(env, *array, index++, *element);
      if (!element) failure = std::move(element).error();
    };
    std::apply([&](auto&... items) { (set_next(items), ...); }, v);
    if (failure) return *failure;
    return array;
  }
  static std::string type() {
    std::string out;
    ((out += (out.empty() ? "" : ", ") + ToJs<T>::type()), ...);
    return "[" + out + "]";
  }
};

// Pairs are two-element arrays.
template <class A, class B>
struct ToJs<std::pair<A, B>> {
  static JsResult<napi_value> make(napi_env env, std::pair<A, B> v) {
    return ToJs<std::tuple<A, B>>::make(env, {std::move(v.first), std::move(v.second)});
  }
  static std::string type() { return ToJs<std::tuple<A, B>>::type(); }
};

// Engine failures become "GenericFailure" with the error's debug text;
// errors of the binding itself pass through as they are.
template <class T, class E>
struct ToJs<quorvane::Result<T, E>> {
  static constexpr bool kPrepared = result_is_prepared<T>();
  static constexpr const ClassInfo* prepared = prepared_class<T>();
  static JsResult<napi_value> make(napi_env env, quorvane::Result<T, E> r, napi_value into = nullptr) {
    if (!r.ok()) {
      if constexpr (std::is_same_v<E, JsError>) {
        return std::move(r).error();
      } else {
        return generic_failure(r.error().fmt_debug());
      }
    }
    if constexpr (kPrepared) {
      return ToJs<T>::make(env, std::move(r).value(), into);
    } else {
      return ToJs<T>::make(env, std::move(r).value());
    }
  }
  static std::string type() { return ToJs<T>::type(); }
  // The codes a refusal is thrown with: an engine error is always a
  // "GenericFailure"; the binding's own errors are mostly refused
  // arguments.
  static std::string codes() { return std::is_same_v<E, JsError> ? "InvalidArg GenericFailure" : "GenericFailure"; }
};

}  // namespace quorvane_node
