/*
 * Reads variable bindings through the shared object reader, with VariableMap choosing the value
 * conversion.
 */
#include "conversions/variable_bindings.hpp"

#include "conversions/object_entries.hpp"

namespace quorvane_node {

JsResult<quorvane::VariableMap> read_variable_bindings(napi_env env, napi_value object) {
  return read_object_entries<quorvane::VariableMap>(env, object, "bindings");
}

}  // namespace quorvane_node
