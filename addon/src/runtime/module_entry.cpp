// The module entry that Node.js calls after the load-time initialisers have
// filled the tables: resolve Node-API, create the environment's state, set
// every free function on the exports in table order, then define every
// class.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/environment.hpp"
#include "runtime/js_error.hpp"
#include "runtime/node_api_table.hpp"
#include "runtime/registry.hpp"

namespace quorvane_node {
namespace {

// Throws the error and goes on; registration never stops at one failure.
void report(napi_env env, napi_status status, std::string message) {
  throw_error(env, JsError{status == napi_ok ? napi_generic_failure : status, std::move(message)});
}

void set_free_functions(napi_env env, napi_value exports) {
  for (const ExportEntry& entry : export_table_snapshot()) {
    napi_value function;
    napi_status status =
        NAPI.napi_create_function(env, entry.js_name.data(), entry.js_name.size(), entry.callback, nullptr, &function);
    if (status != napi_ok) {
      report(env, status, "Failed to register function `" + std::string(entry.native_name) + "`");
      continue;
    }
    const std::string name(entry.js_name);
    status = NAPI.napi_set_named_property(env, exports, name.c_str(), function);
    if (status != napi_ok) report(env, status, "Failed to register export `" + name + "`");
  }
}

void no_constructor_message(napi_env env) {
  NAPI.napi_throw_error(env, nullptr, "Class contains no `constructor`, can not new it!");
}

napi_value no_constructor(napi_env env, napi_callback_info) {
  if (!factory_flag()) no_constructor_message(env);
  return nullptr;
}

napi_property_descriptor descriptor_of(const MemberEntry& member) {
  // The names are NUL-terminated literals.
  return napi_property_descriptor{member.js_name.data(), nullptr, member.callback, nullptr, nullptr, nullptr,
                                  member.attributes, nullptr};
}

// Instance methods go onto the prototype as plain functions, so that the
// receiver check is the binding's own (and its error the binding's own)
// rather than the engine's signature check.
void define_classes(napi_env env, napi_value exports, Environment* environment) {
  for (const ClassEntry& entry : class_table_snapshot()) {
    const std::string class_name(entry.info->js_name);
    napi_callback constructor = nullptr;
    std::vector<napi_property_descriptor> statics, methods;
    for (const MemberEntry& member : entry.members) {
      if (member.is_constructor) {
        if (constructor == nullptr) constructor = member.callback;
      } else {
        ((member.attributes & napi_static) ? statics : methods).push_back(descriptor_of(member));
      }
    }
    napi_value js_class, prototype;
    napi_status status =
        NAPI.napi_define_class(env, class_name.c_str(), class_name.size(), constructor ? constructor : &no_constructor,
                               nullptr, statics.size(), statics.data(), &js_class);
    if (status == napi_ok) status = NAPI.napi_get_named_property(env, js_class, "prototype", &prototype);
    if (status == napi_ok) status = NAPI.napi_define_properties(env, prototype, methods.size(), methods.data());
    if (status != napi_ok) {
      report(env, status, "Failed to register class `" + class_name + "`");
      continue;
    }
    napi_ref reference;
    if (environment != nullptr && NAPI.napi_create_reference(env, js_class, 1, &reference) == napi_ok) {
      environment->remember_constructor(entry.info->js_name, reference);
    }
    status = NAPI.napi_set_named_property(env, exports, class_name.c_str(), js_class);
    if (status != napi_ok) report(env, status, "Failed to register class `" + class_name + "`");
  }
}

}  // namespace
}  // namespace quorvane_node

// The Node-API version the host runs the module under: the one the module
// is built for, under which the host runs the wrappers' finalizers on a
// later turn of the event loop. Under the experimental version Node 20
// calls them while the garbage collector runs, and a collection that
// starts while the host throws an error of this module's call reports
// that error as uncaught from the finalizer and aborts the process.
extern "C" __attribute__((visibility("default"))) int32_t node_api_module_get_api_version_v1() { return NAPI_VERSION; }

extern "C" __attribute__((visibility("default"))) napi_value napi_register_module_v1(napi_env env, napi_value exports) {
  using namespace quorvane_node;
  resolve_node_api();
  Environment* environment = nullptr;
  if (napi_status status = Environment::install(env); status != napi_ok) {
    report(env, status, "Failed to create the state of the module in this environment");
  } else {
    environment = Environment::of(env);
  }
  set_free_functions(env, exports);
  define_classes(env, exports, environment);
  return exports;
}

