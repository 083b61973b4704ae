#pragma once
// Settings and result records of numerical root finding. The system holds
// them; no procedure of it reads them.
#include <cstdint>
#include <variant>

#include "core/expression.hpp"

namespace quorvane::inline solving {

struct RootFindingConfig {
  double tolerance = 1e-10;
  std::uint64_t max_iterations = 1000;
  double derivative_step = 1e-8;
};

// The bracketing interval, its two ends in the order given.
struct BisectionMethod {
  double first = 0;
  double second = 0;
};

// The two starting points, in the order given.
struct SecantMethod {
  double first = 0;
  double second = 0;
};

// The starting point.
struct NewtonRaphson {
  double initial = 0;
};

namespace root_types {
struct Real {
  Expression value;
  Expression multiplicity;
  bool operator==(const Real&) const = default;
};
struct Simple {
  Expression value;
  bool operator==(const Simple&) const = default;
};
struct ComplexPair {
  Expression real;
  Expression imaginary;
  bool operator==(const ComplexPair&) const = default;
};
}  // namespace root_types

// The kind of a root found.
struct RootType {
  std::variant<root_types::Real, root_types::Simple, root_types::ComplexPair> kind;
  bool operator==(const RootType&) const = default;
};

}  // namespace quorvane::solving
