/*
 * Solves a triangular system of expressions one unknown at a time, with a single loop for both
 * directions. The entry points only choose the direction; the loop checks the shapes, subtracts
 * from each right-hand element the products of its row with the unknowns already found, and
 * divides by the diagonal. A failure is returned in place of the vector, so no partial solution
 * gets out.
 */
#include "matrices/solvers/substitution.hpp"

#include <cstdint>
#include <string>

#include "matrices/matrix_size.hpp"
#include "matrices/operations/element_steps.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

enum class Direction { Forward, Backward };

// r / d: r itself for d = 1, the exact quotient of two Integers, else the
// canonical product with the reciprocal.
Expression quotient(const Expression& r, const Expression& d) {
  if (d.is_integer(1)) return r;
  if (r.is_integer() && d.is_integer()) {
    const std::int64_t a = r.integer_value(), b = d.integer_value();
    // Taken before the remainder: −2^63 / −1 is 2^63, beyond int64, and a % b would overflow on it
    // too. Zero must not reach here; substitute tests the diagonal before it calls.
    if (b == -1) return Expression::big_integer(-mpz_class(static_cast<long>(a)));
    if (a % b == 0) return Expression::integer(a / b);
    return Expression::rational(a, b);
  }
  const Expression pair[] = {r, Expression::reciprocal(d)};
  return simplify_multiplication(pair);
}

MathResult<std::vector<Expression>> substitute(const Matrix& m, const std::vector<Expression>& b, Direction direction) {
  const bool forward = direction == Direction::Forward;
  const char* operation = forward ? "forward_substitution" : "backward_substitution";
  const auto [rows, cols] = m.dimensions();
  const std::string shape = shape_text(rows, cols);
  if (rows != cols)
    return MathError::domain_error(operation, Expression::function("matrix", {}),
                                   std::string(forward ? "Forward" : "Backward") +
                                       " substitution requires square matrix, got " + shape);
  if (b.size() != rows)
    return MathError::domain_error(operation, Expression::function("vector", {}),
                                   "Dimension mismatch: matrix is " + shape + " but b has " +
                                       std::to_string(b.size()) + " elements");
  if (!dense_copy_fits(rows, rows))
    return MathError::domain_error(operation, Expression::function("matrix", {}), "Matrix too large for substitution");
  const u64 n = rows;
  std::vector<Expression> x(n, Expression::integer(0));
  // Forward on rows (2, 0), (3, 4) with b = (2, 11): x[0] = 2/2 = 1, then x[1] = (11 − 3·1)/4 = 2.
  // Backward visits the rows from n − 1 down to 0.
  for (u64 step = 0; step < n; ++step) {
    const u64 z = forward ? step : n - 1 - step;
    std::vector<Expression> terms;
    // Only columns whose unknown is already solved, so the placeholder zeros in x are not used and
    // the opposite triangle of m is not read.
    const u64 from = forward ? 0 : z + 1, to = forward ? z : n;
    for (u64 k = from; k < to; ++k) {
      const Expression entry = m.get_element(z, k);
      if (is_numeric_zero(entry) || is_numeric_zero(x[k])) continue;
      const Expression pair[] = {entry, x[k]};
      terms.push_back(simplify_multiplication(pair));
    }
    const Expression d = m.get_element(z, z);
    if (is_numeric_zero(d)) return MathError::division_by_zero();
    Expression r = b[z];
    // With every product skipped, b[z] goes to the division as it stands.
    if (!terms.empty()) {
      const Expression pair[] = {b[z], Expression::neg(simplify_addition(terms))};
      r = simplify_addition(pair);
    }
    x[z] = quotient(r, d);
  }
  return x;
}

}  // namespace

MathResult<std::vector<Expression>> forward_substitution(const Matrix& l, const std::vector<Expression>& b) {
  return substitute(l, b, Direction::Forward);
}

MathResult<std::vector<Expression>> backward_substitution(const Matrix& u, const std::vector<Expression>& y) {
  return substitute(u, y, Direction::Backward);
}

}  // namespace quorvane::matrices
