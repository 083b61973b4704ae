#pragma once
// The wrapper of the JavaScript class Symbol: one interned Symbol.
#include "core/symbol.hpp"
#include "runtime/convert.hpp"

namespace quorvane_node {

struct JsSymbol : Wrapper {
  using Value = quorvane::Symbol;
  static constexpr ClassInfo info = class_info("Symbol", "JsSymbol", "symbol");
};

template <>
struct WrapperFor<quorvane::Symbol> {
  using type = JsSymbol;
};

}  // namespace quorvane_node
