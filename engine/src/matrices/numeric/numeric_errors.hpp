#pragma once
// The failures of the numeric matrix, all domain errors.
#include <cstdint>
#include <optional>
#include <string>

#include "core/math_error.hpp"

namespace quorvane::inline matrices {
class NumericMatrix;
}

namespace quorvane::inline matrices::numeric_errors {

// A float in its shortest positional form ("0.0000000001", "0").
std::string float_text(double value);
MathError domain(const char* operation, Expression value, std::string reason);
// Element (row, col), `value`, is infinite or NaN: "Element (i, j) is not
// a finite double", since no finite computation gives back what it holds.
MathError not_finite(const char* operation, Expression value, std::uint64_t row, std::uint64_t col);
// The not_finite error of the first element that is infinite or NaN, none
// when every one is finite: elimination would take a NaN column for
// singular and turn ∞·0 into NaN, so neither factors nor a determinant
// would say what the elements give.
std::optional<MathError> non_finite_refusal(const NumericMatrix& m, const char* operation);
// An entry computed from finite elements left the range of doubles.
MathError out_of_range(const char* operation, std::uint64_t rows);
// A size beyond the work bound of the operation.
MathError too_large(const char* operation, std::uint64_t rows);

}  // namespace quorvane::matrices::numeric_errors
