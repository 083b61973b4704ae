#pragma once
// The wrappers of the function-intelligence registry and its records, and
// the conversion of a map of records into a plain object.
#include <utility>

#include "functions/properties/function_properties.hpp"
#include "functions/properties/polynomial_properties.hpp"
#include "functions/properties/properties_map.hpp"
#include "functions/registry/universal_registry.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsPolynomialProperties, quorvane::PolynomialProperties, "PolynomialProperties",
                       "polynomial_properties")
QUORVANE_VALUE_WRAPPER(JsFunctionProperties, quorvane::FunctionProperties, "FunctionProperties",
                       "function_properties")
QUORVANE_VALUE_WRAPPER(JsFunctionFamily, quorvane::FunctionFamily, "FunctionFamily", "function_family")
QUORVANE_VALUE_WRAPPER(JsUniversalFunctionRegistry, quorvane::UniversalFunctionRegistry,
                       "UniversalFunctionRegistry", "universal_function_registry")

// A plain object with one FunctionProperties object per entry, keyed by
// function name. The keys come in the map's (unspecified) order.
inline JsResult<napi_value> function_properties_map_to_js(napi_env env, quorvane::PropertiesMap map) {
  return ToJs<quorvane::PropertiesMap>::make(env, std::move(map));
}

}  // namespace quorvane_node
