#include "matrices/eigenvalues/minimal_polynomial.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "core/nearest_double.hpp"
#include "matrices/eigenvalues/squarefree.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/matrix_bounds.hpp"
#include "matrices/modular/multimodular.hpp"
#include "matrices/number_entries.hpp"
#include "polynomials/big_poly.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using IntegerVector = std::vector<mpz_class>;
using IntegerRows = std::vector<IntegerVector>;
using Coefficients = std::vector<mpq_class>;  // constant first

IntegerVector times(const IntegerRows& b, const IntegerVector& v) {
  IntegerVector out(v.size());
  for (u64 i = 0; i < b.size(); ++i)
    for (u64 j = 0; j < v.size(); ++j)
      if (sgn(v[j]) != 0 && sgn(b[i][j]) != 0) out[i] += b[i][j] * v[j];
  return out;
}

bool is_zero_vector(const IntegerVector& v) {
  return std::all_of(v.begin(), v.end(), [](const mpz_class& x) { return sgn(x) == 0; });
}

// p(B)·v by Horner's rule, p scaled to integer coefficients (which keeps
// whether the result is zero).
IntegerVector apply(const IntegerRows& b, const Coefficients& p, const IntegerVector& v) {
  const std::vector<mpz_class> c = content_and_primitive(p).primitive;
  IntegerVector w(v.size());
  for (u64 k = c.size(); k-- > 0;) {
    w = times(b, w);
    for (u64 t = 0; t < v.size(); ++t) w[t] += c[k] * v[t];
  }
  return w;
}

// The monic polynomial of least degree with p(B)·w = 0: B^k·w is reduced
// against the earlier powers (kept in echelon form with the combination of
// powers each stands for) until it reduces to zero.
Coefficients vector_minimal_polynomial(const IntegerRows& b, const IntegerVector& w) {
  struct Reduced {
    std::vector<mpq_class> vector;
    u64 pivot;
    Coefficients combination;  // of B^0·w … B^k·w
  };
  std::vector<Reduced> basis;
  IntegerVector power = w;
  for (u64 k = 0;; ++k) {
    std::vector<mpq_class> x(power.begin(), power.end());
    Coefficients combination(k + 1);
    combination[k] = 1;
    for (const Reduced& r : basis) {
      if (sgn(x[r.pivot]) == 0) continue;
      const mpq_class f = x[r.pivot] / r.vector[r.pivot];
      for (u64 t = 0; t < x.size(); ++t) x[t] -= f * r.vector[t];
      for (u64 t = 0; t < r.combination.size(); ++t) combination[t] -= f * r.combination[t];
    }
    const auto pivot = std::find_if(x.begin(), x.end(), [](const mpq_class& v) { return sgn(v) != 0; });
    if (pivot == x.end()) return combination;
    const u64 pivot_index = static_cast<u64>(pivot - x.begin());
    basis.push_back({std::move(x), pivot_index, std::move(combination)});
    power = times(b, power);
  }
}

// The minimal polynomial of B as the least common multiple of those of the
// unit vectors: with m the multiple so far, the minimal polynomial g of
// m(B)·e is m_e / gcd(m_e, m), so m·g = lcm(m, m_e). A squarefree
// characteristic polynomial is the minimal polynomial at once.
Coefficients integer_matrix_minimal_polynomial(const IntegerRows& b) {
  const u64 n = b.size();
  std::vector<std::vector<mpq_class>> rational(n);
  for (u64 i = 0; i < n; ++i) rational[i].assign(b[i].begin(), b[i].end());
  if (const std::optional<Coefficients> characteristic = modular_characteristic(rational))
    if (shown_squarefree(content_and_primitive(*characteristic).primitive)) return *characteristic;
  Coefficients m{1};
  for (u64 i = 0; i < n && m.size() <= n; ++i) {
    IntegerVector e(n);
    e[i] = 1;
    const IntegerVector w = apply(b, m, e);
    if (is_zero_vector(w)) continue;
    m = big_poly_multiply(m, vector_minimal_polynomial(b, w));
  }
  return m;
}

