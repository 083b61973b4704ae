#include "matrices/decomposition/number_lu.hpp"

#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "matrices/count_expression.hpp"
#include "matrices/number_entries.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/operations/element_steps.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

constexpr const char* kLuOperation = "LU decomposition";

// Exact elimination exchanges rows only to move a zero pivot away, as the
// elimination through the simplifier does: the first row from k on whose
// entry is not zero.
struct ExactArithmetic {
  using Value = mpq_class;
  bool is_zero(const Value& v) const { return sgn(v) == 0; }
  u64 pivot_row(const std::vector<std::vector<Value>>& u, u64 k) const {
    u64 m = k;
    while (m < u.size() && is_zero(u[m][k])) ++m;
    return m;
  }
  std::optional<Value> quotient(const Value& x, const Value& p) const { return x / p; }
  // x − f·y; exact values never leave their range.
  bool reduce(Value& x, const Value& f, const Value& y) const {
    x -= f * y;
    return true;
  }
  void clear(Value& v) const { v = 0; }
  Expression entry(const Value& v) const { return rational_expression(v); }
};

// The sums of magnitudes below add up to n + 1 finite doubles: a type of
// wider range keeps them finite, so the zero test never meets an infinite
// bound.
static_assert(std::numeric_limits<long double>::max_exponent > std::numeric_limits<double>::max_exponent + 16);

// A double with the sum of the magnitudes of the terms that formed it,
// |a(i, j)| + Σ |l(i, t)·u(t, j)|: the rounding error of elimination is
// within a small multiple of n·ε of that sum.
struct BoundedFloat {
  double value;
  long double magnitude;
};

// Float elimination takes the entry of largest magnitude as the pivot
// (partial pivoting), so every multiplier is at most 1 in magnitude and a
// small pivot never swamps the rows below it.
struct FloatArithmetic {
  using Value = BoundedFloat;
  double tolerance;
  bool is_zero(const Value& v) const { return is_rounding_zero(v.value, v.magnitude, tolerance); }
  // The largest entry from row k on that is not zero (the earliest on
  // ties); u.size() when every one is.
  u64 pivot_row(const std::vector<std::vector<Value>>& u, u64 k) const {
    u64 best = u.size();
    for (u64 i = k; i < u.size(); ++i)
      if (!is_zero(u[i][k]) && (best == u.size() || std::fabs(u[i][k].value) > std::fabs(u[best][k].value))) best = i;
    return best;
  }
  // x / p; none when a multiplier falls below the normal doubles, where
  // it keeps too few bits for L·U to give the entry back.
  std::optional<Value> quotient(const Value& x, const Value& p) const {
    const double f = x.value / p.value;
    if (std::fabs(f) < std::numeric_limits<double>::min()) return std::nullopt;
    return Value{f, std::fabs(f)};
  }
  // x − f·y; false when the result leaves the range of doubles.
  bool reduce(Value& x, const Value& f, const Value& y) const {
    const double term = f.value * y.value;
    x.value -= term;
    x.magnitude += std::fabs(term);
    return std::isfinite(x.value);
  }
  void clear(Value& v) const { v = {0.0, 0.0}; }
  Expression entry(const Value& v) const { return float_entry(v.value); }
};

template <class Arithmetic>
struct Elimination {
  std::vector<std::vector<typename Arithmetic::Value>> u;  // U on and above the diagonal, multipliers below
  std::vector<u64> rows;  // row i of P·A is row rows[i] of A
  u64 swaps;              // row exchanges made
};

