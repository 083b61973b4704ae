#include "matrices/decomposition/number_lu.hpp"

#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

#include "matrices/number_entries.hpp"
#include "matrices/operations/element_steps.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

constexpr const char* kLuOperation = "LU decomposition";

struct ExactArithmetic {
  using Value = mpq_class;
  bool is_zero(const Value& v) const { return sgn(v) == 0; }
  Value quotient(const Value& x, const Value& p) const { return x / p; }
  // x − f·y
  void reduce(Value& x, const Value& f, const Value& y) const { x -= f * y; }
  void clear(Value& v) const { v = 0; }
  Expression entry(const Value& v) const { return rational_expression(v); }
};

// A double with the sum of the magnitudes of the terms that formed it,
// |a(i, j)| + Σ |l(i, t)·u(t, j)|: the rounding error of elimination is
// within a small multiple of n·ε of that sum.
struct BoundedFloat {
  double value;
  double magnitude;
};

struct FloatArithmetic {
  using Value = BoundedFloat;
  double tolerance;
  bool is_zero(const Value& v) const { return std::fabs(v.value) <= tolerance * v.magnitude; }
  // x times the reciprocal of the pivot, as the simplifier forms a quotient.
  Value quotient(const Value& x, const Value& p) const {
    const double f = x.value * (1.0 / p.value);
    return {f, std::fabs(f)};
  }
  void reduce(Value& x, const Value& f, const Value& y) const {
    x.value -= f.value * y.value;
    x.magnitude += std::fabs(f.value * y.value);
  }
  void clear(Value& v) const { v = {0.0, 0.0}; }
  Expression entry(const Value& v) const { return float_entry(v.value); }
};

template <class Arithmetic>
struct Elimination {
  std::vector<std::vector<typename Arithmetic::Value>> u;  // U on and above the diagonal, multipliers below
  std::vector<u64> rows;  // row i of P·A is row rows[i] of A
};

template <class Arithmetic>
Elimination<Arithmetic> eliminate(std::vector<std::vector<typename Arithmetic::Value>> u, const Arithmetic& f) {
  const u64 n = u.size();
  std::vector<u64> rows(n);
  std::iota(rows.begin(), rows.end(), u64{0});
  for (u64 k = 0; k < n; ++k) {
    u64 m = k;
    while (m < n && f.is_zero(u[m][k])) ++m;
    if (m == n) {  // no pivot: the column stands, its remainders are zeros
      for (u64 i = k; i < n; ++i) f.clear(u[i][k]);
      continue;
    }
    if (m != k) {
      std::swap(u[k], u[m]);
      std::swap(rows[k], rows[m]);
    }
    for (u64 i = k + 1; i < n; ++i) {
      if (f.is_zero(u[i][k])) {  // a zero multiplier
        f.clear(u[i][k]);
        continue;
      }
      const auto factor = f.quotient(u[i][k], u[k][k]);
      for (u64 j = k + 1; j < n; ++j) f.reduce(u[i][j], factor, u[k][j]);
      u[i][k] = factor;
    }
  }
  return {std::move(u), std::move(rows)};
}

template <class Arithmetic>
LUDecomposition assemble(const Elimination<Arithmetic>& e, const Arithmetic& f) {
  const u64 n = e.u.size();
  const auto lower = [&](u64 i, u64 j) { return i > j ? f.entry(e.u[i][j]) : Expression::integer(i == j ? 1 : 0); };
  const auto upper = [&](u64 i, u64 j) { return i <= j ? f.entry(e.u[i][j]) : Expression::integer(0); };
  const auto permutation = [&](u64 i, u64 j) { return Expression::integer(e.rows[i] == j ? 1 : 0); };
  return LUDecomposition{dense_of_shape(n, n, lower).optimize(), dense_of_shape(n, n, upper).optimize(),
                         dense_of_shape(n, n, permutation).optimize()};
}

template <class Arithmetic>
LUDecomposition decompose(std::vector<std::vector<typename Arithmetic::Value>> rows, const Arithmetic& f) {
  return assemble(eliminate(std::move(rows), f), f);
}

}  // namespace

MathResult<LUDecomposition> number_lu_decomposition(const Matrix& a, EntryKind kind) {
  const u64 n = a.dimensions().first;
  if (kind == EntryKind::Exact) {
    ExactRows rows = exact_rows(a);
    if (std::optional<MathError> refusal = exact_work_refusal(kLuOperation, a, rows, n, false)) return *refusal;
    return decompose(std::move(rows), ExactArithmetic{});
  }
  if (std::optional<MathError> refusal = float_work_refusal(kLuOperation, n, n, n)) return *refusal;
  const std::vector<std::vector<double>> values = float_rows(a);
  std::vector<std::vector<BoundedFloat>> rows(n, std::vector<BoundedFloat>(n));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) rows[i][j] = {values[i][j], std::fabs(values[i][j])};
  return decompose(std::move(rows), FloatArithmetic{rounding_tolerance(n)});
}

}  // namespace quorvane::matrices
