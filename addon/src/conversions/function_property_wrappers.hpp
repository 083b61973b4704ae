#pragma once
// The wrappers of the function-intelligence records.
#include "functions/properties/polynomial_properties.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsPolynomialProperties, quorvane::PolynomialProperties, "PolynomialProperties",
                       "polynomial_properties")

}  // namespace quorvane_node
