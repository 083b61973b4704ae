#pragma once
// Bounds on the counts that arrive from JavaScript and drive later work.
#include <cstdint>

#include "core/matrix.hpp"

namespace quorvane_node {

// Rows, columns and sizes of the matrix factories.
inline constexpr std::uint64_t kMaxMatrixDimension = quorvane::kMaxDenseMatrixElements;
// The order of an unevaluated derivative node.
inline constexpr std::uint64_t kMaxDerivativeOrder = 1000;
// The number of names one `symbols` range may make.
inline constexpr std::uint64_t kMaxSymbolRange = 100000;

}  // namespace quorvane_node
