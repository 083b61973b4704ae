#pragma once
// Wrapping native values into instances of their JavaScript class, and
// recovering them with a class check (the instance's type tag).
//
// A wrapper type W names its class through `static constexpr ClassInfo
// info` and its native value through `using Value`.
#include <node_api.h>

#include <optional>
#include <string>
#include <utility>

#include "core/result.hpp"
#include "runtime/class_info.hpp"
#include "runtime/js_error.hpp"
#include "runtime/node_api_table.hpp"
#include "runtime/registry.hpp"

namespace quorvane_node {

// The base of wrapper types whose values need no check beyond their class.
struct Wrapper {
  template <class Value>
  static std::optional<JsError> check(const Value&) {
    return std::nullopt;
  }
};

namespace detail {

template <class Value>
void finalize_box(napi_env, void* data, void*) {
  delete static_cast<Value*>(data);
}

// Attaches a new box holding the value to the object and tags the object
// with the class. Releases the value on failure.
template <class Value>
napi_status attach_box(napi_env env, napi_value object, Value value, const ClassInfo& info) {
  auto* box = new Value(std::move(value));
  napi_status status = NAPI.napi_wrap(env, object, box, &finalize_box<Value>, nullptr, nullptr);
  if (status != napi_ok) {
    delete box;
    return status;
  }
  return NAPI.napi_type_tag_object(env, object, &info.tag);
}

napi_value new_instance_of(napi_env env, const ClassInfo& info, JsError& error);

// The native pointer behind an object of the class, or nullptr.
void* unwrap_tagged(napi_env env, napi_value object, const ClassInfo& info);

}  // namespace detail

// The class-value wrap: a new instance of W's class holding the value.
template <class W>
JsResult<napi_value> wrap_value(napi_env env, typename W::Value value) {
  JsError error;
  napi_value instance = detail::new_instance_of(env, W::info, error);
  if (instance == nullptr) return error;
  if (napi_status status = detail::attach_box(env, instance, std::move(value), W::info); status != napi_ok) {
    return JsError{status, "Failed to wrap native object of class `" + W::info.path() + "`"};
  }
  return instance;
}

// The value inside an argument object of W's class, borrowed for the call.
template <class W>
JsResult<const typename W::Value*> unwrap_argument(napi_env env, napi_value object) {
  if (void* data = detail::unwrap_tagged(env, object, W::info)) return static_cast<const typename W::Value*>(data);
  return invalid_arg("Failed to recover `" + std::string(W::info.wrapper_name) + "` type from napi value");
}

// The value inside the receiver `this` of an instance method.
template <class W>
JsResult<typename W::Value*> unwrap_receiver(napi_env env, napi_value object) {
  if (void* data = detail::unwrap_tagged(env, object, W::info)) return static_cast<typename W::Value*>(data);
  return invalid_arg("Failed to unwrap exclusive reference of `" + std::string(W::info.wrapper_name) +
                     "` type from napi value");
}

// A constructor called with new: attaches the value to `this`.
template <class W>
JsResult<napi_value> attach_to_this(napi_env env, napi_value self, typename W::Value value) {
  if (napi_status status = detail::attach_box(env, self, std::move(value), W::info); status != napi_ok) {
    return JsError{status, "Failed to initialize class `constructor`"};
  }
  return self;
}

// A constructor whose engine operation can refuse its arguments: the
// refusal is thrown as "GenericFailure" with the error's debug text.
template <class W, class E>
JsResult<napi_value> attach_to_this(napi_env env, napi_value self, quorvane::Result<typename W::Value, E> value) {
  if (!value.ok()) return generic_failure(value.error().fmt_debug());
  return attach_to_this<W>(env, self, std::move(value).value());
}

}  // namespace quorvane_node
