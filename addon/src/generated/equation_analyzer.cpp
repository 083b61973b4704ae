// The JavaScript class EquationAnalyzer: only the static classification.
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/solver_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::equation_analyzer {
namespace {

using W = JsEquationAnalyzer;

const ClassRegistration registration{W::info, {
    static_method<&quorvane::EquationAnalyzer::analyze>("analyze", "equation, variable"),
}};

}  // namespace
}  // namespace quorvane_node::generated::equation_analyzer
