#pragma once
// Settings records of numerical integration. They carry their values only;
// nothing in the engine reads them.
#include <cstdint>
#include <string>

#include "core/result.hpp"

namespace quorvane::inline calculus {

// The refusal of a quadrature order outside 2 to 5.
struct QuadratureOrderError {
  std::string fmt_debug() const { return "Gaussian quadrature order must be between 2 and 5"; }
  bool operator==(const QuadratureOrderError&) const = default;
};

struct GaussianQuadrature {
  std::uint64_t order = 2;
  static Result<GaussianQuadrature, QuadratureOrderError> create(std::int64_t order);
  bool operator==(const GaussianQuadrature&) const = default;
};

struct RombergIntegration {
  std::int64_t value = 0;
  bool operator==(const RombergIntegration&) const = default;
};

struct AdaptiveSimpson {
  std::uint8_t value = 0;
  bool operator==(const AdaptiveSimpson&) const = default;
};

struct IntegrationConfig {
  double tolerance = 1e-10;
  std::uint64_t max_iterations = 1000;
  std::uint64_t third_count = 1;
  bool operator==(const IntegrationConfig&) const = default;
};

// A result record that no operation produces.
struct IntegrationResult {
  bool operator==(const IntegrationResult&) const = default;
};

}  // namespace quorvane::calculus
