#pragma once
// The key of one explanation text about partial differential equations.
#include <cstdint>

namespace quorvane::inline calculus {

// One byte, 0 to 22: the number of a text of the PDE explanation table.
enum class PdeMessageVariant : std::uint8_t {
  PdeDefinition,
  PdeVsOde,
  PdeClassification,
  EllipticPde,
  ParabolicPde,
  HyperbolicPde,
  HeatEquation,
  WaveEquation,
  LaplaceEquation,
  PoissonEquation,
  SeparationOfVariables,
  MethodOfCharacteristics,
  FourierSeries,
  GreensFunctions,
  DirichletConditions,
  NeumannConditions,
  RobinConditions,
  PeriodicConditions,
  InitialValueProblem,
  InitialBoundaryValueProblem,
  FiniteDifferenceMethods,
  FiniteElementMethods,
  SpectralMethods,
};

inline constexpr std::uint8_t kPdeMessageCount = 23;

struct PdeMessageKey {
  PdeMessageVariant variant{};

  bool operator==(const PdeMessageKey&) const = default;
};

}  // namespace quorvane::calculus
