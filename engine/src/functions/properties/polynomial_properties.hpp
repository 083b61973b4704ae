#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "functions/properties/antiderivative_rule.hpp"
#include "functions/properties/special_value.hpp"

namespace quorvane::inline functions {

enum class PolynomialFamily : std::uint8_t { Legendre, Hermite, Laguerre, Chebyshev, Jacobi, Gegenbauer };

// "Legendre", "Hermite", ...
std::string_view polynomial_family_name(PolynomialFamily family) noexcept;

// P(n+1) = (alpha(n)·x + beta(n))·P(n) + gamma(n)·P(n−1), starting from p0
// and p1; the coefficients are expressions in the symbol n, p0 and p1 in x.
struct ThreeTermRecurrence {
  Expression alpha;
  Expression beta;
  Expression gamma;
  Expression p0;
  Expression p1;

  bool operator==(const ThreeTermRecurrence& other) const = default;
};

struct OrthogonalityData {
  Expression weight_function;
  Expression interval_start;
  Expression interval_end;
  // The squared norm of P_n, in n.
  Expression norm_squared;

  bool operator==(const OrthogonalityData& other) const = default;
};

struct RodriguesFormula {
  std::string formula;
  Expression normalization;
  Expression weight_function;

  bool operator==(const RodriguesFormula& other) const = default;
};

enum class GeneratingFunctionType : std::uint8_t { Ordinary = 0, Exponential = 1 };

struct GeneratingFunction {
  Expression function;
  GeneratingFunctionType function_type = GeneratingFunctionType::Ordinary;

  bool operator==(const GeneratingFunction& other) const = default;
};

enum class EvaluationMethod : std::uint8_t { Explicit = 0, Recurrence = 1, ClosedForm = 2 };

// The explicit polynomial P_n in the symbol x.
using SymbolicExpander = Expression (*)(std::uint64_t degree);

// What is known of a family of orthogonal polynomials P_n(x).
struct PolynomialProperties {
  PolynomialFamily family = PolynomialFamily::Legendre;
  ThreeTermRecurrence recurrence;
  std::optional<OrthogonalityData> orthogonality;
  std::optional<RodriguesFormula> rodrigues_formula;
  std::optional<GeneratingFunction> generating_function;
  std::vector<SpecialValue> special_values;
  EvaluationMethod evaluation_method = EvaluationMethod::Recurrence;
  // Null until an explicit expansion is attached to the family.
  SymbolicExpander symbolic_expander = nullptr;
  AntiderivativeRule antiderivative_rule;
  std::optional<std::string_view> wolfram_name;
};

}  // namespace quorvane::functions
