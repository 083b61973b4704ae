// The JavaScript class Expression: no constructor; instances come from the
// static factories and from results.
#include "solving/solvers/differential_equations.hpp"
#include "solving/solvers/expression_operations.hpp"
#include "solving/solvers/fast_path_solvers.hpp"
#include "solving/solvers/polynomial/solver.hpp"
#include "conversions/calculus_wrappers.hpp"
#include "conversions/evaluation_wrappers.hpp"
#include "conversions/format_wrappers.hpp"
#include "conversions/function_property_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "conversions/polynomial_wrappers.hpp"
#include "conversions/solver_wrappers.hpp"
#include "conversions/step_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "conversions/variable_bindings.hpp"
#include "core/evaluation/eval_context.hpp"
#include "core/evaluation/exact.hpp"
#include "core/evaluation/method_call.hpp"
#include "core/evaluation/substitution.hpp"
#include "core/gcd.hpp"
#include "polynomials/classification.hpp"
#include "polynomials/properties.hpp"
#include "polynomials/symbolic_division.hpp"
#include "matrices/matrix_methods.hpp"
#include "calculus/summation/sum_explanations.hpp"
#include "polynomials/explanations/polynomial_explanations.hpp"
#include "educational/explain_expansion.hpp"
#include "educational/explain_factorization.hpp"
#include "educational/explain_simplification.hpp"
#include "formatter/solver_latex.hpp"
#include "functions/registry/function_lookup.hpp"
#include "matrices/operations/matrix_expressions.hpp"
#include "operations/calculus_members.hpp"
#include "operations/complex_members.hpp"
#include "operations/evaluation_members.hpp"
#include "operations/expression_factories.hpp"
#include "operations/expression_queries.hpp"
#include "operations/matrix_members.hpp"
#include "operations/output_members.hpp"
#include "operations/polynomial_members.hpp"
#include "operations/rewriting_members.hpp"
#include "runtime/declare.hpp"
#include "simplify/advanced/advanced_simplify.hpp"
#include "simplify/collect/by_variable.hpp"
#include "simplify/collect/collect.hpp"
#include "simplify/collect/constancy.hpp"
#include "simplify/complex/arithmetic.hpp"
#include "simplify/complex/operations.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/factor/factor.hpp"
#include "simplify/factor/lcm.hpp"
#include "simplify/rational/rational_form.hpp"
#include "simplify/rational/simplify_rational.hpp"
#include "simplify/substitution/pattern_subs.hpp"
#include "simplify/zero_detection/zero_detection.hpp"