// B = c·A with c the least common multiple of the denominators; the
// minimal polynomial of A is c^−d·m_B(c·λ).
Coefficients exact_minimal_polynomial(const ExactRows& a) {
  mpz_class c = 1;
  for (const auto& row : a)
    for (const mpq_class& q : row) mpz_lcm(c.get_mpz_t(), c.get_mpz_t(), q.get_den_mpz_t());
  IntegerRows b(a.size(), IntegerVector(a.size()));
  for (u64 i = 0; i < a.size(); ++i)
    for (u64 j = 0; j < a.size(); ++j) b[i][j] = mpq_class(a[i][j] * c).get_num();
  Coefficients m = integer_matrix_minimal_polynomial(b);
  mpq_class scale = 1;  // c^(t − d) for the coefficient of λ^t, from t = d down
  for (u64 t = m.size(); t-- > 0;) {
    m[t] *= scale;
    scale /= c;
  }
  return m;
}

// Numbers by value (a Float 2.0 equals the Integer 2), anything else as
// expressions.
bool same_value(const Expression& a, const Expression& b) {
  if (a.is_number() && b.is_number()) return a.number().to_mpq() == b.number().to_mpq();
  return a == b;
}

// Π (λ − d) over the distinct diagonal elements, when the form's other
// elements do not couple equal ones (diagonal and scalar forms), or when
// no two diagonal elements are equal (a triangular form then has distinct
// eigenvalues); none otherwise.
std::optional<CharacteristicPolynomial> from_diagonal(const Matrix& a) {
  std::vector<Expression> distinct;
  for (const Expression& d : diagonal_elements(a))
    if (std::none_of(distinct.begin(), distinct.end(), [&](const Expression& e) { return same_value(d, e); }))
      distinct.push_back(d);
  const bool decoupled = a.form() == MatrixForm::Identity || a.form() == MatrixForm::Zero ||
                         a.form() == MatrixForm::Diagonal || a.form() == MatrixForm::Scalar;
  if (!decoupled && distinct.size() != a.dimensions().first) return std::nullopt;
  return product_of_linear_factors(distinct);
}

// An element that is an infinite or NaN Float: such a matrix has no
// polynomial it satisfies, and no exact value to compute one from.
bool has_non_finite_element(const Matrix& a, u64 n) {
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) {
      const Expression e = a.get_element(i, j);
      if (e.is_float() && !std::isfinite(e.float_value())) return true;
    }
  return false;
}

// A characteristic polynomial without a repeated factor over the field of
// the symbols is the minimal polynomial: its roots are distinct, and the
// minimal polynomial has every one of them.
std::optional<CharacteristicPolynomial> squarefree_characteristic(const Matrix& a) {
  CharacteristicPolynomial p = characteristic_polynomial(a);
  if (p.coefficients.size() != a.dimensions().first + 1) return std::nullopt;
  if (!shown_squarefree_over_symbols(p.coefficients)) return std::nullopt;
  return p;
}

}  // namespace

CharacteristicPolynomial minimal_polynomial(const Matrix& a) {
  const auto [rows, cols] = a.dimensions();
  if (rows != cols) return characteristic_polynomial(a);
  if (rows == 0) return in_lambda({Expression::integer(1)});
  if (rows > kMaxExactMatrixSize) return in_lambda({Expression::undefined_call()});
  const std::optional<EntryKind> kind = entry_kind(a);
  if (!kind || has_non_finite_element(a, rows)) return in_lambda({Expression::undefined_call()});
  if (is_triangular_form(a))
    if (std::optional<CharacteristicPolynomial> direct = from_diagonal(a)) return *direct;
  if (*kind == EntryKind::Symbolic)
    return squarefree_characteristic(a).value_or(in_lambda({Expression::undefined_call()}));
  const ExactRows exact = exact_rows(a);
  if (exact_work_refusal("minimal polynomial", a, exact, rows, false)) return in_lambda({Expression::undefined_call()});
  const Coefficients m = exact_minimal_polynomial(exact);
  std::vector<Expression> out;
  out.reserve(m.size());
  for (const mpq_class& c : m) out.push_back(*kind == EntryKind::Exact ? rational_expression(c) : Expression::floating(nearest_double(c)));
  return in_lambda(std::move(out));
}

}  // namespace quorvane::matrices
