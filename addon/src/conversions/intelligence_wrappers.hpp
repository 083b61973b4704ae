#pragma once
// The wrappers of the per-family intelligence objects and of the classical
// orthogonal polynomials.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conversions/function_property_wrappers.hpp"
#include "conversions/js_expression.hpp"
#include "conversions/js_symbol.hpp"
#include "core/expression.hpp"
#include "functions/evaluators.hpp"
#include "functions/families/chebyshev.hpp"
#include "functions/families/elementary.hpp"
#include "functions/families/number_theory.hpp"
#include "functions/families/polynomial.hpp"
#include "functions/families/special_functions.hpp"
#include "functions/polynomials/orthogonal_families.hpp"
#include "runtime/declare.hpp"
#include "runtime/static_class.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

QUORVANE_VALUE_WRAPPER(JsAbsoluteValueIntelligence, quorvane::AbsoluteValueIntelligence, "AbsoluteValueIntelligence",
                       "absolute_value_intelligence")
QUORVANE_VALUE_WRAPPER(JsSqrtIntelligence, quorvane::SqrtIntelligence, "SqrtIntelligence", "sqrt_intelligence")
QUORVANE_VALUE_WRAPPER(JsTrigonometricIntelligence, quorvane::TrigonometricIntelligence, "TrigonometricIntelligence",
                       "trigonometric_intelligence")
QUORVANE_VALUE_WRAPPER(JsExponentialIntelligence, quorvane::ExponentialIntelligence, "ExponentialIntelligence",
                       "exponential_intelligence")
QUORVANE_VALUE_WRAPPER(JsLogarithmicIntelligence, quorvane::LogarithmicIntelligence, "LogarithmicIntelligence",
                       "logarithmic_intelligence")
QUORVANE_VALUE_WRAPPER(JsHyperbolicIntelligence, quorvane::HyperbolicIntelligence, "HyperbolicIntelligence",
                       "hyperbolic_intelligence")
QUORVANE_VALUE_WRAPPER(JsElementaryIntelligence, quorvane::ElementaryIntelligence, "ElementaryIntelligence",
                       "elementary_intelligence")
QUORVANE_VALUE_WRAPPER(JsLegendreIntelligence, quorvane::LegendreIntelligence, "LegendreIntelligence",
                       "legendre_intelligence")
QUORVANE_VALUE_WRAPPER(JsHermiteIntelligence, quorvane::HermiteIntelligence, "HermiteIntelligence",
                       "hermite_intelligence")
QUORVANE_VALUE_WRAPPER(JsLaguerreIntelligence, quorvane::LaguerreIntelligence, "LaguerreIntelligence",
                       "laguerre_intelligence")
QUORVANE_VALUE_WRAPPER(JsChebyshevIntelligence, quorvane::ChebyshevIntelligence, "ChebyshevIntelligence",
                       "chebyshev_intelligence")
QUORVANE_VALUE_WRAPPER(JsPolynomialIntelligence, quorvane::PolynomialIntelligence, "PolynomialIntelligence",
                       "polynomial_intelligence")
QUORVANE_VALUE_WRAPPER(JsNumberTheoryIntelligence, quorvane::NumberTheoryIntelligence, "NumberTheoryIntelligence",
                       "number_theory_intelligence")
QUORVANE_VALUE_WRAPPER(JsSpecialIntelligence, quorvane::SpecialIntelligence, "SpecialIntelligence",
                       "special_intelligence")

QUORVANE_STATIC_CLASS(JsLegendre, "Legendre", "legendre")
QUORVANE_STATIC_CLASS(JsLaguerre, "Laguerre", "laguerre")
QUORVANE_STATIC_CLASS(JsHermite, "Hermite", "hermite")
QUORVANE_STATIC_CLASS(JsChebyshevU, "ChebyshevU", "chebyshev_u")
QUORVANE_STATIC_CLASS(JsChebyshevT, "ChebyshevT", "chebyshev_t")

// The members of a family class: a constructor that builds every family the
// class holds, a listing of copies of their records and a membership test
// by exact name.
template <class W, auto Listing, auto Membership>
std::vector<MemberEntry> family_members(std::string_view listing, std::string_view membership) {
  return {default_constructor<W>(), method<W, Listing>(listing), method<W, Membership>(membership, "name")};
}

// The static members of one orthogonal family. Degrees are bounded before
// any work: evaluation takes one float step per degree, the expansion a
// coefficient vector whose numbers grow with the degree.
template <class Family>
struct OrthogonalMembers {
  using EvaluationDegree = Count<quorvane::orthogonal::kMaxRecurrenceSteps>;
  using ExpansionDegree = Count<quorvane::evaluators::kMaxOrthogonalDegree>;

  static double evaluate(EvaluationDegree n, double x) { return Family::evaluate(n.value, x); }
  static quorvane::Expression polynomial(ExpansionDegree n, const quorvane::Symbol& variable) {
    return Family::polynomial(n.value, variable);
  }
  // Any degree: the bits of a negative one read as unsigned; constant work.
  static std::array<double, 3> recurrence_coefficients(std::int64_t n) {
    return Family::recurrence_coefficients(static_cast<std::uint64_t>(n));
  }

  static std::vector<MemberEntry> members() {
    return {static_method<&evaluate>("evaluate", "n, x"), static_method<&polynomial>("polynomial", "n, variable"),
            static_method<&recurrence_coefficients>("recurrenceCoefficients", "n")};
  }
};

}  // namespace quorvane_node
