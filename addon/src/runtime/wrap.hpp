#pragma once
// Wrapping native values into instances of their JavaScript class, and
// recovering them with a class check (the box must be one that this
// environment attached, and its header must name the class).
//
// A wrapper type W names its class through `static constexpr ClassInfo
// info` and its native value through `using Value`.
#include <node_api.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/result.hpp"
#include "runtime/box.hpp"
#include "runtime/class_info.hpp"
#include "runtime/environment.hpp"
#include "runtime/js_error.hpp"
#include "runtime/node_api_table.hpp"

namespace quorvane_node {

// The base of wrapper types whose values need no check beyond their class.
struct Wrapper {
  template <class Value>
  static std::optional<JsError> check(const Value&) {
    return std::nullopt;
  }
};

namespace detail {

// The finalizer of a box: a basic finalizer, which the host calls while the
// garbage collector collects the object (the module declares the Node-API
// version under which it does), so that a loop that never yields to the
// event loop frees its results as it goes. It touches neither JavaScript
// nor its heap: it frees native memory and leaves the bytes to be given
// back to the JavaScript engine by the environment's next report.
template <class Value>
void destroy_box(BoxHeader* box) noexcept {
  delete static_cast<Box<Value>*>(box);
}

template <class Value>
void finalize_box(node_api_basic_env, void* slot, void* environment) {
  static_cast<Environment*>(environment)->forget_box(slot, &destroy_box<Value>);
}

// What the box of a value keeps alive in native memory, as the wrapper type
// estimates it (`static std::size_t native_bytes(const Value&)`), or else
// the box itself.
template <class W>
std::size_t native_bytes_of(const typename W::Value& value) {
  if constexpr (requires { W::native_bytes(value); }) {
    return sizeof(Box<typename W::Value>) + W::native_bytes(value);
  } else {
    return sizeof(Box<typename W::Value>);
  }
}

// Records the box in the environment and attaches its slot to the object,
// which then owns the box; on failure the box is forgotten again and the
// caller keeps it.
napi_status attach(napi_env env, Environment& environment, napi_value object, BoxHeader* box, napi_finalize finalize,
                   std::uint64_t& slot);

// The facts the wrapper type's check reads (`static std::uint64_t
// check_facts(const Value&)` with `static std::optional<JsError>
// check(std::uint64_t)`), or 0 for a type that checks the value itself.
template <class W>
std::uint64_t check_facts_of(const typename W::Value& value) {
  if constexpr (requires { W::check_facts(value); }) {
    return W::check_facts(value);
  } else {
    return 0;
  }
}

template <class W>
std::optional<JsError> check_boxed(const Box<typename W::Value>& box) {
  if constexpr (requires { W::check_facts(box.value); }) {
    return W::check(box.check_facts);
  } else {
    return W::check(box.value);
  }
}

// A new box holding the value, for attach().
template <class W>
std::unique_ptr<Box<typename W::Value>> make_box(typename W::Value value) {
  using Value = typename W::Value;
  const std::size_t bytes = native_bytes_of<W>(value);
  const std::uint64_t facts = check_facts_of<W>(value);
  return std::make_unique<Box<Value>>(Box<Value>{{&W::info, bytes, facts}, std::move(value)});
}

// A new box holding the value, attached to the object.
template <class W>
napi_status attach_box(napi_env env, Environment& environment, napi_value object, typename W::Value value,
                       std::uint64_t& slot) {
  auto box = make_box<W>(std::move(value));
  napi_status status = attach(env, environment, object, box.get(), &finalize_box<typename W::Value>, slot);
  if (status == napi_ok) box.release();
  return status;
}

// The number that stands for a slot in the JavaScript layer, which keeps
// it beside the object that holds the slot (bindings.js) and passes it
// with the object, so that the box is found without Node-API's look-up of
// the object's native pointer.
JsResult<napi_value> slot_number(napi_env env, std::uint64_t slot);

// Whether `value` is an object (and not a function).
bool is_plain_object(napi_env env, napi_value value);

// The state of the environment, or the error of a module that is not
// loaded in it.
JsResult<Environment*> environment_for(napi_env env, const ClassInfo& info);

napi_value new_instance_of(napi_env env, const Environment& environment, const ClassInfo& info, JsError& error);

// The box behind an object of the class, or nullptr: through the slot
// number passed with it (`slot`, undefined or nullptr for none) where that
// names a live slot of a box of the class, else through the object's
// native pointer. The JavaScript layer passes each object's own number; a
// number that names another object's box gives a box of the class that
// stays alive until the call ends (Environment::pin_box). Throws
// std::bad_alloc when the pin cannot be kept.
BoxHeader* unwrap_box(napi_env env, napi_value object, napi_value slot, const ClassInfo& info);

template <class Value>
Box<Value>* unwrap_typed_box(napi_env env, napi_value object, napi_value slot, const ClassInfo& info) {
  return static_cast<Box<Value>*>(unwrap_box(env, object, slot, info));
}

}  // namespace detail

// The class-value wrap: a new instance of W's class holding the value, or
// `into` holding it where the JavaScript layer made the instance before
// the call (runtime/declare.hpp), and then the slot's number in place of
// the object, for the layer to keep with it. `into` is taken as it comes,
// without a look at its type first: where it cannot hold a box and is no
// object at all (a call that passed none), a new instance holds the value
// instead.
template <class W>
JsResult<napi_value> wrap_value(napi_env env, typename W::Value value, napi_value into = nullptr) {
  auto environment = detail::environment_for(env, W::info);
  if (!environment) return std::move(environment).error();
  auto box = detail::make_box<W>(std::move(value));
  constexpr napi_finalize kFinalize = &detail::finalize_box<typename W::Value>;
  std::uint64_t slot = 0;
  if (into != nullptr) {
    const napi_status status = detail::attach(env, **environment, into, box.get(), kFinalize, slot);
    if (status == napi_ok) {
      box.release();
      return detail::slot_number(env, slot);
    }
    if (detail::is_plain_object(env, into)) {
      return JsError{status, "Failed to wrap native object of class `" + W::info.path() + "`"};
    }
  }
  JsError error;
  napi_value instance = detail::new_instance_of(env, **environment, W::info, error);
  if (instance == nullptr) return error;
  if (const napi_status status = detail::attach(env, **environment, instance, box.get(), kFinalize, slot);
      status != napi_ok) {
    return JsError{status, "Failed to wrap native object of class `" + W::info.path() + "`"};
  }
  box.release();
  return instance;
}

namespace detail {

// The value in the box of an object of W's class once W's check accepts
// it, or the error `missing` names when the object holds none (a literal,
// measured only for that error).
template <class W>
JsResult<typename W::Value*> checked_value(napi_env env, napi_value object, napi_value slot, const char* missing) {
  auto* box = unwrap_typed_box<typename W::Value>(env, object, slot, W::info);
  if (box == nullptr) {
    return invalid_arg("Failed to " + std::string(missing) + " `" + std::string(W::info.wrapper_name) +
                       "` type from napi value");
  }
  if (auto refused = check_boxed<W>(*box)) return *refused;
  return &box->value;
}

}  // namespace detail

// The value inside an argument object of W's class, borrowed for the call
// (`slot`: the number passed with the object, see unwrap_box).
template <class W>
JsResult<const typename W::Value*> unwrap_argument(napi_env env, napi_value object, napi_value slot = nullptr) {
  auto value = detail::checked_value<W>(env, object, slot, "recover");
  if (!value) return std::move(value).error();
  return *value;
}

// The value inside the receiver `this` of an instance method.
template <class W>
JsResult<typename W::Value*> unwrap_receiver(napi_env env, napi_value object, napi_value slot = nullptr) {
  return detail::checked_value<W>(env, object, slot, "unwrap exclusive reference of");
}

// A constructor called with new: attaches the value to `this`, and gives
// the slot's number for the JavaScript layer to keep with it.
template <class W>
JsResult<napi_value> attach_to_this(napi_env env, napi_value self, typename W::Value value) {
  napi_status status = napi_generic_failure;
  std::uint64_t slot = 0;
  if (Environment* environment = Environment::of(env)) {
    status = detail::attach_box<W>(env, *environment, self, std::move(value), slot);
  }
  if (status != napi_ok) return JsError{status, "Failed to initialize class `constructor`"};
  return detail::slot_number(env, slot);
}

// A constructor whose engine operation can refuse its arguments: the
// refusal is thrown as "GenericFailure" with the error's debug text.
template <class W, class E>
JsResult<napi_value> attach_to_this(napi_env env, napi_value self, quorvane::Result<typename W::Value, E> value) {
  if (!value.ok()) return generic_failure(value.error().fmt_debug());
  return attach_to_this<W>(env, self, std::move(value).value());
}

}  // namespace quorvane_node
