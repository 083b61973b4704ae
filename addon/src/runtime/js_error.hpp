#pragma once
// The error value of the binding runtime: a Node-API status, which becomes
// the thrown error's `code`, and the message text.
#include <node_api.h>

#include <string>
#include <string_view>

#include "core/result.hpp"

namespace quorvane_node {

struct JsError {
  napi_status status;
  std::string message;
};

template <class T>
using JsResult = quorvane::Result<T, JsError>;

inline JsError invalid_arg(std::string message) { return JsError{napi_invalid_arg, std::move(message)}; }
inline JsError generic_failure(std::string message) { return JsError{napi_generic_failure, std::move(message)}; }

// The `code` text of a status: "InvalidArg", "GenericFailure", …, or
// "Unknown" outside the listed statuses.
std::string_view status_name(napi_status status) noexcept;

// Messages longer than this are cut (with "…") when thrown.
inline constexpr std::size_t kMaxMessageBytes = 4096;

// Throws the error into the environment: nothing for a pending exception,
// the pending exception again when there is one, else a new Error with
// `code` and `message`.
void throw_error(napi_env env, const JsError& error);

// The fixed message of a failed napi_get_cb_info.
inline constexpr std::string_view kCallSetupMessage = "Failed to initialize napi function call.";

}  // namespace quorvane_node
