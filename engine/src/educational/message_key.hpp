#pragma once
// The three-byte key of an explanation template: topic, role and the
// number of the template among those sharing topic and role.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace quorvane::inline educational {

// Topic of a template. The values 7 and 8 are unused.
enum class MessageCategory : std::uint8_t {
  LinearEquations = 0,
  QuadraticEquations = 1,
  SystemsOfEquations = 2,
  PolynomialEquations = 3,
  AlgebraicManipulation = 4,
  Calculus = 5,
  GeneralMath = 6,
  NoncommutativeAlgebra = 9,
  OrdinaryDifferentialEquations = 10,
};

// Role of a template: 0 to 7 are generic roles shared by several topics,
// the others name one rule or method each.
enum class MessageType : std::uint8_t {
  Introduction = 0,
  Strategy = 1,
  Step = 2,
  Calculation = 3,
  Result = 4,
  Verification = 5,
  Insight = 6,
  SpecialCase = 7,
  PowerRule = 8,
  ChainRule = 9,
  ProductRule = 10,
  QuotientRule = 11,
  ConstantRule = 12,
  VariableRule = 13,
  ImplicitDifferentiation = 14,
  HigherOrderDerivative = 15,
  IntegrationPowerRule = 16,
  IntegrationConstantRule = 17,
  USubstitution = 18,
  IntegrationByParts = 19,
  DefiniteIntegral = 20,
  LimitDirectSubstitution = 21,
  LimitIndeterminateForm = 22,
  LHopitalRule = 23,
  LimitLaws = 24,
  OneSidedLimit = 25,
  SummationIntroduction = 26,
  ArithmeticSeries = 27,
  GeometricSeries = 28,
  PowerSum = 29,
  SeriesConvergence = 30,
  ApplyFormula = 31,
  SubstituteValues = 32,
  FinalResult = 33,
  CombineLikeTerms = 34,
  IdentityElement = 35,
  DistributiveProperty = 36,
  FoilMethod = 37,
  BinomialExpansion = 38,
  CommonFactor = 39,
  FactorByGrouping = 40,
  FactorQuadratic = 41,
  RationalExpression = 42,
  SubstitutionMethod = 43,
  EliminationMethod = 44,
  MatrixMethod = 45,
  RationalRootTheorem = 46,
  SyntheticDivision = 47,
  CompleteFactorization = 48,
  LeftMultiplicationByInverse = 49,
  RightMultiplicationByInverse = 50,
  NoncommutativeWarning = 51,
  Commutator = 52,
  OrderMatters = 53,
  SeparableOde = 54,
  LinearFirstOrderOde = 55,
  HomogeneousOde = 56,
  ExactOde = 57,
  BernoulliOde = 58,
  ConstantCoefficients = 59,
  CauchyEuler = 60,
  UndeterminedCoefficients = 61,
  VariationOfParameters = 62,
  CharacteristicEquation = 63,
  IntegratingFactor = 64,
  OdeSubstitution = 65,
};

inline constexpr std::size_t kMessageTypeCount = 66;

struct MessageKey {
  MessageCategory category;
  MessageType message_type;
  std::uint8_t variant;

  bool operator==(const MessageKey&) const = default;
};

struct MessageKeyHash {
  std::size_t operator()(const MessageKey& key) const noexcept {
    return (static_cast<std::size_t>(key.category) << 16) | (static_cast<std::size_t>(key.message_type) << 8) |
           key.variant;
  }
};

}  // namespace quorvane::educational
