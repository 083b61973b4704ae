// The module entry that Node.js calls after the load-time initialisers have
// filled the tables: resolve Node-API, create the environment's state and
// hand the package's JavaScript layer (bindings.js) what it builds the
// module from:
//
//   failure    the failure marker that callbacks return with their error
//              (runtime/js_error.hpp)
//   functions  [JavaScript name, callback, arity, result class] per free
//              function, in table order
//   classes    [class name, wrapping class, constructor callback or null,
//              its arity, [member name, callback, is static, arity, result
//              class] per member in ascending byte order of the names] per
//              class
//
// The result class is the name of the class whose object the JavaScript
// layer makes for the result before the call (runtime/declare.hpp), or
// null.
//   error      the first registration failure, when there is one
//   types      a function that returns the TypeScript types of all these
//              (runtime/type_table.hpp), for the package's declarations
//   instanceConstructors
//              a function that takes the constructors of results made by
//              the JavaScript layer (runtime/instance_constructors.hpp)
//
// The wrapping class is the native class whose prototype becomes the
// prototype of the class that scripts see, so that results and objects
// made with new share it; the conversions create results through it until
// the JavaScript layer hands over the constructors of its own that share
// that prototype (instanceConstructors).
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/environment.hpp"
#include "runtime/instance_constructors.hpp"
#include "runtime/js_error.hpp"
#include "runtime/node_api_table.hpp"
#include "runtime/registry.hpp"
#include "runtime/type_table.hpp"

namespace quorvane_node {
namespace {

// Builds the tables; the first failure is kept and the rest goes on.
class Tables {
 public:
  explicit Tables(napi_env env) : env_(env) {}

  void fail(napi_status status, std::string message) {
    if (!error_) error_ = JsError{status == napi_ok ? napi_generic_failure : status, std::move(message)};
  }
  const std::optional<JsError>& error() const { return error_; }

  napi_value array() {
    napi_value out = nullptr;
    if (napi_status s = NAPI.napi_create_array(env_, &out); s != napi_ok) fail(s, "Failed to create napi Array");
    return out;
  }
  napi_value text(std::string_view value) {
    napi_value out = nullptr;
    NAPI.napi_create_string_utf8(env_, value.data(), value.size(), &out);
    return out;
  }
  napi_value number(unsigned value) {
    napi_value out = nullptr;
    NAPI.napi_create_uint32(env_, value, &out);
    return out;
  }
  napi_value boolean(bool value) {
    napi_value out = nullptr;
    NAPI.napi_get_boolean(env_, value, &out);
    return out;
  }
  // The name of a callback's result class, or null.
  napi_value result_class(const Callback& callback) {
    return callback.result_class == nullptr ? null_value() : text(callback.result_class->js_name);
  }
  napi_value null_value() {
    napi_value out = nullptr;
    NAPI.napi_get_null(env_, &out);
    return out;
  }
  napi_value function(std::string_view js_name, napi_callback callback, napi_status& status) {
    napi_value out = nullptr;
    status = NAPI.napi_create_function(env_, js_name.data(), js_name.size(), callback, nullptr, &out);
    return out;
  }
  // Appends the values to the array; false when one could not be set.
  bool push(napi_value array, std::initializer_list<napi_value> values) {
    std::uint32_t length = 0;
    if (array == nullptr || NAPI.napi_get_array_length(env_, array, &length) != napi_ok) return false;
    for (napi_value value : values) {
      if (value == nullptr || NAPI.napi_set_element(env_, array, length++, value) != napi_ok) return false;
    }
    return true;
  }

