#include "matrices/operations/element_steps.hpp"

namespace quorvane {

bool dense_copy_fits(std::uint64_t rows, std::uint64_t cols) {
  std::uint64_t count;
  return !__builtin_mul_overflow(rows, cols, &count) && count <= kMaxDenseMatrixElements;
}

}  // namespace quorvane
