#pragma once
// Declares the wrapper type of a JavaScript class that holds one native
// value, and maps the value type to it for the conversions.
#include "runtime/convert.hpp"

#define QUORVANE_VALUE_WRAPPER(WrapperType, ValueType, js_name, module)                                    \
  struct WrapperType : ::quorvane_node::Wrapper {                                                          \
    using Value = ValueType;                                                                               \
    static constexpr ::quorvane_node::ClassInfo info = ::quorvane_node::class_info(js_name, #WrapperType, module); \
  };                                                                                                       \
  template <>                                                                                              \
  struct WrapperFor<ValueType> {                                                                           \
    using type = WrapperType;                                                                              \
  };
