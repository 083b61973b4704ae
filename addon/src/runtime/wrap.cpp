#include "runtime/wrap.hpp"

namespace quorvane_node::detail {

napi_value new_instance_of(napi_env env, const ClassInfo& info, JsError& error) {
  napi_ref reference = find_constructor(info.js_name);
  if (reference == nullptr) {
    error = invalid_arg("The constructor of class `" + std::string(info.js_name) +
                        "` was not found for the conversion: the module is not loaded in this environment");
    return nullptr;
  }
  napi_value constructor;
  if (napi_status status = NAPI.napi_get_reference_value(env, reference, &constructor);
      status != napi_ok || constructor == nullptr) {
    error = JsError{status == napi_ok ? napi_generic_failure : status,
                    "Failed to get constructor reference of class `" + info.path() + "`"};
    return nullptr;
  }
  napi_value instance = nullptr;
  set_factory_flag(true);
  napi_status status = NAPI.napi_new_instance(env, constructor, 0, nullptr, &instance);
  set_factory_flag(false);
  if (status != napi_ok) {
    error = JsError{status, "Failed to construct class `" + info.path() + "`"};
    return nullptr;
  }
  return instance;
}

void* unwrap_tagged(napi_env env, napi_value object, const ClassInfo& info) {
  // Only objects can carry a tag; asking about a primitive would leave a
  // pending exception behind.
  napi_valuetype type;
  if (NAPI.napi_typeof(env, object, &type) != napi_ok || (type != napi_object && type != napi_function)) return nullptr;
  bool tagged = false;
  if (NAPI.napi_check_object_type_tag(env, object, &info.tag, &tagged) != napi_ok || !tagged) return nullptr;
  void* data = nullptr;
  if (NAPI.napi_unwrap(env, object, &data) != napi_ok) return nullptr;
  return data;
}

}  // namespace quorvane_node::detail