namespace quorvane_node::generated::expression {
namespace {

namespace f = factories;
namespace q = queries;
namespace o = output_members;
namespace r = rewriting_members;
namespace c = complex_members;
namespace ev = evaluation_members;
namespace m = matrix_members;
namespace pm = polynomial_members;
namespace calc = calculus_members;
namespace engine = quorvane;
using quorvane::MathConstant;
using W = JsExpression;

// This spelling is a named array because a string literal cannot serve directly as a pointer or
// reference template argument, and unary_function takes the function name as a template argument.
// The static sqrt entry below uses it as unary_function<kSqrt>. The JavaScript method name is a
// separate literal in that entry, so changing this text alters what the factory is given but does
// not rename the method.
constexpr char kSqrt[] = "sqrt";
// Selects a separate instantiation of unary_function, so ln and sqrt share one template body yet
// remain distinct functions that can each be bound at compile time. Only the argument x is left
// for the script to supply.
constexpr char kLn[] = "ln";
// Used by the static factorial factory, which is given this name and the argument x. The instance
// method simplifyFactorial does not go through this constant; it is bound to an engine function of
// its own.
constexpr char kFactorial[] = "factorial";

// For instance entries the receiver fills the first C++ parameter and the string names the rest,
// so a.gcd(b) reaches engine::gcd with a first and b second. Some names share one function: abs
// and complexModulus, or gcd and gcdWithOther, change together when it is edited. Similar names
// can also differ: the instance limit runs calc::limit, while the static
// limitWithExpressionVariablePoint runs f::limit. Named constants such as pi fix their
// MathConstant as a template argument and take nothing from the script, whereas the static
// constant receives its choice at run time through constant_of.
const ClassRegistration registration{W::info, {
    method<W, &engine::complex_modulus>("abs"),
    method<W, &engine::add_rationals>("addRationals", "other"),
    method<W, &engine::advanced_simplify>("advancedSimplify"),
    method<W, &engine::complex_argument>("arg"),
    method<W, &q::as_pow>("asPow"),
    method<W, &q::as_symbol>("asSymbol"),
    method<W, &engine::classify>("classify"),
    shared_form_method<W, &q::clone_value>("cloneValue"),
    method<W, &pm::cofactors>("cofactors", "other"),
    method<W, &pm::cofactors>("cofactorsWithOther", "other"),
    method<W, &engine::collect>("collect", "variable"),
    method<W, &engine::collect_terms>("collectTerms"),
    method<W, &engine::collect_terms>("combineLikeTerms"),
    method<W, &q::commutativity>("commutativity"),
    method<W, &engine::complex_add>("complexAdd", "other"),
    method<W, &engine::complex_argument>("complexArgument"),
    method<W, &engine::complex_conjugate>("complexConjugate"),
    method<W, &engine::complex_divide>("complexDivide", "other"),
    method<W, &engine::complex_modulus>("complexModulus"),
    method<W, &engine::complex_multiply>("complexMultiply", "other"),
    method<W, &engine::complex_subtract>("complexSubtract", "other"),
    method<W, &engine::complex_conjugate>("conjugate"),
    method<W, &q::contains_variable>("containsVariable", "variable"),
    method<W, &engine::content>("content"),
    method<W, &calc::contour_integral>("contourIntegral", "variable"),
    shared_form_method<W, &q::count_variable_occurrences>("countVariableOccurrences", "variable"),
    method<W, &calc::definite_integrate>("definiteIntegrate", "variable, lower, upper"),
    method<W, &pm::degree>("degree", "variable"),
    method<W, &calc::derivative>("derivative", "variable"),
    method<W, &calc::derivative_with_steps>("derivativeWithSteps", "variable, order"),
    method<W, &r::detect_advanced_zero_patterns>("detectAdvancedZeroPatterns"),
    method<W, &engine::detect_zero_patterns>("detectZeroPatterns"),
    method<W, &pm::div_polynomial>("divPolynomial", "divisor, variable"),
    shared_form_method<W, &q::equals>("equals", "other"),
    method<W, &ev::eval_numeric>("evalNumeric", "precision"),
    method<W, &engine::evaluate>("evaluate"),
    method<W, &engine::evaluate_method_call>("evaluateMethodCall"),
    method<W, &engine::evaluate_to_f64>("evaluateToF64"),
    method<W, &engine::evaluate_with_context>("evaluateWithContext", "context"),
    method<W, &engine::expand>("expand"),
    method<W, &r::expand_binomial>("expandBinomial", "a, b, n"),
    method<W, &engine::explain_expansion>("explainExpansion"),
    method<W, &engine::explain_factorization>("explainFactorization"),
    method<W, &engine::explain_finite_sum>("explainFiniteSum", "variable, start, end"),
    method<W, &engine::explain_function>("explainFunction"),
    method<W, &engine::explain_infinite_sum>("explainInfiniteSum", "variable, start"),
    method<W, &quorvane::explain_poly_division_impl>("explainPolyDivision", "divisor, variable"),
    method<W, &quorvane::explain_poly_factorization_impl>("explainPolyFactorization", "variable"),
    method<W, &quorvane::explain_poly_gcd_impl>("explainPolyGcd", "other"),
    method<W, &engine::explain_simplification>("explainSimplification"),
    method<W, &engine::explain_solving_steps>("explainSolvingSteps", "variable"),
    method<W, &r::extract_rational_parts>("extractRationalParts"),
    method<W, &engine::factor>("factor"),
    method<W, &engine::factor_out_gcd>("factorCommon"),
    method<W, &r::factor_difference_of_squares>("factorDifferenceOfSquares", "a, b"),
    method<W, &q::clone_value>("factorGcd"),
    method<W, &q::clone_value>("factorGcdAll"),
    method<W, &engine::factor_out_gcd>("factorOutGcd"),
    method<W, &calc::find_poles>("findPoles", "variable"),
    method<W, &q::find_variables>("findVariables"),
    method<W, &calc::finite_product>("finiteProduct", "variable, start, end"),
    method<W, &calc::finite_sum>("finiteSum", "variable, start, end"),
    method<W, &engine::flatten_add_terms>("flattenAddTerms"),
    shared_form_method<W, &o::format>("format"),
    method<W, &o::format_as>("formatAs", "language"),
    method<W, &engine::gcd>("gcd", "other"),
    method<W, &engine::gcd>("gcdWithOther", "other"),
    method<W, &engine::function_intelligence_of>("getFunctionIntelligence"),
    method<W, &c::imag>("imag"),
    method<W, &calc::infinite_product>("infiniteProduct", "variable, start"),
    method<W, &calc::infinite_sum>("infiniteSum", "variable, start"),
    method<W, &engine::inverse>("inverse"),
    method<W, &r::is_algebraic_zero>("isAlgebraicZero"),
    method<W, &engine::is_constant>("isConstant"),
    method<W, &q::is_diagonal>("isDiagonal"),
    method<W, &pm::is_differentiable>("isDifferentiable", "variable"),
    method<W, &pm::is_divisible_by>("isDivisibleBy", "divisor, variable"),
    method<W, &q::is_function>("isFunction"),
    method<W, &q::is_identity_matrix>("isIdentityMatrix"),
    method<W, &q::is_imaginary>("isImaginary"),
    method<W, &engine::is_intpoly_compatible>("isIntpolyCompatible"),
    method<W, &q::is_matrix>("isMatrix"),
    method<W, &q::is_negative_number>("isNegativeNumber"),
    method<W, &q::is_one>("isOne"),
    method<W, &q::is_one_fast>("isOneFast"),
    method<W, &engine::is_polynomial_impl>("isPolynomial"),
    method<W, &q::is_positive_number>("isPositiveNumber"),
    method<W, &q::is_pure_imaginary>("isPureImaginary"),
    method<W, &q::is_real>("isReal"),
    method<W, &q::is_simple_variable>("isSimpleVariable", "symbol"),
    method<W, &q::is_simple_variable>("isSymbolMatching", "symbol"),
    shared_form_method<W, &engine::is_valid_expression>("isValidExpression"),
    method<W, &q::is_zero>("isZero"),
    method<W, &q::is_zero_fast>("isZeroFast"),
    method<W, &q::is_zero_matrix>("isZeroMatrix"),
    method<W, &calc::integrate>("integrate", "variable, depth"),
    method<W, &calc::laurent_series>("laurentSeries", "variable, point, order"),
    method<W, &engine::lcm>("lcm", "other"),
    method<W, &engine::lcm>("lcmWithOther", "other"),
    method<W, &engine::compute_leading_coefficient_impl>("leadingCoefficient", "variable"),
    method<W, &calc::limit>("limit", "variable, point"),
    method<W, &calc::limit_at_infinity>("limitAtInfinity", "variable"),
    method<W, &calc::limit_at_negative_infinity>("limitAtNegativeInfinity", "variable"),
    method<W, &calc::limit_directed>("limitDirected", "variable, point, direction"),
    method<W, &calc::maclaurin_series>("maclaurinSeries", "variable, order"),
    method<W, &m::matrix_add>("matrixAdd", "other"),
    method<W, &m::matrix_determinant>("matrixDeterminant"),
    method<W, &q::matrix_dimensions>("matrixDimensions"),
    method<W, &m::matrix_inverse>("matrixInverse"),
    method<W, &engine::matrix_multiply>("matrixMultiply", "other"),
    method<W, &engine::matrix_power>("matrixPower", "exponent"),
    method<W, &m::matrix_scalar_multiply>("matrixScalarMultiply", "scalar"),
    method<W, &m::matrix_subtract>("matrixSubtract", "other"),
    method<W, &m::matrix_trace>("matrixTrace"),
    method<W, &m::matrix_transpose>("matrixTranspose"),
    method<W, &engine::multiply_rationals>("multiplyRationals", "other"),
    method<W, &engine::negate>("negate"),
    method<W, &calc::nth_derivative>("nthDerivative", "variable, order"),
    method<W, &engine::poly_div>("polyDiv", "divisor, variable"),
    method<W, &pm::poly_quo>("polyQuo", "divisor, variable"),
    method<W, &pm::poly_rem>("polyRem", "divisor, variable"),
    method<W, &engine::polynomial_cofactors>("polynomialCofactors", "other"),
    method<W, &engine::polynomial_content>("polynomialContent"),
    method<W, &engine::polynomial_degree>("polynomialDegree", "variable"),
    method<W, &engine::polynomial_discriminant>("polynomialDiscriminant", "variable"),
    method<W, &pm::polynomial_divide>("polynomialDivide", "divisor"),
    method<W, &engine::polynomial_gcd>("polynomialGcd", "other"),
    method<W, &engine::polynomial_lcm>("polynomialLcm", "other"),
    method<W, &engine::polynomial_leading_coefficient>("polynomialLeadingCoefficient", "variable"),
    method<W, &engine::polynomial_primitive_part>("polynomialPrimitivePart"),
    method<W, &pm::polynomial_remainder>("polynomialRemainder", "divisor"),
    method<W, &engine::polynomial_resultant>("polynomialResultant", "other, variable"),
    method<W, &engine::polynomial_variables>("polynomialVariables"),
    method<W, &calc::power_series_coefficients>("powerSeriesCoefficients", "variable, point, order"),
    method<W, &engine::primitive_part>("primitivePart"),
    method<W, &pm::quo_polynomial>("quoPolynomial", "divisor, variable"),
    method<W, &q::clone_value>("rationalize"),
    method<W, &c::real>("real"),
    method<W, &pm::rem_polynomial>("remPolynomial", "divisor, variable"),
    method<W, &calc::residue>("residue", "variable, point"),
    method<W, &r::separate_constants>("separateConstants"),
    shared_form_method<W, &q::simplify>("simplify"),
    method<W, &r::simplify_complex_rational>("simplifyComplexRational"),
    method<W, &engine::simplify_factorial>("simplifyFactorial"),
    method<W, &engine::simplify_logarithms>("simplifyLogarithms"),
    method<W, &m::simplify_matrix>("simplifyMatrix"),
    method<W, &engine::simplify_rational>("simplifyRational"),
    method<W, &engine::simplify_special_functions>("simplifySpecialFunctions"),
    method<W, &r::simplify_to_zero>("simplifyToZero"),
    method<W, &engine::simplify_trigonometric>("simplifyTrigonometric"),
    method<W, &engine::solve>("solve", "variable"),
    method<W, &engine::solve_linear>("solveLinear", "variable"),
    method<W, &engine::solve_linear_with_steps>("solveLinearWithSteps", "variable"),
    method<W, &engine::solve_matrix_equation>("solveMatrixEquation", "variable"),
    method<W, &engine::solve_matrix_equation_with_steps>("solveMatrixEquationWithSteps", "variable"),
    method<W, &engine::solve_ode>("solveOde", "dependent, independent"),
    method<W, &engine::solve_ode_with_steps>("solveOdeWithSteps", "variable"),
    method<W, &engine::solve_pde_with_steps>("solvePdeWithSteps", "variable"),
    method<W, &engine::solve_polynomial>("solvePolynomial", "variable"),
    method<W, &engine::solve_polynomial_with_steps>("solvePolynomialWithSteps", "variable"),
    method<W, &engine::solve_quadratic>("solveQuadratic", "variable"),
    method<W, &engine::solve_quadratic_with_steps>("solveQuadraticWithSteps", "variable"),
    method<W, &engine::solve_with_steps>("solveWithSteps", "variable"),
    method<W, &engine::solve_with_steps>("solveWithStepsWithVar", "variable"),
    method<W, &engine::solver_to_latex>("solverToLatex"),
    shared_form_method<W, &engine::subs>("subs", "pattern, replacement"),
    shared_form_method<W, &engine::substitute>("substitute", "substitutions"),
    method<W, &ev::substitute_and_simplify>("substituteAndSimplify", "substitutions"),
    method<W, &calc::taylor_series>("taylorSeries", "variable, point, order"),
    shared_form_method<W, &o::to_latex_with_depth>("toLatexWithDepth", "context, depth"),
    method<W, &c::to_polar>("toPolar"),
    method<W, &c::to_polar>("toPolarForm"),
    method<W, &r::to_rational_form>("toRationalForm"),
    shared_form_method<W, &o::to_simple_with_depth>("toSimpleWithDepth", "context, depth"),
    shared_form_method<W, &o::to_wolfram_with_depth>("toWolframWithDepth", "context, depth"),
    method<W, &engine::total_degree>("totalDegree"),
    method<W, &engine::transpose>("transpose"),
    shared_form_static_method<&f::add>("add", "terms"),
    shared_form_static_method<&f::anticommutator>("anticommutator", "a, b"),
    shared_form_static_method<&f::commutator>("commutator", "a, b"),
    shared_form_static_method<&f::complex>("complex", "real, imag"),
    static_method<&f::constant_of>("constant", "constant"),
    shared_form_static_method<&f::definite_integral>("definiteIntegral", "integrand, variable, lower, upper"),
    shared_form_static_method<&f::derivative>("derivativeWithExpressionVariableOrder", "expression, variable, order"),
    static_method<&f::diagonal_matrix>("diagonalMatrix", "elements"),
    shared_form_static_method<&f::div>("div", "a, b"),
    static_method<&f::div_checked>("divChecked", "a, b"),
    static_method<&f::constant<MathConstant::E>>("e"),
    shared_form_static_method<&f::equation>("equation", "left, right"),
    static_method<&f::constant<MathConstant::EulerGamma>>("eulerGamma"),
    shared_form_static_method<&f::unary_function<kFactorial>>("factorial", "x"),
    static_method<&f::floating>("float", "value"),
    static_method<&engine::from_polar_form>("fromPolar", "magnitude, angle"),
    static_method<&engine::from_polar_form>("fromPolarForm", "magnitude, angle"),
    shared_form_static_method<&f::function>("function", "name, args"),
    static_method<&f::constant<MathConstant::GoldenRatio>>("goldenRatio"),
    static_method<&f::constant<MathConstant::I>>("i"),
    static_method<&f::identity_matrix>("identityMatrix", "size"),
    static_method<&f::constant<MathConstant::Infinity>>("infinity"),
    static_method<&f::integer>("integer", "value"),
    shared_form_static_method<&f::integral>("integral", "integrand, variable"),
    shared_form_static_method<&f::interval>("interval", "start, end, startInclusive, endInclusive"),
    shared_form_static_method<&f::limit>("limitWithExpressionVariablePoint", "expression, variable, point"),
    shared_form_static_method<&f::unary_function<kLn>>("ln", "x"),
    shared_form_static_method<&f::mul>("mul", "factors"),
    static_method<&f::constant<MathConstant::NegativeInfinity>>("negativeInfinity"),
    static_method<&f::constant<MathConstant::Pi>>("pi"),
    shared_form_static_method<&f::pow>("pow", "base, exponent"),
    shared_form_static_method<&f::product>("product", "expression, variable, start, end"),
    static_method<&f::rational>("rational", "numerator, denominator"),
    shared_form_static_method<&f::relation>("relation", "left, right, kind"),
    static_method<&f::scalar_matrix>("scalarMatrix", "size, value"),
    shared_form_static_method<&f::set>("set", "elements"),
    static_method<&engine::simplify_complex>("simplifyComplex", "z"),
    shared_form_static_method<&f::unary_function<kSqrt>>("sqrt", "x"),
    shared_form_static_method<&f::sum>("sum", "expression, variable, start, end"),
    static_method<&f::constant<MathConstant::Undefined>>("undefined"),
    static_method<&f::zero_matrix>("zeroMatrix", "rows, cols"),
}};

}  // namespace
}  // namespace quorvane_node::generated::expression
