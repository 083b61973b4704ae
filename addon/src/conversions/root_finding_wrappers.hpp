/*
 * Declares the wrapper types that pair the native root-finding configuration, methods and root
 * type with their JavaScript class names.
 */
#pragma once
// The wrappers of the root-finding settings and result records.
#include "solving/root_finding/settings.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

// Each class here is a value wrapper, even the three methods, so their objects hold a native
// value.
QUORVANE_VALUE_WRAPPER(JsRootFindingConfig, quorvane::RootFindingConfig, "RootFindingConfig", "root_finding_config")
QUORVANE_VALUE_WRAPPER(JsBisectionMethod, quorvane::BisectionMethod, "BisectionMethod", "bisection_method")
QUORVANE_VALUE_WRAPPER(JsSecantMethod, quorvane::SecantMethod, "SecantMethod", "secant_method")
QUORVANE_VALUE_WRAPPER(JsNewtonRaphson, quorvane::NewtonRaphson, "NewtonRaphson", "newton_raphson")
QUORVANE_VALUE_WRAPPER(JsRootType, quorvane::RootType, "RootType", "root_type")

}  // namespace quorvane_node
