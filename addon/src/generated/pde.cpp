// The JavaScript class Pde: an equation with its dependent function and
// independent variables, and the order and linearity read from them.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::pde {
namespace {

using W = JsPde;
using quorvane::Pde;

Pde make(const quorvane::Expression& equation, const quorvane::Symbol& dependent,
         const std::vector<quorvane::Symbol>& independent) {
  return Pde{equation, dependent, independent};
}

const ClassRegistration registration{W::info, with_value_members<W>({
    constructor<W, &make>("equation, dependentFunction, independentVariables"),
    method<W, &Pde::order>("order"),
    method<W, &Pde::linearity>("linearity"),
})};

}  // namespace
}  // namespace quorvane_node::generated::pde
