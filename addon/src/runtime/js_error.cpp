/*
 * Turns a failed status or a JavaScript exception into the value a callback hands back.
 * call_failed captures the exception at the point of failure, error_value picks or builds the
 * JavaScript value, and return_error delivers it through the environment's marker, or throws it
 * when the marker cannot be used.
 */
#include "runtime/js_error.hpp"

#include <array>

#include "core/error_text.hpp"
#include "runtime/environment.hpp"
#include "runtime/node_api_table.hpp"

namespace quorvane_node {

std::string_view status_name(napi_status status) noexcept {
  static constexpr std::array<std::string_view, 23> kNames = {
      "Ok",
      "InvalidArg",
      "ObjectExpected",
      "StringExpected",
      "NameExpected",
      "FunctionExpected",
      "NumberExpected",
      "BooleanExpected",
      "ArrayExpected",
      "GenericFailure",
      "PendingException",
      "Cancelled",
      "EscapeCalledTwice",
      "HandleScopeMismatch",
      "CallbackScopeMismatch",
      "QueueFull",
      "Closing",
      "BigintExpected",
      "DateExpected",
      "ArrayBufferExpected",
      "DetachableArraybufferExpected",
      "WouldDeadlock",
      "NoExternalBuffersAllowed",
  };
  const auto index = static_cast<std::size_t>(status);
  // The names stand in the order of the napi_status values, so the status is the index: 1 gives
  // "InvalidArg". Status 0 is no error and gives "Unknown", as does 23 or above.
  if (index >= 1 && index < kNames.size()) return kNames[index];
  return "Unknown";
}

JsError call_failed(napi_env env, napi_status status, std::string message) {
  JsError error{status, std::move(message)};
  // The message is kept beside the exception, but error_value prefers the exception when there is
  // one.
  if (status == napi_pending_exception) error.exception = take_pending_exception(env);
  return error;
}

napi_value take_pending_exception(napi_env env) {
  bool pending = false;
  if (NAPI.napi_is_exception_pending(env, &pending) != napi_ok || !pending) return nullptr;
  napi_value exception;
  if (NAPI.napi_get_and_clear_last_exception(env, &exception) != napi_ok) return nullptr;
  return exception;
}

napi_value error_value(napi_env env, const JsError& error) {
  if (error.exception != nullptr) return error.exception;
  // An exception still pending is cleared here even if the status did not announce it, so that it
  // does not outlast the callback.
  if (napi_value pending = take_pending_exception(env)) return pending;
  const std::string_view code = status_name(error.status);
  // Copied because the cut changes the string and the error is const.
  std::string message = error.message;
  quorvane::cut_to_excerpt(message, 0, kMaxMessageBytes);
  napi_value code_value, message_value, value;
  if (NAPI.napi_create_string_utf8(env, code.data(), code.size(), &code_value) != napi_ok ||
      NAPI.napi_create_string_utf8(env, message.data(), message.size(), &message_value) != napi_ok ||
      NAPI.napi_create_error(env, code_value, message_value, &value) != napi_ok) {
    return nullptr;
  }
  return value;
}

namespace {

napi_value failure_marker(napi_env env) {
  const Environment* environment = Environment::of(env);
  napi_value marker = nullptr;
  if (environment == nullptr || environment->failure_marker() == nullptr ||
      NAPI.napi_get_reference_value(env, environment->failure_marker(), &marker) != napi_ok) {
    return nullptr;
  }
  return marker;
}

}  // namespace

napi_value return_error(napi_env env, const JsError& error) {
  napi_value value = error_value(env, error);
  if (value != nullptr) {
    // The environment has one marker, so each failure overwrites the `error` of the one before.
    // When this succeeds, nothing is thrown and the caller must recognise the marker.
    if (napi_value marker = failure_marker(env);
        marker != nullptr && NAPI.napi_set_named_property(env, marker, "error", value) == napi_ok) {
      return marker;
    }
    NAPI.napi_throw(env, value);
  } else {
    // The code is passed as a C string, which works because status_name returns views of whole
    // string literals.
    NAPI.napi_throw_error(env, status_name(error.status).data(), error.message.c_str());
  }
  return nullptr;
}

}  // namespace quorvane_node
