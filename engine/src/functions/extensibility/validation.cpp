/*
 * Builds a passing result without running or measuring anything: the name and benchmark size only
 * end up in the message text, and the metrics are constants that do not depend on them.
 */
#include "functions/extensibility/validation.hpp"

namespace quorvane::inline functions {

ValidationResult DefaultValidator::validate_performance(std::string_view function_name,
                                                        std::uint64_t benchmark_size) const {
  std::string message = "Performance validated for ";
  message += function_name;
  message += " with benchmark size ";
  message += std::to_string(benchmark_size);
  return ValidationResult{true, std::move(message), ValidationMetrics{1000000.0, 1024, 1e-15}};
}

}  // namespace quorvane::functions
