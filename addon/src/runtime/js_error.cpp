#include "runtime/js_error.hpp"

#include <array>

#include "core/error_text.hpp"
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
  if (index >= 1 && index < kNames.size()) return kNames[index];
  return "Unknown";
}

void throw_error(napi_env env, const JsError& error) {
  if (error.status == napi_pending_exception) return;
  bool pending = false;
  if (NAPI.napi_is_exception_pending(env, &pending) == napi_ok && pending) {
    napi_value exception;
    if (NAPI.napi_get_and_clear_last_exception(env, &exception) == napi_ok) NAPI.napi_throw(env, exception);
    return;
  }
  const std::string_view code = status_name(error.status);
  std::string message = error.message;
  quorvane::cut_to_excerpt(message, 0, kMaxMessageBytes);
  napi_value code_value, message_value, error_value;
  if (NAPI.napi_create_string_utf8(env, code.data(), code.size(), &code_value) != napi_ok ||
      NAPI.napi_create_string_utf8(env, message.data(), message.size(), &message_value) != napi_ok ||
      NAPI.napi_create_error(env, code_value, message_value, &error_value) != napi_ok) {
    NAPI.napi_throw_error(env, code.data(), message.c_str());
    return;
  }
  NAPI.napi_throw(env, error_value);
}

}  // namespace quorvane_node
