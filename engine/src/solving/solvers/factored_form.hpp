#pragma once
// Equations written as products, solved factor by factor: a product is zero
// where one of its factors is, so (x − 1)^11 and a product of twenty linear
// factors are solved without multiplying them out. A power b^n with n a
// positive integer vanishes where b does (its roots are b's, each listed
// once, as the solvers list the roots of an expanded form); a factor with a
// negative integer exponent is a denominator, whose zeros are no roots.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/expression.hpp"
#include "solving/solvers/solver_result.hpp"

namespace quorvane::inline solving {

// The factors of e in the variable, each as its base and integer exponent
// (a factor that is no integer power has exponent 1); factors free of the
// variable are left out.
struct FactorPower {
  Expression base;
  std::int64_t exponent;
};
std::vector<FactorPower> factors_in(const Expression& e, const Symbol& variable);

// The degree e would have multiplied out: the numerator factors' degrees
// (read from each base) times their exponents, saturated; with All, the
// denominator factors' degrees are added in as well.
enum class FactorSides { Numerator, All };
std::uint64_t factored_degree(const std::vector<FactorPower>& factors, const Symbol& variable,
                              FactorSides sides = FactorSides::Numerator);

// The roots of e = 0 gathered from its numerator factors, each solved by
// solve_factor, without the zeros of its denominators: the exact numbers
// first, ascending, then the others in the order found, each once; Partial
// when a factor was not solved completely. None when e is one numerator
// factor in the variable, not repeated, over no denominator, or when a
// factor is zero everywhere or has parametric solutions.
std::optional<SolverResult> solve_factor_by_factor(const std::vector<FactorPower>& factors, const Symbol& variable,
                                                   const std::function<SolverResult(const Expression&)>& solve_factor);

}  // namespace quorvane::solving
