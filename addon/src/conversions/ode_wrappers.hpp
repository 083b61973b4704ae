/*
 * Declares the wrapper types that tie the ODE side of the engine to its JavaScript class names.
 * Classes whose objects hold a native value are declared with the value macro, which takes that
 * native type as its second argument. The ones declared with the static macro name no native type
 * at all, only a wrapper and its two names. Member tables are not built here: templates elsewhere
 * in this layer take such a wrapper as their parameter W and reach the native type through
 * W::Value.
 */
#pragma once
// The wrappers of the ODE classes: explanation records and the step
// factory, the worked examples, the solver and detector classes, the
// linear-system solver, the classifier and the classification records.
#include "calculus/ode/classifier.hpp"
#include "calculus/ode/educational/educational_ode_solver.hpp"
#include "calculus/ode/educational/ode_examples.hpp"
#include "calculus/ode/educational/ode_explanation.hpp"
#include "calculus/ode/first_order.hpp"
#include "calculus/ode/systems.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "runtime/static_class.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

// The two strings are the class name and its snake-case form, which puts an underscore before
// every capital except the first. A run of capitals is therefore split letter by letter:
// ODESolutionStep becomes o_d_e_solution_step, not ode_solution_step. Both strings are written out
// by hand, so renaming a class means changing them together, and a new ODE class should be spelled
// by the same pattern.
QUORVANE_VALUE_WRAPPER(JsODESolutionStep, quorvane::ODESolutionStep, "ODESolutionStep", "o_d_e_solution_step")
QUORVANE_VALUE_WRAPPER(JsODEPhase, quorvane::ODEPhase, "ODEPhase", "o_d_e_phase")
QUORVANE_VALUE_WRAPPER(JsODEExplanation, quorvane::ODEExplanation, "ODEExplanation", "o_d_e_explanation")
QUORVANE_STATIC_CLASS(JsODEStepFactory, "ODEStepFactory", "o_d_e_step_factory")
QUORVANE_STATIC_CLASS(JsSpecialStepGenerator, "SpecialStepGenerator", "special_step_generator")
QUORVANE_STATIC_CLASS(JsODEExamples, "ODEExamples", "o_d_e_examples")

QUORVANE_VALUE_WRAPPER(JsODESolver, quorvane::ODESolver, "ODESolver", "o_d_e_solver")
QUORVANE_VALUE_WRAPPER(JsODESolverRegistry, quorvane::ODESolverRegistry, "ODESolverRegistry", "o_d_e_solver_registry")
QUORVANE_VALUE_WRAPPER(JsEducationalODESolver, quorvane::EducationalODESolver, "EducationalODESolver",
                       "educational_o_d_e_solver")
QUORVANE_VALUE_WRAPPER(JsSeparableODESolver, quorvane::SeparableODESolver, "SeparableODESolver",
                       "separable_o_d_e_solver")
QUORVANE_STATIC_CLASS(JsLinearFirstOrderSolver, "LinearFirstOrderSolver", "linear_first_order_solver")
QUORVANE_VALUE_WRAPPER(JsConstantCoeffSecondOrderSolver, quorvane::ConstantCoeffSecondOrderSolver,
                       "ConstantCoeffSecondOrderSolver", "constant_coeff_second_order_solver")
QUORVANE_VALUE_WRAPPER(JsExactODESolver, quorvane::ExactODESolver, "ExactODESolver", "exact_o_d_e_solver")
QUORVANE_VALUE_WRAPPER(JsHomogeneousODESolver, quorvane::HomogeneousODESolver, "HomogeneousODESolver",
                       "homogeneous_o_d_e_solver")
QUORVANE_VALUE_WRAPPER(JsBernoulliODESolver, quorvane::BernoulliODESolver, "BernoulliODESolver",
                       "bernoulli_o_d_e_solver")
QUORVANE_VALUE_WRAPPER(JsLinearSystemSolver, quorvane::LinearSystemSolver, "LinearSystemSolver",
                       "linear_system_solver")

QUORVANE_STATIC_CLASS(JsODEClassifier, "ODEClassifier", "o_d_e_classifier")
QUORVANE_VALUE_WRAPPER(JsODEType, quorvane::ODEType, "ODEType", "o_d_e_type")
QUORVANE_VALUE_WRAPPER(JsInitialCondition, quorvane::InitialCondition, "InitialCondition", "initial_condition")
QUORVANE_VALUE_WRAPPER(JsDifferentialEquation, quorvane::DifferentialEquation, "DifferentialEquation",
                       "differential_equation")
QUORVANE_VALUE_WRAPPER(JsODESolution, quorvane::ODESolution, "ODESolution", "o_d_e_solution")

}  // namespace quorvane_node
