// The JavaScript class PolynomialIntelligence: a private copy of the four orthogonal-polynomial families,
// listed as FunctionProperties objects and searched by exact name.
#include "conversions/intelligence_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::polynomial_intelligence {
namespace {

using W = JsPolynomialIntelligence;
using F = quorvane::PolynomialIntelligence;

const ClassRegistration registration{
    W::info, family_members<W, &F::get_all_properties, &F::is_polynomial_function>(
                 "getAllProperties", "isPolynomialFunction")};

}  // namespace
}  // namespace quorvane_node::generated::polynomial_intelligence
