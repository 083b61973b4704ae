#pragma once
// The error value of the binding runtime: a Node-API status, which becomes
// the thrown error's `code`, and the message text; or the JavaScript
// exception that ended the call.
//
// No callback of the addon returns with an exception pending in Node-API.
// Node runs the addon's finalizers while the garbage collector collects,
// and a finalizer that finds an exception pending reports it as uncaught
// from inside the collection, which ends the process; an exception raised
// by a JavaScript function that a Node-API call ran (a getter, a proxy
// trap) is therefore taken from the environment as soon as that call
// reports it, and every error is handed back as a value, which the
// package's JavaScript layer throws (bindings.js).
#include <node_api.h>

#include <string>
#include <string_view>

#include "core/result.hpp"

namespace quorvane_node {

struct JsError {
  napi_status status;
  std::string message;
  // The exception taken from the environment, valid for the call; null for
  // an error of the addon's own.
  napi_value exception = nullptr;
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

// The error of a Node-API call that failed with `status`: a call that ran
// JavaScript which threw gives that exception, taken from the environment.
JsError call_failed(napi_env env, napi_status status, std::string message);

// The exception pending in the environment, taken from it; null when there
// is none.
napi_value take_pending_exception(napi_env env);

// The JavaScript value of the error: its exception, else any exception
// still pending, else a new Error with `code` and `message`; null when none
// can be made.
napi_value error_value(napi_env env, const JsError& error);

// What a callback returns on failure: the environment's failure marker
// with the error's value in its `error` property, for the JavaScript layer
// to throw. Without a marker (the module's state could not be made) the
// value is thrown here.
napi_value return_error(napi_env env, const JsError& error);

// The fixed message of a failed napi_get_cb_info.
inline constexpr std::string_view kCallSetupMessage = "Failed to initialize napi function call.";

}  // namespace quorvane_node