 private:
  napi_env env_;
  std::optional<JsError> error_;
};

napi_value free_functions(Tables& tables) {
  napi_value list = tables.array();
  for (const ExportEntry& entry : export_table_snapshot()) {
    napi_status status;
    napi_value function = tables.function(entry.js_name, entry.callback.callback, status);
    if (status != napi_ok) {
      tables.fail(status, "Failed to register function `" + std::string(entry.native_name) + "`");
      continue;
    }
    if (!tables.push(list, {tables.text(entry.js_name), function, tables.number(entry.callback.arity),
                            tables.result_class(entry.callback)})) {
      tables.fail(napi_generic_failure, "Failed to register export `" + std::string(entry.js_name) + "`");
    }
  }
  return list;
}

// The wrapping class's constructor: the conversions create instances
// through it and attach their values themselves.
napi_value wrapping_constructor(napi_env, napi_callback_info) { return nullptr; }

// One class's entry, or null when it could not be made.
napi_value class_entry(Tables& tables, napi_env env, const ClassEntry& entry, Environment* environment) {
  const std::string_view name = entry.info->js_name;
  napi_value wrapping;
  if (napi_status s = NAPI.napi_define_class(env, name.data(), name.size(), &wrapping_constructor, nullptr, 0, nullptr,
                                             &wrapping);
      s != napi_ok) {
    tables.fail(s, "Failed to register class `" + std::string(name) + "`");
    return nullptr;
  }
  napi_ref reference;
  if (environment != nullptr && NAPI.napi_create_reference(env, wrapping, 1, &reference) == napi_ok) {
    environment->remember_constructor(name, reference);
  }
  napi_value constructor = tables.null_value(), constructor_arity = tables.number(0);
  bool has_constructor = false;
  napi_value members = tables.array();
  bool complete = true;
  for (const MemberEntry& member : entry.members) {
    napi_status status;
    napi_value function = tables.function(member.js_name, member.callback.callback, status);
    if (status != napi_ok) {
      complete = false;
    } else if (member.is_constructor) {
      // The first constructor registered is the class's.
      if (!has_constructor) {
        constructor = function;
        constructor_arity = tables.number(member.callback.arity);
        has_constructor = true;
      }
    } else {
      complete = tables.push(members, {tables.text(member.js_name), function,
                                       tables.boolean(member.attributes & napi_static),
                                       tables.number(member.callback.arity),
                                       tables.result_class(member.callback)}) &&
                 complete;
    }
  }
  napi_value out = tables.array();
  if (!complete || !tables.push(out, {tables.text(name), wrapping, constructor, constructor_arity, members})) {
    tables.fail(napi_generic_failure, "Failed to register class `" + std::string(name) + "`");
    return nullptr;
  }
  return out;
}

napi_value classes(Tables& tables, napi_env env, Environment* environment) {
  napi_value list = tables.array();
  for (const ClassEntry& entry : class_table_snapshot()) {
    if (napi_value one = class_entry(tables, env, entry, environment)) tables.push(list, {one});
  }
  return list;
}

// The failure marker: an object with its own writable `error` property,
// so that storing an error into it never reaches a setter that a script
// may have put on Object.prototype.
napi_value failure_marker(Tables& tables, napi_env env, Environment* environment) {
  napi_value marker = nullptr, undefined = nullptr;
  NAPI.napi_get_undefined(env, &undefined);
  const napi_property_descriptor described{"error", nullptr, nullptr, nullptr, nullptr, undefined, napi_writable,
                                           nullptr};
  napi_ref reference;
  if (NAPI.napi_create_object(env, &marker) != napi_ok ||
      NAPI.napi_define_properties(env, marker, 1, &described) != napi_ok ||
      NAPI.napi_create_reference(env, marker, 1, &reference) != napi_ok) {
    tables.fail(napi_generic_failure, "Failed to create the failure marker of the module");
    return nullptr;
  }
  if (environment != nullptr) environment->remember_failure_marker(reference);
  return marker;
}

void set(Tables& tables, napi_env env, napi_value exports, const char* key, napi_value value) {
  if (value == nullptr) return;
  if (napi_status s = NAPI.napi_set_named_property(env, exports, key, value); s != napi_ok) {
    tables.fail(s, "Failed to register export `" + std::string(key) + "`");
  }
}

}  // namespace
}  // namespace quorvane_node

// The Node-API version the host runs the module under: the experimental
// one, under which the host calls the boxes' basic finalizers while the
// garbage collector runs (runtime/wrap.hpp). No callback leaves an
// exception pending (runtime/js_error.hpp), which a finalizer run by a
// collection would otherwise report as uncaught.
extern "C" __attribute__((visibility("default"))) int32_t node_api_module_get_api_version_v1() {
  return NAPI_VERSION_EXPERIMENTAL;
}

extern "C" __attribute__((visibility("default"))) napi_value napi_register_module_v1(napi_env env, napi_value exports) {
  using namespace quorvane_node;
  resolve_node_api();
  Tables tables(env);
  Environment* environment = nullptr;
  if (napi_status status = Environment::install(env); status != napi_ok) {
    tables.fail(status, "Failed to create the state of the module in this environment");
  } else {
    environment = Environment::of(env);
  }
  set(tables, env, exports, "failure", failure_marker(tables, env, environment));
  set(tables, env, exports, "functions", free_functions(tables));
  set(tables, env, exports, "classes", classes(tables, env, environment));
  napi_status status;
  napi_value types = tables.function("types", &describe_types, status);
  if (status != napi_ok) tables.fail(status, "Failed to register function `types`");
  set(tables, env, exports, "types", types);
  napi_value adopt = tables.function("instanceConstructors", &adopt_instance_constructors, status);
  if (status != napi_ok) tables.fail(status, "Failed to register function `instanceConstructors`");
  set(tables, env, exports, "instanceConstructors", adopt);
  if (tables.error()) set(tables, env, exports, "error", error_value(env, *tables.error()));
  return exports;
}
