#pragma once
// The Node-API functions the addon calls, held as pointers that the module
// entry resolves by name in the host process. Until then, and for any name
// the host lacks, each pointer is a placeholder that reports itself on
// standard error and fails with napi_generic_failure.
#include <node_api.h>

namespace quorvane_node {

// Version 1 functions in Node-API's own order, then the later ones.
#define QUORVANE_NODE_API_FUNCTIONS(X) \
  X(napi_get_last_error_info)          \
  X(napi_get_undefined)                \
  X(napi_get_null)                     \
  X(napi_get_global)                   \
  X(napi_get_boolean)                  \
  X(napi_create_object)                \
  X(napi_create_array)                 \
  X(napi_create_array_with_length)     \
  X(napi_create_double)                \
  X(napi_create_int32)                 \
  X(napi_create_uint32)                \
  X(napi_create_int64)                 \
  X(napi_create_string_latin1)         \
  X(napi_create_string_utf8)           \
  X(napi_create_symbol)                \
  X(napi_create_function)              \
  X(napi_create_error)                 \
  X(napi_create_type_error)            \
  X(napi_create_range_error)           \
  X(napi_typeof)                       \
  X(napi_get_value_double)             \
  X(napi_get_value_int32)              \
  X(napi_get_value_uint32)             \
  X(napi_get_value_int64)              \
  X(napi_get_value_bool)               \
  X(napi_get_value_string_latin1)      \
  X(napi_get_value_string_utf8)        \
  X(napi_coerce_to_bool)               \
  X(napi_coerce_to_number)             \
  X(napi_coerce_to_object)             \
  X(napi_coerce_to_string)             \
  X(napi_get_prototype)                \
  X(napi_get_property_names)           \
  X(napi_set_property)                 \
  X(napi_has_property)                 \
  X(napi_get_property)                 \
  X(napi_delete_property)              \
  X(napi_has_own_property)             \
  X(napi_set_named_property)           \
  X(napi_has_named_property)           \
  X(napi_get_named_property)           \
  X(napi_set_element)                  \
  X(napi_has_element)                  \
  X(napi_get_element)                  \
  X(napi_delete_element)               \
  X(napi_define_properties)            \
  X(napi_is_array)                     \
  X(napi_get_array_length)             \
  X(napi_strict_equals)                \
  X(napi_call_function)                \
  X(napi_new_instance)                 \
  X(napi_instanceof)                   \
  X(napi_get_cb_info)                  \
  X(napi_get_new_target)               \
  X(napi_define_class)                 \
  X(napi_wrap)                         \
  X(napi_unwrap)                       \
  X(napi_remove_wrap)                  \
  X(napi_create_external)              \
  X(napi_get_value_external)           \
  X(napi_create_reference)             \
  X(napi_delete_reference)             \
  X(napi_reference_ref)                \
  X(napi_reference_unref)              \
  X(napi_get_reference_value)          \
  X(napi_open_handle_scope)            \
  X(napi_close_handle_scope)           \
  X(napi_throw)                        \
  X(napi_throw_error)                  \
  X(napi_throw_type_error)             \
  X(napi_throw_range_error)            \
  X(napi_is_error)                     \
  X(napi_is_exception_pending)         \
  X(napi_get_and_clear_last_exception) \
  X(napi_get_version)                  \
  X(napi_adjust_external_memory)       \
  X(napi_set_instance_data)            \
  X(napi_get_instance_data)

struct NodeApiTable {
#define QUORVANE_NODE_API_FIELD(name) decltype(&::name) name;
  QUORVANE_NODE_API_FUNCTIONS(QUORVANE_NODE_API_FIELD)
#undef QUORVANE_NODE_API_FIELD
};

// The process-wide table; placeholders until resolve_node_api() runs.
extern NodeApiTable NAPI;

// Looks every function up in the host process; a name that is not found
// keeps its placeholder.
void resolve_node_api();

}  // namespace quorvane_node
