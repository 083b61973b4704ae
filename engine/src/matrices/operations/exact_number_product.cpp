#include "matrices/operations/exact_number_product.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include <gmpxx.h>

#include "core/nearest_double.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/matrix_bounds.hpp"
#include "matrices/matrix_size.hpp"
#include "matrices/modular/multimodular.hpp"
#include "matrices/number_entries.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/operations/element_steps.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// Rows as integers over one denominator per row: the dot products of a
// product then run on integers, one fraction reduced per entry.
struct ScaledRows {
  std::vector<std::vector<mpz_class>> numerators;
  std::vector<mpz_class> denominators;
  u64 limbs = 1;  // of the largest numerator, plus one
};

ScaledRows over_row_denominators(const ExactRows& rows) {
  ScaledRows out;
  for (const auto& row : rows) {
    mpz_class d = 1;
    for (const mpq_class& q : row) mpz_lcm(d.get_mpz_t(), d.get_mpz_t(), q.get_den_mpz_t());
    std::vector<mpz_class> numerators;
    numerators.reserve(row.size());
    for (const mpq_class& q : row) {
      numerators.push_back(q.get_num() * (d / q.get_den()));
      out.limbs = std::max<u64>(out.limbs, mpz_size(numerators.back().get_mpz_t()) + 1);
    }
    out.numerators.push_back(std::move(numerators));
    out.denominators.push_back(std::move(d));
  }
  return out;
}

ExactRows transposed(const ExactRows& rows, u64 cols) {
  ExactRows out(cols, std::vector<mpq_class>(rows.size()));
  for (u64 i = 0; i < rows.size(); ++i)
    for (u64 j = 0; j < cols; ++j) out[j][i] = rows[i][j];
  return out;
}

// Every element an integer, and the largest of L times the largest of R
// times the inner size below 2^53: every term and partial sum of the
// product of the doubles is then an integer the doubles hold.
bool doubles_are_exact(const ExactRows& l, const ExactRows& r, u64 k) {
  u64 bits = std::bit_width(k);
  for (const ExactRows* rows : {&l, &r}) {
    u64 largest = 0;
    for (const auto& row : *rows)
      for (const mpq_class& q : row) {
        if (q.get_den() != 1) return false;
        largest = std::max<u64>(largest, mpz_sizeinbase(q.get_num_mpz_t(), 2));
      }
    bits += largest;
  }
  return bits <= 53;
}

// The product of the doubles of integer rows for which it is exact.
ExactRows double_product(const ExactRows& l, const ExactRows& r, u64 k, u64 p) {
  ExactRows out(l.size(), std::vector<mpq_class>(p));
  for (u64 i = 0; i < l.size(); ++i)
    for (u64 j = 0; j < p; ++j) {
      double sum = 0.0;
      for (u64 q = 0; q < k; ++q) sum += l[i][q].get_d() * r[q][j].get_d();
      out[i][j] = sum;
    }
  return out;
}

// The double of a nonzero value that the doubles keep: finite, normal and
// not counted as zero by the numeric zero test.
bool kept_as_float(double value) { return std::isfinite(value) && std::fabs(value) > 1e-10; }

// The exact entries written back: the nearest Floats, or the exact
// numbers when a nonzero entry's double would lose it.
Matrix written_back(const ExactRows& rows, u64 cols) {
  std::vector<std::vector<double>> values(rows.size(), std::vector<double>(cols));
  bool floats = true;
  for (u64 i = 0; i < rows.size(); ++i)
    for (u64 j = 0; j < cols; ++j) {
      values[i][j] = nearest_double(rows[i][j]);
      floats = floats && (sgn(rows[i][j]) == 0 || kept_as_float(values[i][j]));
    }
  if (floats) return dense_of_shape(rows.size(), cols, [&](u64 i, u64 j) { return Expression::floating(values[i][j]); }).optimize();
  return dense_of_shape(rows.size(), cols, [&](u64 i, u64 j) { return rational_expression(rows[i][j]); }).optimize();
}

bool is_exact_matrix(const Matrix& m) { return entry_kind(m) == EntryKind::Exact; }


}  // namespace

// Integers whose double product is exact run in doubles, within the bound
// of that work.
std::optional<ExactRows> exact_rows_product(const ExactRows& l, const ExactRows& r, u64 k, u64 p) {
  if (doubles_are_exact(l, r, k)) {
    if (!bounded_product({l.size(), k, p}, kMaxNumericMatrixWork)) return std::nullopt;
    return double_product(l, r, k, p);
  }
  const ScaledRows a = over_row_denominators(l);
  const ScaledRows b = over_row_denominators(transposed(r, p));
  if (!bounded_product({l.size(), k, p, a.limbs, b.limbs}, kMaxExactProductWork)) return std::nullopt;
  ExactRows out(l.size(), std::vector<mpq_class>(p));
  mpz_class sum;
  for (u64 i = 0; i < l.size(); ++i)
    for (u64 j = 0; j < p; ++j) {
      sum = 0;
      for (u64 q = 0; q < k; ++q)
        mpz_addmul(sum.get_mpz_t(), a.numerators[i][q].get_mpz_t(), b.numerators[j][q].get_mpz_t());
      mpq_class& entry = out[i][j];
      entry.get_num() = sum;
      entry.get_den() = a.denominators[i] * b.denominators[j];
      entry.canonicalize();
    }
  return out;
}


std::optional<MathResult<Matrix>> exact_number_product(const Matrix& left, const Matrix& right) {
  const auto [m, k] = left.dimensions();
  const u64 p = right.dimensions().second;
  if (m == 0 || k == 0 || p == 0 || !is_exact_matrix(left) || !is_exact_matrix(right)) return std::nullopt;
  const ExactRows l = exact_rows(left), r = exact_rows(right);
  if (doubles_are_exact(l, r, k)) return std::nullopt;
  const std::optional<ExactRows> product = exact_rows_product(l, r, k, p);
  if (!product) return MathResult<Matrix>(numeric_errors::too_large("matrix_multiplication", m));
  return MathResult<Matrix>(written_back(*product, p));
}

std::optional<Matrix> exact_number_power(const Matrix& a, std::int64_t n) {
  const u64 size = a.dimensions().first;
  ExactRows base = exact_rows(a);
  // A negative power inverts as the exact inverse of the matrix does.
  if (n < 0) {
    if (size > kMaxExactMatrixSize) return std::nullopt;
    std::optional<std::optional<ExactRows>> inverse = modular_inverse_entries(base);
    if (!inverse || !*inverse) return std::nullopt;
    base = std::move(**inverse);
  }
  // Squarings from the lowest bit up; the product starts at the first set bit.
  u64 remaining = n < 0 ? u64{0} - static_cast<u64>(n) : static_cast<u64>(n);
  std::optional<ExactRows> result;
  while (true) {
    if (remaining & 1) {
      result = result ? exact_rows_product(*result, base, size, size) : base;
      if (!result) return std::nullopt;
    }
    remaining >>= 1;
    if (remaining == 0) break;
    std::optional<ExactRows> square = exact_rows_product(base, base, size, size);
    if (!square) return std::nullopt;
    base = std::move(*square);
  }
  return written_back(*result, size);
}

}  // namespace quorvane::matrices
