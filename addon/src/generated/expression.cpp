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

constexpr char kSqrt[] = "sqrt";
constexpr char kLn[] = "ln";
constexpr char kFactorial[] = "factorial";

const ClassRegistration registration{W::info, {
    method<W, &engine::complex_modulus>("abs"),
    method<W, &engine::add_rationals>("addRationals"),
    method<W, &engine::advanced_simplify>("advancedSimplify"),
    method<W, &engine::complex_argument>("arg"),
    method<W, &q::as_pow>("asPow"),
    method<W, &q::as_symbol>("asSymbol"),
    method<W, &engine::classify>("classify"),
    shared_form_method<W, &q::clone_value>("cloneValue"),
    method<W, &pm::cofactors>("cofactors"),
    method<W, &pm::cofactors>("cofactorsWithOther"),
    method<W, &engine::collect>("collect"),
    method<W, &engine::collect_terms>("collectTerms"),
    method<W, &engine::collect_terms>("combineLikeTerms"),
    method<W, &q::commutativity>("commutativity"),
    method<W, &engine::complex_add>("complexAdd"),
    method<W, &engine::complex_argument>("complexArgument"),
    method<W, &engine::complex_conjugate>("complexConjugate"),
    method<W, &engine::complex_divide>("complexDivide"),
    method<W, &engine::complex_modulus>("complexModulus"),
    method<W, &engine::complex_multiply>("complexMultiply"),
    method<W, &engine::complex_subtract>("complexSubtract"),
    method<W, &engine::complex_conjugate>("conjugate"),
    method<W, &q::contains_variable>("containsVariable"),
    method<W, &engine::content>("content"),
    method<W, &calc::contour_integral>("contourIntegral"),
    shared_form_method<W, &q::count_variable_occurrences>("countVariableOccurrences"),
    method<W, &calc::definite_integrate>("definiteIntegrate"),
    method<W, &pm::degree>("degree"),
    method<W, &calc::derivative>("derivative"),
    method<W, &calc::derivative_with_steps>("derivativeWithSteps"),
    method<W, &r::detect_advanced_zero_patterns>("detectAdvancedZeroPatterns"),
    method<W, &engine::detect_zero_patterns>("detectZeroPatterns"),
    method<W, &pm::div_polynomial>("divPolynomial"),
    shared_form_method<W, &q::equals>("equals"),
    method<W, &ev::eval_numeric>("evalNumeric"),
    method<W, &engine::evaluate>("evaluate"),
    method<W, &engine::evaluate_method_call>("evaluateMethodCall"),
    method<W, &engine::evaluate_to_f64>("evaluateToF64"),
    method<W, &engine::evaluate_with_context>("evaluateWithContext"),
    method<W, &engine::expand>("expand"),
    method<W, &r::expand_binomial>("expandBinomial"),
    method<W, &engine::explain_expansion>("explainExpansion"),
    method<W, &engine::explain_factorization>("explainFactorization"),
    method<W, &engine::explain_finite_sum>("explainFiniteSum"),
    method<W, &engine::explain_function>("explainFunction"),
    method<W, &engine::explain_infinite_sum>("explainInfiniteSum"),
    method<W, &quorvane::explain_poly_division_impl>("explainPolyDivision"),
    method<W, &quorvane::explain_poly_factorization_impl>("explainPolyFactorization"),
    method<W, &quorvane::explain_poly_gcd_impl>("explainPolyGcd"),
    method<W, &engine::explain_simplification>("explainSimplification"),
    method<W, &engine::explain_solving_steps>("explainSolvingSteps"),
    method<W, &r::extract_rational_parts>("extractRationalParts"),
    method<W, &engine::factor>("factor"),
    method<W, &engine::factor_out_gcd>("factorCommon"),
    method<W, &r::factor_difference_of_squares>("factorDifferenceOfSquares"),
    method<W, &q::clone_value>("factorGcd"),
    method<W, &q::clone_value>("factorGcdAll"),
    method<W, &engine::factor_out_gcd>("factorOutGcd"),
    method<W, &calc::find_poles>("findPoles"),
    method<W, &q::find_variables>("findVariables"),
    method<W, &calc::finite_product>("finiteProduct"),
    method<W, &calc::finite_sum>("finiteSum"),
    method<W, &engine::flatten_add_terms>("flattenAddTerms"),
    shared_form_method<W, &o::format>("format"),
    method<W, &o::format_as>("formatAs"),
    method<W, &engine::gcd>("gcd"),
    method<W, &engine::gcd>("gcdWithOther"),
    method<W, &engine::function_intelligence_of>("getFunctionIntelligence"),
    method<W, &c::imag>("imag"),
    method<W, &calc::infinite_product>("infiniteProduct"),
    method<W, &calc::infinite_sum>("infiniteSum"),
    method<W, &engine::inverse>("inverse"),
    method<W, &r::is_algebraic_zero>("isAlgebraicZero"),
    method<W, &engine::is_constant>("isConstant"),
    method<W, &q::is_diagonal>("isDiagonal"),
    method<W, &pm::is_differentiable>("isDifferentiable"),
    method<W, &pm::is_divisible_by>("isDivisibleBy"),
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
    method<W, &q::is_simple_variable>("isSimpleVariable"),
    method<W, &q::is_simple_variable>("isSymbolMatching"),
    shared_form_method<W, &engine::is_valid_expression>("isValidExpression"),
    method<W, &q::is_zero>("isZero"),
    method<W, &q::is_zero_fast>("isZeroFast"),
    method<W, &q::is_zero_matrix>("isZeroMatrix"),
    method<W, &calc::integrate>("integrate"),
    method<W, &calc::laurent_series>("laurentSeries"),
    method<W, &engine::lcm>("lcm"),
    method<W, &engine::lcm>("lcmWithOther"),
    method<W, &engine::compute_leading_coefficient_impl>("leadingCoefficient"),
    method<W, &calc::limit>("limit"),
    method<W, &calc::limit_at_infinity>("limitAtInfinity"),
    method<W, &calc::limit_at_negative_infinity>("limitAtNegativeInfinity"),
    method<W, &calc::limit_directed>("limitDirected"),
    method<W, &calc::maclaurin_series>("maclaurinSeries"),
    method<W, &m::matrix_add>("matrixAdd"),
    method<W, &m::matrix_determinant>("matrixDeterminant"),
    method<W, &q::matrix_dimensions>("matrixDimensions"),
    method<W, &m::matrix_inverse>("matrixInverse"),
    method<W, &engine::matrix_multiply>("matrixMultiply"),
    method<W, &engine::matrix_power>("matrixPower"),
    method<W, &m::matrix_scalar_multiply>("matrixScalarMultiply"),
    method<W, &m::matrix_subtract>("matrixSubtract"),
    method<W, &m::matrix_trace>("matrixTrace"),
    method<W, &m::matrix_transpose>("matrixTranspose"),
    method<W, &engine::multiply_rationals>("multiplyRationals"),
    method<W, &engine::negate>("negate"),
    method<W, &calc::nth_derivative>("nthDerivative"),
    method<W, &engine::poly_div>("polyDiv"),
    method<W, &pm::poly_quo>("polyQuo"),
    method<W, &pm::poly_rem>("polyRem"),
    method<W, &engine::polynomial_cofactors>("polynomialCofactors"),
    method<W, &engine::polynomial_content>("polynomialContent"),
    method<W, &engine::polynomial_degree>("polynomialDegree"),
    method<W, &engine::polynomial_discriminant>("polynomialDiscriminant"),
    method<W, &pm::polynomial_divide>("polynomialDivide"),
    method<W, &engine::polynomial_gcd>("polynomialGcd"),
    method<W, &engine::polynomial_lcm>("polynomialLcm"),
    method<W, &engine::polynomial_leading_coefficient>("polynomialLeadingCoefficient"),
    method<W, &engine::polynomial_primitive_part>("polynomialPrimitivePart"),
    method<W, &pm::polynomial_remainder>("polynomialRemainder"),
    method<W, &engine::polynomial_resultant>("polynomialResultant"),
    method<W, &engine::polynomial_variables>("polynomialVariables"),
    method<W, &calc::power_series_coefficients>("powerSeriesCoefficients"),
    method<W, &engine::primitive_part>("primitivePart"),
    method<W, &pm::quo_polynomial>("quoPolynomial"),
    method<W, &q::clone_value>("rationalize"),
    method<W, &c::real>("real"),
    method<W, &pm::rem_polynomial>("remPolynomial"),
    method<W, &calc::residue>("residue"),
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
    method<W, &engine::solve>("solve"),
    method<W, &engine::solve_linear>("solveLinear"),
    method<W, &engine::solve_linear_with_steps>("solveLinearWithSteps"),
    method<W, &engine::solve_matrix_equation>("solveMatrixEquation"),
    method<W, &engine::solve_matrix_equation_with_steps>("solveMatrixEquationWithSteps"),
    method<W, &engine::solve_ode>("solveOde"),
    method<W, &engine::solve_ode_with_steps>("solveOdeWithSteps"),
    method<W, &engine::solve_pde_with_steps>("solvePdeWithSteps"),
    method<W, &engine::solve_polynomial>("solvePolynomial"),
    method<W, &engine::solve_polynomial_with_steps>("solvePolynomialWithSteps"),
    method<W, &engine::solve_quadratic>("solveQuadratic"),
    method<W, &engine::solve_quadratic_with_steps>("solveQuadraticWithSteps"),
    method<W, &engine::solve_with_steps>("solveWithSteps"),
    method<W, &engine::solve_with_steps>("solveWithStepsWithVar"),
    method<W, &engine::solver_to_latex>("solverToLatex"),
    shared_form_method<W, &engine::subs>("subs"),
    shared_form_method<W, &engine::substitute>("substitute"),
    method<W, &ev::substitute_and_simplify>("substituteAndSimplify"),
    method<W, &calc::taylor_series>("taylorSeries"),
    shared_form_method<W, &o::to_latex_with_depth>("toLatexWithDepth"),
    method<W, &c::to_polar>("toPolar"),
    method<W, &c::to_polar>("toPolarForm"),
    method<W, &r::to_rational_form>("toRationalForm"),
    shared_form_method<W, &o::to_simple_with_depth>("toSimpleWithDepth"),
    shared_form_method<W, &o::to_wolfram_with_depth>("toWolframWithDepth"),
    method<W, &engine::total_degree>("totalDegree"),
    method<W, &engine::transpose>("transpose"),
    shared_form_static_method<&f::add>("add"),
    shared_form_static_method<&f::anticommutator>("anticommutator"),
    shared_form_static_method<&f::commutator>("commutator"),
    shared_form_static_method<&f::complex>("complex"),
    static_method<&f::constant_of>("constant"),
    shared_form_static_method<&f::definite_integral>("definiteIntegral"),
    shared_form_static_method<&f::derivative>("derivativeWithExpressionVariableOrder"),
    static_method<&f::diagonal_matrix>("diagonalMatrix"),
    shared_form_static_method<&f::div>("div"),
    static_method<&f::div_checked>("divChecked"),
    static_method<&f::constant<MathConstant::E>>("e"),
    shared_form_static_method<&f::equation>("equation"),
    static_method<&f::constant<MathConstant::EulerGamma>>("eulerGamma"),
    shared_form_static_method<&f::unary_function<kFactorial>>("factorial"),
    static_method<&f::floating>("float"),
    static_method<&engine::from_polar_form>("fromPolar"),
    static_method<&engine::from_polar_form>("fromPolarForm"),
    shared_form_static_method<&f::function>("function"),
    static_method<&f::constant<MathConstant::GoldenRatio>>("goldenRatio"),
    static_method<&f::constant<MathConstant::I>>("i"),
    static_method<&f::identity_matrix>("identityMatrix"),
    static_method<&f::constant<MathConstant::Infinity>>("infinity"),
    static_method<&f::integer>("integer"),
    shared_form_static_method<&f::integral>("integral"),
    shared_form_static_method<&f::interval>("interval"),
    shared_form_static_method<&f::limit>("limitWithExpressionVariablePoint"),
    shared_form_static_method<&f::unary_function<kLn>>("ln"),
    shared_form_static_method<&f::mul>("mul"),
    static_method<&f::constant<MathConstant::NegativeInfinity>>("negativeInfinity"),
    static_method<&f::constant<MathConstant::Pi>>("pi"),
    shared_form_static_method<&f::pow>("pow"),
    shared_form_static_method<&f::product>("product"),
    static_method<&f::rational>("rational"),
    shared_form_static_method<&f::relation>("relation"),
    static_method<&f::scalar_matrix>("scalarMatrix"),
    shared_form_static_method<&f::set>("set"),
    static_method<&engine::simplify_complex>("simplifyComplex"),
    shared_form_static_method<&f::unary_function<kSqrt>>("sqrt"),
    shared_form_static_method<&f::sum>("sum"),
    static_method<&f::constant<MathConstant::Undefined>>("undefined"),
    static_method<&f::zero_matrix>("zeroMatrix"),
}};

}  // namespace
}  // namespace quorvane_node::generated::expression
