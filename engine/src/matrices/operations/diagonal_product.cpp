/*
 * Sorts the elements of a diagonal into three groups, multiplies each in its own way and lets the
 * simplifier join the results. Floats go into one running product, numbers with an exact value are
 * split into numerators and denominators, and whatever is left is kept as a factor. The large
 * exact products are formed only after the scan, once the bit and symbolic-factor limits have held
 * for the whole diagonal.
 */
#include "matrices/operations/diagonal_product.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gmpxx.h>

#include "core/zero_one.hpp"
#include "matrices/count_expression.hpp"
#include "matrices/numeric/big_float_ring.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

MathError product_error(u64 count, std::string reason) {
  return MathError::domain_error("determinant", count_expression(count), std::move(reason));
}

// The product of values[from, to) by halves.
mpz_class balanced_product(const std::vector<mpz_class>& values, std::size_t from, std::size_t to) {
  // An empty range gives 1, so a diagonal without exact numbers still has the exact part 1/1.
  if (to - from == 0) return 1;
  if (to - from == 1) return values[from];
  const std::size_t middle = from + (to - from) / 2;
  return balanced_product(values, from, middle) * balanced_product(values, middle, to);
}

mpz_class product_of_all(const std::vector<mpz_class>& values) { return balanced_product(values, 0, values.size()); }

// ⌊log2 |v|⌋ for v ≠ 0: summed over the factors, a lower bound on the bits
// of the product beyond its first.
std::uint64_t floor_log2(const mpz_class& v) { return mpz_sizeinbase(v.get_mpz_t(), 2) - 1; }

MathError too_many_bits(std::uint64_t count) {
  return product_error(count, "the exact diagonal needs more than " + std::to_string(kMaxExactNumberBits) + " bits");
}

}  // namespace

MathResult<Expression> diagonal_product(std::span<const Expression> diagonal) {
  // An exact zero decides the product, however large the other elements.
  if (std::any_of(diagonal.begin(), diagonal.end(),
                  [](const Expression& e) { return e.is_number() && e.number().is_exact() && is_zero(e); }))
    return Expression::integer(0);
  std::vector<mpz_class> numerators, denominators;
  std::vector<Expression> factors;
  u64 exact_bits = 0, symbolic = 0;
  BigFloat floats = BigFloatRing::of(1.0);
  bool any_float = false;
  for (const Expression& e : diagonal) {
    if (!e.is_number()) {
      // The count is raised before the test, so exactly the limit passes and the next such element
      // fails.
      if (++symbolic > kMaxDiagonalSymbolicFactors)
        return product_error(symbolic, "more than " + std::to_string(kMaxDiagonalSymbolicFactors) +
                                           " diagonal elements that are not numbers");
      factors.push_back(e);
      continue;
    }
    if (e.is_float()) {
      floats = BigFloatRing{}.mul(floats, BigFloatRing::of(e.float_value()));
      any_float = true;
      continue;
    }
    const std::optional<mpq_class> q = exact_value(e);
    // A number that is neither a float nor exactly representable joins the factors without
    // counting towards the symbolic limit.
    if (!q) {
      factors.push_back(e);
      continue;
    }
    // 12/5 adds 3 + 2 = 5 bits. The sum is taken before any cancelling, so an oversized diagonal
    // is refused before its product is built.
    exact_bits += floor_log2(q->get_num()) + floor_log2(q->get_den());
    if (exact_bits > kMaxExactNumberBits) return too_many_bits(diagonal.size());
    numerators.push_back(q->get_num());
    if (q->get_den() != 1) denominators.push_back(q->get_den());
  }
  mpq_class exact(product_of_all(numerators), product_of_all(denominators));
  // GMP's rational arithmetic expects lowest terms, and the size check below must see the reduced
  // fraction.
  exact.canonicalize();
  // The running sum can undercount: 3 · 3 adds only 1 + 1 bits, while 9 already has four. The
  // finished value is therefore measured again.
  if (rational_bits(exact) > kMaxExactNumberBits) return too_many_bits(diagonal.size());
  if (any_float) {
    // The exact part joins the floats at its true scale.
    factors.push_back(Expression::floating((floats * BigFloat::of(exact)).to_double()));
  } else {
    // One number is pushed in either branch, so the simplifier never receives an empty list, even
    // for an empty diagonal.
    factors.push_back(rational_expression(exact));
  }
  return simplify_multiplication(factors).simplify();
}

}  // namespace quorvane::matrices
