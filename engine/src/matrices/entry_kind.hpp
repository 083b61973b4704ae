#pragma once
// What the elements of a matrix are, which picks the arithmetic of the
// algorithms that read them all: exact rationals, floating point, or
// expressions through the simplifier.
#include <cstdint>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "core/matrix.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline matrices {

enum class EntryKind : std::uint8_t {
  Exact,     // every element an Integer, arbitrary-precision integer or Rational
  Floats,    // every element a number, at least one a Float
  Symbolic,  // some element is not a number
};

// Reads every element; none beyond kMaxDenseMatrixElements elements. An
// empty matrix is Exact.
std::optional<EntryKind> entry_kind(const Matrix& m);

// The elements as exact rationals (precondition: entry_kind is Exact).
std::vector<std::vector<mpq_class>> exact_rows(const Matrix& m);
// The elements as doubles, row-major (precondition: every element a number).
std::vector<double> float_data(const Matrix& m);
// The same, row by row.
std::vector<std::vector<double>> float_rows(const Matrix& m);
// Every element, row by row.
std::vector<std::vector<Expression>> element_rows(const Matrix& m);
// Every element multiplied out (the input of fraction-free algorithms).
std::vector<std::vector<Expression>> expanded_element_rows(const Matrix& m);

}  // namespace quorvane::matrices
