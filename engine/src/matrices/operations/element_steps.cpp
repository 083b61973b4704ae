#include "matrices/operations/element_steps.hpp"

#include "simplify/powers.hpp"
#include "simplify/products.hpp"

namespace quorvane {

Expression canonical_negation(const Expression& x) {
  const Expression pair[] = {Expression::integer(-1), x};
  return simplify_multiplication(pair);
}

Expression canonical_reciprocal(const Expression& x) { return simplify_power(x, Expression::integer(-1)); }

Expression undefined_call() { return Expression::function("undefined", {}); }

bool dense_copy_fits(std::uint64_t rows, std::uint64_t cols) {
  std::uint64_t count;
  return !__builtin_mul_overflow(rows, cols, &count) && count <= kMaxDenseMatrixElements;
}

}  // namespace quorvane
