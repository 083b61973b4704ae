#pragma once
// The TypeScript types of everything registered, for the package's
// declarations (scripts/declarations.js writes them from this table, and
// the tests compare the written files with it).
//
// Each callback describes itself as a JSON object
//
//   {"names": "name, name", "parameters": [type, ...], "result": type,
//    "codes": "Code Code"}
//
// the types being those that its argument and result conversions name
// (runtime/convert.hpp), and "codes" the `code`s of the errors its result
// carries (empty when the operation itself cannot fail), "names" the
// parameters' names as the registration gives them. The table is
//
//   {"functions": [{"name", "same", ...description}, ...] in registration order,
//    "classes": [{"name", "constructor": description or null,
//                 "members": [{"name", "static", "same", ...description}, ...]}, ...]}
//
// where "same" lists the other names of the class (or of the free
// functions) registered with the same native function.
#include <node_api.h>

#include <string>
#include <string_view>
#include <vector>

namespace quorvane_node {

std::string signature_json(const std::vector<std::string>& parameters, const std::string& result,
                           std::string_view codes);

// The module's `types()`: the table above as JSON text, read from the
// registration tables when called.
napi_value describe_types(napi_env env, napi_callback_info info);

}  // namespace quorvane_node
