// The JavaScript class SymbolType: Scalar, Matrix, Operator or Quaternion.
#include "conversions/value_wrappers.hpp"
#include "operations/symbol_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::symbol_type {
namespace {

using W = JsSymbolType;

const ClassRegistration registration{W::info, with_value_members<W>({
    constructor<W, &symbol_members::new_symbol_type>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::symbol_type
