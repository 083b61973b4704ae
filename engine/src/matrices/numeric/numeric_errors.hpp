#pragma once
// The failures of the numeric matrix, all domain errors.
#include <cstdint>
#include <string>

#include "core/math_error.hpp"

namespace quorvane::inline matrices::numeric_errors {

// A float in its shortest positional form ("0.0000000001", "0").
std::string float_text(double value);
MathError domain(const char* operation, Expression value, std::string reason);
// A size beyond the work bound of the operation.
MathError too_large(const char* operation, std::uint64_t rows);

}  // namespace quorvane::matrices::numeric_errors
