// The JavaScript class DefaultValidator: accepts every function with fixed
// nominal metrics. No constructor.
#include "conversions/verification_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::default_validator {
namespace {

// The size arrives as a signed 64-bit integer and is read as unsigned.
quorvane::ValidationResult validate_performance(const quorvane::DefaultValidator& self, const std::string& name,
                                                std::int64_t benchmark_size) {
  return self.validate_performance(name, static_cast<std::uint64_t>(benchmark_size));
}

const ClassRegistration registration{JsDefaultValidator::info, {
    method<JsDefaultValidator, &validate_performance>("validatePerformance", "name, benchmarkSize"),
}};

}  // namespace
}  // namespace quorvane_node::generated::default_validator
