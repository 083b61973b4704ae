/*
 * Checks a shape against the element bound before a dense copy of it is built.
 */
#include "matrices/operations/element_steps.hpp"

#include "matrices/matrix_size.hpp"

namespace quorvane::inline matrices {

bool dense_copy_fits(std::uint64_t rows, std::uint64_t cols) {
  return bounded_product({rows, cols}, kMaxDenseMatrixElements).has_value();
}

}  // namespace quorvane::matrices
