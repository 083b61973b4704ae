#pragma once
// Declares the wrapper type of a JavaScript class that has only static
// methods and never holds a value.
#include "runtime/class_info.hpp"

#define QUORVANE_STATIC_CLASS(WrapperType, js_name, module)                                                \
  struct WrapperType {                                                                                     \
    static constexpr ::quorvane_node::ClassInfo info = ::quorvane_node::class_info(js_name, #WrapperType, module); \
  };
