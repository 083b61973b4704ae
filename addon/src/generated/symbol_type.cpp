// The JavaScript class SymbolType: Scalar, Matrix, Operator or Quaternion.
#include "conversions/value_wrappers.hpp"
#include "operations/symbol_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::symbol_type {
namespace {

using quorvane::SymbolType;
using W = JsSymbolType;

const ClassRegistration registration{W::info, {
    method<W, &clone_value<SymbolType>>("cloneValue"),
    constructor<W, &symbol_members::new_symbol_type>(),
    method<W, &equals<SymbolType>>("equals"),
}};

}  // namespace
}  // namespace quorvane_node::generated::symbol_type