// None when an entry of the factors leaves the range of doubles.
template <class Arithmetic>
std::optional<Elimination<Arithmetic>> eliminate(std::vector<std::vector<typename Arithmetic::Value>> u,
                                                 const Arithmetic& f) {
  const u64 n = u.size();
  std::vector<u64> rows(n);
  std::iota(rows.begin(), rows.end(), u64{0});
  u64 swaps = 0;
  for (u64 k = 0; k < n; ++k) {
    const u64 m = f.pivot_row(u, k);
    if (m == n) {  // no pivot: the column stands, its remainders are zeros
      for (u64 i = k; i < n; ++i) f.clear(u[i][k]);
      continue;
    }
    if (m != k) {
      std::swap(u[k], u[m]);
      std::swap(rows[k], rows[m]);
      ++swaps;
    }
    for (u64 i = k + 1; i < n; ++i) {
      if (f.is_zero(u[i][k])) {  // a zero multiplier
        f.clear(u[i][k]);
        continue;
      }
      const auto factor = f.quotient(u[i][k], u[k][k]);
      if (!factor) return std::nullopt;
      for (u64 j = k + 1; j < n; ++j)
        if (!f.reduce(u[i][j], *factor, u[k][j])) return std::nullopt;
      u[i][k] = *factor;
    }
  }
  return Elimination<Arithmetic>{std::move(u), std::move(rows), swaps};
}

template <class Arithmetic>
LUDecomposition assemble(const Elimination<Arithmetic>& e, const Arithmetic& f) {
  const u64 n = e.u.size();
  const auto lower = [&](u64 i, u64 j) { return i > j ? f.entry(e.u[i][j]) : Expression::integer(i == j ? 1 : 0); };
  const auto upper = [&](u64 i, u64 j) { return i <= j ? f.entry(e.u[i][j]) : Expression::integer(0); };
  const auto permutation = [&](u64 i, u64 j) { return Expression::integer(e.rows[i] == j ? 1 : 0); };
  return LUDecomposition{normal_form_keeping_values(dense_of_shape(n, n, lower)),
                         normal_form_keeping_values(dense_of_shape(n, n, upper)),
                         dense_of_shape(n, n, permutation).optimize()};
}

template <class Arithmetic>
MathResult<LUDecomposition> decompose(std::vector<std::vector<typename Arithmetic::Value>> rows, const Arithmetic& f) {
  const u64 n = rows.size();
  const std::optional<Elimination<Arithmetic>> e = eliminate(std::move(rows), f);
  if (!e) return numeric_errors::out_of_range(kLuOperation, n);
  return assemble(*e, f);
}

// The elements as doubles with their magnitudes.
MathResult<std::vector<std::vector<BoundedFloat>>> bounded_float_rows(const Matrix& a) {
  MathResult<std::vector<std::vector<double>>> values = finite_float_rows(kLuOperation, a);
  if (!values) return std::move(values).error();
  std::vector<std::vector<BoundedFloat>> rows(values->size());
  for (u64 i = 0; i < values->size(); ++i)
    for (const double v : (*values)[i]) rows[i].push_back({v, std::fabs(v)});
  return rows;
}

// The factors of a float elimination as doubles: multipliers below the
// diagonal of l, u on and above it.
NumericLUDecomposition numeric_factors(const Elimination<FloatArithmetic>& e) {
  const u64 n = e.u.size();
  std::vector<double> l(n * n, 0.0), u(n * n, 0.0);
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) (i > j ? l : u)[i * n + j] = e.u[i][j].value;
  for (u64 i = 0; i < n; ++i) l[i * n + i] = 1.0;
  return {*NumericMatrix::from_flat(n, n, std::move(l)), *NumericMatrix::from_flat(n, n, std::move(u)), e.rows,
          e.swaps};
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
  MathResult<std::vector<std::vector<BoundedFloat>>> rows = bounded_float_rows(a);
  if (!rows) return std::move(rows).error();
  return decompose(std::move(rows).value(), FloatArithmetic{rounding_tolerance(n)});
}

MathResult<NumericLUDecomposition> float_lu_factors(const NumericMatrix& a) {
  const u64 n = a.dimensions().first;
  if (std::optional<MathError> refusal = float_work_refusal(kLuOperation, n, n, n)) return *refusal;
  if (std::optional<MathError> refusal = numeric_errors::non_finite_refusal(a, kLuOperation)) return *refusal;
  std::vector<std::vector<BoundedFloat>> rows(n);
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) rows[i].push_back({a.at(i, j), std::fabs(a.at(i, j))});
  const std::optional<Elimination<FloatArithmetic>> e =
      eliminate(std::move(rows), FloatArithmetic{rounding_tolerance(n)});
  if (!e) return numeric_errors::out_of_range(kLuOperation, n);
  return numeric_factors(*e);
}

}  // namespace quorvane::matrices
