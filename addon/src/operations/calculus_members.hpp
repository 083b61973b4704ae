/*
 * Declares the native functions behind the calculus members, together with the argument types that
 * carry their limits. Count and Ranged put the permitted range into the signature, so the
 * definitions can narrow to 32 bits without testing again. Functions whose first parameter is
 * called self act on an Expression; the rest take all their operands as plain arguments. Changing
 * a bound here changes what scripts may pass, and the casts in the definitions depend on those
 * bounds.
 */
#pragma once
// The calculus members of Expression and of the limit, series, summation
// and residue classes where the engine operation needs adapting: bounded
// orders and counts, fixed starting depths and points.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "calculus/limits/limits.hpp"
#include "calculus/summation/summation.hpp"
#include "core/expression.hpp"
#include "core/math_error.hpp"
#include "educational/step_by_step_explanation.hpp"
#include "operations/limits.hpp"
#include "runtime/convert.hpp"
#include "runtime/keyword.hpp"

namespace quorvane_node::calculus_members {

using quorvane::Expression;
using quorvane::Symbol;
// Orders of derivatives and series.
using Order = Count<kMaxDerivativeOrder>;
// Arguments of factorials and binomial coefficients.
inline constexpr std::uint64_t kMaxFactorialArgument = 10000;
using FactorialArgument = Count<kMaxFactorialArgument>;
// Pole orders of a residue formula.
using PoleOrder = Ranged<1, static_cast<std::int64_t>(kMaxDerivativeOrder)>;

// The first derivative only; nth_derivative takes an order and goes through a different engine
// entry point.
Expression derivative(const Expression& self, const Symbol& variable);
// Order is a Count, so it has an upper bound but, unlike PoleOrder, no lower bound of 1.
Expression nth_derivative(const Expression& self, const Symbol& variable, Order order);
// A negative depth keeps its bits, so it is above every depth limit.
Expression integrate(const Expression& self, const Symbol& variable, std::int64_t depth);
Expression definite_integrate(const Expression& self, const Symbol& variable, const Expression& lower,
                              const Expression& upper);
// One of these functions that reports failure through a MathResult; the caller has to test it
// before using the explanation.
quorvane::MathResult<quorvane::StepByStepExplanation> derivative_with_steps(const Expression& self,
                                                                           const Symbol& variable, Order order);

// The point is an Expression. Limits at either infinity have functions of their own below, which
// need no point.
Expression limit(const Expression& self, const Symbol& variable, const Expression& point);
Expression limit_at_infinity(const Expression& self, const Symbol& variable);
Expression limit_at_negative_infinity(const Expression& self, const Symbol& variable);
Expression limit_directed(const Expression& self, const Symbol& variable, const Expression& point,
                          const quorvane::LimitDirection& direction);
Expression taylor_series(const Expression& self, const Symbol& variable, const Expression& point, Order order);
// Has no point parameter, since a Maclaurin series is by definition the Taylor series about 0.
Expression maclaurin_series(const Expression& self, const Symbol& variable, Order order);
Expression laurent_series(const Expression& self, const Symbol& variable, const Expression& point, Order order);
// Returns the coefficients as separate expressions, whereas the series functions above return one
// combined Expression.
std::vector<Expression> power_series_coefficients(const Expression& self, const Symbol& variable,
                                                  const Expression& point, Order order);

// Both bounds are expressions, so they may be symbolic. The infinite forms take only a start.
Expression finite_sum(const Expression& self, const Symbol& variable, const Expression& start, const Expression& end);
Expression infinite_sum(const Expression& self, const Symbol& variable, const Expression& start);
Expression finite_product(const Expression& self, const Symbol& variable, const Expression& start,
                          const Expression& end);
Expression infinite_product(const Expression& self, const Symbol& variable, const Expression& start);
// Works on the whole expression at a given point; higher_order_pole_residue instead takes
// numerator, denominator and pole order separately.
Expression residue(const Expression& self, const Symbol& variable, const Expression& point);
std::vector<Expression> find_poles(const Expression& self, const Symbol& variable);
Expression contour_integral(const Expression& self, const Symbol& variable);

// LimitMethods
Expression lhopital_rule(const Expression& numerator, const Expression& denominator, const Symbol& variable,
                         const Expression& point);

// SeriesMethods and ResidueMethods
Expression factorial(FactorialArgument n);
// The limit of 10000 applies to n and k separately, and the type says nothing about k being no
// larger than n.
Expression binomial_coefficient(FactorialArgument n, FactorialArgument k);
Expression general_taylor_series(const Expression& e, const Symbol& variable, const Expression& point, Order order);
// The functions whose series knownSeries knows; any other name gives null.
struct KnownSeriesNames {
  // The array size is written out, so a new word needs the 4 raised as well: a fifth word alone
  // fails to compile, and a larger size without a word leaves an empty entry. The engine's
  // known_series must recognise the word too.
  static constexpr std::array<std::string_view, 4> words{"exp", "sin", "cos", "ln"};
};
// The name comes first and there is no self, because the function is chosen by keyword and not
// taken from an expression.
std::optional<Expression> known_series(const Keyword<KnownSeriesNames>& name, const Symbol& variable,
                                       const Expression& point, Order order);
// The order must be at least 1, as a pole of order 0 is no pole.
Expression higher_order_pole_residue(const Expression& numerator, const Expression& denominator,
                                     const Symbol& variable, const Expression& pole, PoleOrder order);

}  // namespace quorvane_node::calculus_members
