// The JavaScript class Symbol: a variable name and its kind.
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/symbol_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::symbol {
namespace {

namespace m = symbol_members;
using W = JsSymbol;

// The constructor and the static scalar bind the same function, so new Symbol("x") and
// Symbol.scalar("x") build the same kind of symbol. The other three kinds have static makers only.
// The underscore in operator_ avoids the C++ keyword.
const ClassRegistration registration{W::info, with_value_members<W>({
    method<W, &m::commutativity>("commutativity"),
    constructor<W, &m::scalar>("name"),
    static_method<&m::matrix>("matrix", "name"),
    method<W, &m::name>("name"),
    static_method<&m::operator_>("operator", "name"),
    static_method<&m::quaternion>("quaternion", "name"),
    static_method<&m::scalar>("scalar", "name"),
    method<W, &m::symbol_type>("symbolType"),
})};

}  // namespace
}  // namespace quorvane_node::generated::symbol
