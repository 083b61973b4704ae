#include "runtime/wrap.hpp"

namespace quorvane_node::detail {
namespace {

JsError missing_constructor(const ClassInfo& info) {
  return invalid_arg("The constructor of class `" + std::string(info.js_name) +
                     "` was not found for the conversion: the module is not loaded in this environment");
}

}  // namespace

napi_status attach(napi_env env, Environment& environment, napi_value object, BoxHeader* box, napi_finalize finalize) {
  void* slot = environment.record_box(box);
  napi_status status = NAPI.napi_wrap(env, object, slot, finalize, &environment, nullptr);
  if (status != napi_ok) {
    environment.unrecord_box(slot);
    return status;
  }
  environment.report_box_bytes(env, box->reported_bytes);
  return status;
}

bool is_plain_object(napi_env env, napi_value value) {
  napi_valuetype type;
  return NAPI.napi_typeof(env, value, &type) == napi_ok && type == napi_object;
}

JsResult<Environment*> environment_for(napi_env env, const ClassInfo& info) {
  if (Environment* environment = Environment::of(env)) return environment;
  return missing_constructor(info);
}

napi_value new_instance_of(napi_env env, const Environment& environment, const ClassInfo& info, JsError& error) {
  napi_ref reference = environment.find_constructor(info);
  if (reference == nullptr) {
    error = missing_constructor(info);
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
  if (napi_status status = NAPI.napi_new_instance(env, constructor, 0, nullptr, &instance); status != napi_ok) {
    error = call_failed(env, status, "Failed to construct class `" + info.path() + "`");
    return nullptr;
  }
  return instance;
}

// Only a slot that this environment made is followed: another addon's
// pointer behind an object is refused without being read.
BoxHeader* unwrap_box(napi_env env, napi_value object, const ClassInfo& info) {
  void* data = nullptr;
  if (NAPI.napi_unwrap(env, object, &data) != napi_ok) return nullptr;
  Environment* environment = Environment::of(env);
  BoxHeader* box = environment == nullptr ? nullptr : environment->box_at(data);
  return box != nullptr && box->info == &info ? box : nullptr;
}

}  // namespace quorvane_node::detail
