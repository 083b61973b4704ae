#pragma once
// The wrapper of the JavaScript class Symbol: one interned Symbol.
#include "core/symbol.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsSymbol, quorvane::Symbol, "Symbol", "symbol")

}  // namespace quorvane_node
