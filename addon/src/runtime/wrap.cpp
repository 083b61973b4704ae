/*
 * Ties native boxes to JavaScript objects through Node-API and finds them again. Wrapping makes an
 * instance from the class constructor the environment keeps, then hangs a slot of the
 * environment's table on it, so the object carries the slot's address and not the box's.
 * Unwrapping goes back from a slot number or the object's native pointer, and yields a box only
 * when its header points at the expected ClassInfo. Both directions need the Environment of the
 * calling napi_env.
 */
#include "runtime/wrap.hpp"

namespace quorvane_node::detail {
namespace {

JsError missing_constructor(const ClassInfo& info) {
  return invalid_arg("The constructor of class `" + std::string(info.js_name) +
                     "` was not found for the conversion: the module is not loaded in this environment");
}

}  // namespace

napi_status attach(napi_env env, Environment& environment, napi_value object, BoxHeader* box, napi_finalize finalize,
                   std::uint64_t& slot) {
  // The slot must exist before napi_wrap, since its address is what the object carries and the
  // finalizer receives. When the wrap is refused, the entry is taken back and neither `slot` nor
  // the reported bytes change.
  const BoxSlots::Taken taken = environment.record_box(box);
  napi_status status = NAPI.napi_wrap(env, object, taken.slot, finalize, &environment, nullptr);
  if (status != napi_ok) {
    environment.unrecord_box(taken.slot);
    return status;
  }
  slot = taken.number;
  environment.report_box_bytes(env, box->reported_bytes);
  return status;
}

JsResult<napi_value> slot_number(napi_env env, std::uint64_t slot) {
  // Below 2^30 a small integer of the JavaScript engine, which an object
  // keeps without a heap number; slots are far fewer than 2^53.
  napi_value number = nullptr;
  const napi_status s = slot <= UINT32_MAX ? NAPI.napi_create_uint32(env, static_cast<std::uint32_t>(slot), &number)
                                           : NAPI.napi_create_int64(env, static_cast<std::int64_t>(slot), &number);
  if (s != napi_ok) {
    return JsError{s, "Failed to create a number"};
  }
  return number;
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
    // A reference whose target was collected reads back as napi_ok with a null value; without the
    // substitute status the error would carry a success code.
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
// pointer behind an object, or any other number, is refused without being
// read.
BoxHeader* unwrap_box(napi_env env, napi_value object, napi_value slot, const ClassInfo& info) {
  Environment* environment = Environment::of(env);
  if (environment == nullptr) return nullptr;
  std::int64_t number = 0;
  // An undefined slot is no number, so this read fails and the object's native pointer is tried. A
  // negative number wraps around, -1 to 2^64 - 1, before the lookup.
  if (slot != nullptr && NAPI.napi_get_value_int64(env, slot, &number) == napi_ok) {
    BoxHeader* box = environment->box_numbered(static_cast<std::uint64_t>(number));
    // Classes are told apart by the address of their ClassInfo; a live box of another class falls
    // through to the native pointer.
    if (box != nullptr && box->info == &info) {
      environment->pin_box(box);
      return box;
    }
  }
  void* data = nullptr;
  if (NAPI.napi_unwrap(env, object, &data) != napi_ok) return nullptr;
  BoxHeader* box = environment->box_at(data);
  return box != nullptr && box->info == &info ? box : nullptr;
}

}  // namespace quorvane_node::detail
