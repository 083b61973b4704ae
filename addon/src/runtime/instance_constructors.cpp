/*
 * Takes a flat array of alternating class names and functions from JavaScript and puts each
 * function in place of the constructor the environment remembers for that class. Pairs are handled
 * in order, and the first failure ends the call with an error while the pairs before it stay
 * adopted.
 */
#include "runtime/instance_constructors.hpp"

#include <optional>
#include <string>

#include "runtime/environment.hpp"
#include "runtime/js_error.hpp"
#include "runtime/node_api_table.hpp"
#include "runtime/primitives.hpp"

namespace quorvane_node {
namespace {

// Refuses anything but a function: a result is made with `new` of it.
std::optional<JsError> adopt_one(napi_env env, Environment& environment, napi_value name, napi_value constructor) {
  auto js_name = read_string(env, name);
  if (!js_name) return std::move(js_name).error();
  napi_valuetype type;
  if (napi_status s = NAPI.napi_typeof(env, constructor, &type); s != napi_ok || type != napi_function) {
    return invalid_arg("The constructor of class `" + *js_name + "` is not a function");
  }
  napi_ref reference;
  // The count of 1 makes the reference strong, so the function survives after this callback's
  // handles are gone.
  if (napi_status s = NAPI.napi_create_reference(env, constructor, 1, &reference); s != napi_ok) {
    return JsError{s, "Failed to keep the constructor of class `" + *js_name + "`"};
  }
  napi_ref replaced = nullptr;
  // The local name string is enough here: the lookup never inserts, so the map keeps its own key.
  // Whichever reference loses is deleted: the new one for an unknown class, otherwise the old one.
  if (!environment.replace_constructor(*js_name, reference, replaced)) {
    NAPI.napi_delete_reference(env, reference);
    return invalid_arg("No class `" + *js_name + "` is registered");
  }
  NAPI.napi_delete_reference(env, replaced);
  return std::nullopt;
}

}  // namespace

napi_value adopt_instance_constructors(napi_env env, napi_callback_info info) {
  napi_value list = nullptr;
  std::size_t given = 1;
  if (napi_status s = NAPI.napi_get_cb_info(env, info, &given, &list, nullptr, nullptr); s != napi_ok) {
    return return_error(env, JsError{s, std::string(kCallSetupMessage)});
  }
  Environment* environment = Environment::of(env);
  if (environment == nullptr) return return_error(env, generic_failure("The module is not loaded in this environment"));
  auto length = read_array_length(env, list);
  if (!length) return return_error(env, length.error());
  // A trailing name without a constructor is ignored: for length 5, i takes 0 and 2 and element 4
  // is not read.
  for (std::uint32_t i = 0; i + 1 < *length; i += 2) {
    auto name = read_array_element(env, list, i);
    if (!name) return return_error(env, name.error());
    auto constructor = read_array_element(env, list, i + 1);
    if (!constructor) return return_error(env, constructor.error());
    if (auto failure = adopt_one(env, *environment, *name, *constructor)) return return_error(env, *failure);
  }
  napi_value undefined = nullptr;
  NAPI.napi_get_undefined(env, &undefined);
  return undefined;
}

}  // namespace quorvane_node
