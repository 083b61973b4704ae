#pragma once
// The members of the NumericMatrix class that read signed sizes and
// indices: a negative one stands for its unsigned value, which no data
// length matches and every bounds check refuses.
#include <cstdint>
#include <variant>
#include <vector>

#include "core/math_error.hpp"
#include "matrices/numeric/numeric_matrix.hpp"

namespace quorvane_node::numeric_matrix_members {

using quorvane::MathResult;
using quorvane::NumericMatrix;

MathResult<NumericMatrix> from_flat(std::int64_t rows, std::int64_t cols, const std::vector<double>& data);
MathResult<NumericMatrix> identity(std::int64_t n);
MathResult<NumericMatrix> zeros(std::int64_t rows, std::int64_t cols);
MathResult<double> get(const NumericMatrix& self, std::int64_t row, std::int64_t col);
// Stores in place; undefined to JavaScript.
MathResult<std::monostate> set(NumericMatrix& self, std::int64_t row, std::int64_t col, double value);

}  // namespace quorvane_node::numeric_matrix_members
