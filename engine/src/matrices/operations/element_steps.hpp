#pragma once
// The element steps that the matrix operations share: building a dense
// matrix element by element, within the bound on dense copies.
#include <cstdint>
#include <vector>

#include "core/matrix.hpp"

namespace quorvane::inline matrices {


// The dense rows × cols matrix whose element (i, j) is element(i, j).
template <class F>
Matrix dense_of_shape(std::uint64_t rows, std::uint64_t cols, F&& element) {
  std::vector<std::vector<Expression>> out(rows);
  for (std::uint64_t i = 0; i < rows; ++i) {
    out[i].reserve(cols);
    for (std::uint64_t j = 0; j < cols; ++j) out[i].push_back(element(i, j));
  }
  return Matrix::dense(std::move(out));
}

// rows × cols within kMaxDenseMatrixElements.
bool dense_copy_fits(std::uint64_t rows, std::uint64_t cols);

}  // namespace quorvane::matrices
