#pragma once
// The constructors through which results are created: the JavaScript layer
// (bindings.js) makes one plain function per class whose prototype is the
// class's and hands them over as [class name, constructor, …] in one call
// of the module's `instanceConstructors`. A result is then a `new` of a
// function that runs no native code, and its objects keep room in
// themselves for the wrapped value, so that creating and wrapping a result
// costs less than through the native wrapping class. The last constructor
// handed over for a class serves (each load of the package hands over its
// own, all with the one prototype); a class that gets none keeps the
// wrapping class.
#include <node_api.h>

namespace quorvane_node {

napi_value adopt_instance_constructors(napi_env env, napi_callback_info info);

}  // namespace quorvane_node
