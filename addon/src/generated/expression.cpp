// The JavaScript class Expression: no constructor; instances come from the
// static factories and from results.
#include "conversions/format_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/expression_factories.hpp"
#include "operations/expression_queries.hpp"
#include "operations/output_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::expression {
namespace {

namespace f = factories;
namespace q = queries;
namespace o = output_members;
using quorvane::MathConstant;
using W = JsExpression;

constexpr char kSqrt[] = "sqrt";
constexpr char kLn[] = "ln";
constexpr char kFactorial[] = "factorial";

const ClassRegistration registration{W::info, {
    method<W, &q::as_pow>("asPow"),
    method<W, &q::as_symbol>("asSymbol"),
    method<W, &q::clone_value>("cloneValue"),
    method<W, &q::commutativity>("commutativity"),
    method<W, &q::contains_variable>("containsVariable"),
    method<W, &q::count_variable_occurrences>("countVariableOccurrences"),
    method<W, &q::equals>("equals"),
    method<W, &q::find_variables>("findVariables"),
    method<W, &o::format>("format"),
    method<W, &o::format_as>("formatAs"),
    method<W, &q::is_diagonal>("isDiagonal"),
    method<W, &q::is_function>("isFunction"),
    method<W, &q::is_identity_matrix>("isIdentityMatrix"),
    method<W, &q::is_imaginary>("isImaginary"),
    method<W, &q::is_matrix>("isMatrix"),
    method<W, &q::is_negative_number>("isNegativeNumber"),
    method<W, &q::is_one>("isOne"),
    method<W, &q::is_one_fast>("isOneFast"),
    method<W, &q::is_positive_number>("isPositiveNumber"),
    method<W, &q::is_pure_imaginary>("isPureImaginary"),
    method<W, &q::is_real>("isReal"),
    method<W, &q::is_simple_variable>("isSimpleVariable"),
    method<W, &q::is_simple_variable>("isSymbolMatching"),
    method<W, &q::is_zero>("isZero"),
    method<W, &q::is_zero_fast>("isZeroFast"),
    method<W, &q::is_zero_matrix>("isZeroMatrix"),
    method<W, &q::matrix_dimensions>("matrixDimensions"),
    method<W, &q::simplify>("simplify"),
    method<W, &o::to_latex_with_depth>("toLatexWithDepth"),
    method<W, &o::to_simple_with_depth>("toSimpleWithDepth"),
    method<W, &o::to_wolfram_with_depth>("toWolframWithDepth"),
    static_method<&f::add>("add"),
    static_method<&f::anticommutator>("anticommutator"),
    static_method<&f::commutator>("commutator"),
    static_method<&f::complex>("complex"),
    static_method<&f::constant_of>("constant"),
    static_method<&f::definite_integral>("definiteIntegral"),
    static_method<&f::derivative>("derivativeWithExpressionVariableOrder"),
    static_method<&f::diagonal_matrix>("diagonalMatrix"),
    static_method<&f::div>("div"),
    static_method<&f::div_checked>("divChecked"),
    static_method<&f::constant<MathConstant::E>>("e"),
    static_method<&f::equation>("equation"),
    static_method<&f::constant<MathConstant::EulerGamma>>("eulerGamma"),
    static_method<&f::unary_function<kFactorial>>("factorial"),
    static_method<&f::floating>("float"),
    static_method<&f::function>("function"),
    static_method<&f::constant<MathConstant::GoldenRatio>>("goldenRatio"),
    static_method<&f::constant<MathConstant::I>>("i"),
    static_method<&f::identity_matrix>("identityMatrix"),
    static_method<&f::constant<MathConstant::Infinity>>("infinity"),
    static_method<&f::integer>("integer"),
    static_method<&f::integral>("integral"),
    static_method<&f::interval>("interval"),
    static_method<&f::limit>("limitWithExpressionVariablePoint"),
    static_method<&f::unary_function<kLn>>("ln"),
    static_method<&f::mul>("mul"),
    static_method<&f::constant<MathConstant::NegativeInfinity>>("negativeInfinity"),
    static_method<&f::constant<MathConstant::Pi>>("pi"),
    static_method<&f::pow>("pow"),
    static_method<&f::product>("product"),
    static_method<&f::rational>("rational"),
    static_method<&f::relation>("relation"),
    static_method<&f::scalar_matrix>("scalarMatrix"),
    static_method<&f::set>("set"),
    static_method<&f::unary_function<kSqrt>>("sqrt"),
    static_method<&f::sum>("sum"),
    static_method<&f::constant<MathConstant::Undefined>>("undefined"),
    static_method<&f::zero_matrix>("zeroMatrix"),
}};

}  // namespace
}  // namespace quorvane_node::generated::expression
