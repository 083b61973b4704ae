// The JavaScript class ExtensionRegistry: function families added beside
// the built-in ones. Nothing reachable from a script adds one.
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::extension_registry {
namespace {

using W = JsExtensionRegistry;
using quorvane::ExtensionRegistry;

// Builds the merged cache on the first call; the result is a copy.
quorvane::PropertiesMap all_properties(ExtensionRegistry& self) { return self.get_all_properties(); }

const ClassRegistration registration{W::info, {
    default_constructor<W>(),
    method<W, &all_properties>("getAllProperties"),
    method<W, &ExtensionRegistry::has_function>("hasFunction", "name"),
    method<W, &ExtensionRegistry::registered_families>("registeredFamilies"),
}};

}  // namespace
}  // namespace quorvane_node::generated::extension_registry
