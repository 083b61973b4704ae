/*
 * Pairs a solution expression with a variant that tells which equation it belongs to and carries
 * the matching series data. The static makers of PDESolution choose the alternative, and a reader
 * finds the data by asking the variant which type it holds. The records compare member by member.
 */
#pragma once
// What a PDE solver answers: the solution with the data of its series, and
// the record shapes of separated, wave and Laplace solutions, which no
// operation fills.
#include <variant>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// HeatModel::build fills this with alpha = 1 and the coefficient symbols A_1, A_2 and so on, where
// entry k − 1 belongs to term k.
struct HeatMetadata {
  Expression alpha;
  std::vector<Expression> eigenvalues;
  std::vector<Expression> coefficients;
  bool operator==(const HeatMetadata&) const = default;
};
// Has the same shape as HeatMetadata but is a type of its own, so the variant can tell the two
// apart.
struct WaveMetadata {
  Expression wave_speed;
  std::vector<Expression> eigenvalues;
  std::vector<Expression> coefficients;
  bool operator==(const WaveMetadata&) const = default;
};
struct LaplaceMetadata {
  std::vector<Expression> eigenvalues;
  std::vector<Expression> coefficients;
  bool operator==(const LaplaceMetadata&) const = default;
};
// Marks a solution that comes without series data; any two values are equal.
struct GeneralMetadata {
  bool operator==(const GeneralMetadata&) const = default;
};

// Equality needs the same alternative on both sides, so heat and wave data with identical contents
// still differ.
struct SolutionMetadata {
  std::variant<HeatMetadata, WaveMetadata, LaplaceMetadata, GeneralMetadata> data;
  bool operator==(const SolutionMetadata&) const = default;
};

struct PDESolution {
  Expression solution;
  SolutionMetadata metadata;

  static PDESolution general(const Expression& solution) { return {solution, {GeneralMetadata{}}}; }
  // The lists are copied into the record, and their lengths are not compared with each other.
  static PDESolution heat(const Expression& solution, const Expression& alpha, const std::vector<Expression>& eigenvalues,
                          const std::vector<Expression>& coefficients) {
    return {solution, {HeatMetadata{alpha, eigenvalues, coefficients}}};
  }
  static PDESolution wave(const Expression& solution, const Expression& wave_speed,
                          const std::vector<Expression>& eigenvalues, const std::vector<Expression>& coefficients) {
    return {solution, {WaveMetadata{wave_speed, eigenvalues, coefficients}}};
  }
  static PDESolution laplace(const Expression& solution, const std::vector<Expression>& eigenvalues,
                             const std::vector<Expression>& coefficients) {
    return {solution, {LaplaceMetadata{eigenvalues, coefficients}}};
  }

  bool operator==(const PDESolution&) const = default;
};

// Four of the lists follow the expression or precede it by position alone, so an aggregate
// initializer has to keep the declared order.
struct SeparatedSolution {
  std::vector<Expression> first_list;
  std::vector<Expression> second_list;
  Expression expression;
  std::vector<Expression> third_list;
  std::vector<Expression> fourth_list;
  std::vector<Expression> fifth_list;
  bool operator==(const SeparatedSolution&) const = default;
};

// Stands apart from LaplaceMetadata and is not an alternative of SolutionMetadata.
struct LaplaceSolution {
  Expression expression;
  std::vector<Expression> first_list;
  std::vector<Expression> second_list;
  std::vector<Expression> third_list;
  bool operator==(const LaplaceSolution&) const = default;
};

struct WaveSolution {
  Expression first_expression;
  Expression second_expression;
  std::vector<Expression> first_list;
  std::vector<Expression> second_list;
  std::vector<Expression> third_list;
  bool operator==(const WaveSolution&) const = default;
};

}  // namespace quorvane::calculus
