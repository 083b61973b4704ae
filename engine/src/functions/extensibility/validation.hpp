#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::inline functions {

// How thoroughly an extension is checked.
enum class ValidationLevel : std::uint8_t { Basic, Standard, Strict };

enum class IssueSeverity : std::uint8_t { Info, Warning, Error };

// One finding of a validation, with an optional suggestion how to fix it.
struct ValidationIssue {
  std::string message;
  std::optional<std::string> suggestion;
  IssueSeverity severity = IssueSeverity::Info;

  bool operator==(const ValidationIssue& other) const = default;
};

struct ValidationMetrics {
  double operations_per_second = 0.0;
  std::uint64_t memory_bytes = 0;
  double error_bound = 0.0;

  bool operator==(const ValidationMetrics& other) const = default;
};

struct ValidationResult {
  bool is_valid = false;
  std::string message;
  std::optional<ValidationMetrics> metrics;

  bool operator==(const ValidationResult& other) const = default;
};

// Checks a function implementation.
class FunctionValidator {
 public:
  virtual ~FunctionValidator() = default;
  virtual ValidationResult validate_performance(std::string_view function_name, std::uint64_t benchmark_size) const = 0;
};

// Accepts every function with fixed nominal metrics.
class DefaultValidator final : public FunctionValidator {
 public:
  ValidationResult validate_performance(std::string_view function_name, std::uint64_t benchmark_size) const override;
};

}  // namespace quorvane::functions
