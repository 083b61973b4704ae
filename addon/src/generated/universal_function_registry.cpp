// The JavaScript class UniversalFunctionRegistry: a registry of its own,
// built by the constructor, answering lookups by exact function name.
#include "conversions/function_property_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::universal_function_registry {
namespace {

using W = JsUniversalFunctionRegistry;
using quorvane::UniversalFunctionRegistry;

const ClassRegistration registration{W::info, {
    default_constructor<W>(),
    method<W, &UniversalFunctionRegistry::get_properties>("getProperties", "name"),
    method<W, &UniversalFunctionRegistry::has_intelligence>("hasIntelligence", "name"),
    method<W, &UniversalFunctionRegistry::list_all_functions>("listAllFunctions"),
    method<W, &UniversalFunctionRegistry::registry_size>("registrySize"),
}};

}  // namespace
}  // namespace quorvane_node::generated::universal_function_registry
