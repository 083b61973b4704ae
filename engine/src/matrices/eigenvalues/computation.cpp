#include "matrices/eigenvalues/computation.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numeric>

#include "core/expression_data.hpp"
#include "core/zero_one.hpp"
#include "matrices/closed_form_value.hpp"
#include "matrices/diagonal_forms.hpp"
#include "matrices/eigenvalues/berkowitz.hpp"
#include "matrices/eigenvalues/characteristic.hpp"
#include "matrices/eigenvalues/inverse_iteration.hpp"
#include "matrices/eigenvalues/polynomial_roots.hpp"
#include "matrices/eigenvalues/squarefree.hpp"
#include "matrices/elimination/fields.hpp"
#include "matrices/elimination/row_echelon.hpp"
#include "matrices/elimination/term_estimate.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/matrix_bounds.hpp"
#include "matrices/modular/multimodular.hpp"
#include "matrices/number_entries.hpp"
#include "matrices/numeric/hessenberg_qr.hpp"
#include "matrices/numeric/numeric_errors.hpp"
#include "matrices/numeric/symmetric_eigen.hpp"
#include "matrices/operations/element_steps.hpp"
#include "polynomials/big_poly.hpp"
#include "simplify/expand/expand.hpp"
#include "matrices/exact_square_root.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using Column = std::vector<Expression>;
using Complex = std::complex<double>;

// The special forms' eigenvalues from their payload.
std::vector<Expression> special_eigenvalues(const Matrix& a) {
  if (const auto* d = a.get_if<DiagonalMatrixData>()) return d->diagonal_elements;
  const u64 n = a.dimensions().first;
  if (n > kMaxEigenvalueCount) return {};
  switch (a.form()) {
    case MatrixForm::Identity: return std::vector<Expression>(n, Expression::integer(1));
    case MatrixForm::Zero: return std::vector<Expression>(n, Expression::integer(0));
    default: return std::vector<Expression>(n, a.get_if<ScalarMatrixData>()->scalar_value);
  }
}

// λ = (T ± √(T² − 4·D)) / 2 with T the trace and D the determinant.
std::vector<Expression> two_by_two_closed_form(const Expression& a, const Expression& b, const Expression& c,
                                               const Expression& d) {
  const Expression trace_terms[] = {a, d};
  const Expression t = simplify_addition(trace_terms).simplify();
  const Expression ad[] = {a, d};
  const Expression bc[] = {Expression::integer(-1), b, c};
  const Expression det_terms[] = {simplify_multiplication(ad), simplify_multiplication(bc)};
  const Expression det = simplify_addition(det_terms).simplify();
  const Expression four_det[] = {Expression::integer(-4), det};
  const Expression disc_terms[] = {simplify_power(t, Expression::integer(2)), simplify_multiplication(four_det)};
  const Expression s = square_root(expand(simplify_addition(disc_terms).simplify()));
  std::vector<Expression> out;
  for (int sign : {1, -1}) {
    const Expression signed_root[] = {Expression::integer(sign), s};
    const Expression numerator[] = {t, simplify_multiplication(signed_root)};
    const Expression half[] = {simplify_addition(numerator), Expression::reciprocal(Expression::integer(2))};
    out.push_back(expand(simplify_multiplication(half).simplify()));
  }
  return out;
}

// √(g² + b·c): in doubles while the square and the product stay normal
// doubles, else in long double, whose range holds both for any finite
// doubles (entries near 1e308 square past the doubles, entries near 1e-200
// below them).
Complex discriminant_root(double g, double b, double c) {
  const double square = g * g, product = b * c;
  const auto kept = [](double result, bool exact_zero) {
    return exact_zero || std::fabs(result) >= std::numeric_limits<double>::min();
  };
  if (std::isfinite(square + product) && kept(square, g == 0.0) && kept(product, b == 0.0 || c == 0.0))
    return std::sqrt(Complex(square + product, 0.0));
  const long double wide = static_cast<long double>(g) * g + static_cast<long double>(b) * c;
  const double root = static_cast<double>(std::sqrt(std::fabs(wide)));
  return wide < 0 ? Complex(0.0, root) : Complex(root, 0.0);
}

constexpr const char* kEigenvalues = "eigenvalues";

// Float eigenvalues are refused for an element that is infinite or NaN,
// since no finite computation gives back what it holds.
std::optional<MathError> non_finite_refusal(const Matrix& a, EntryKind kind) {
  if (kind != EntryKind::Floats) return std::nullopt;
  MathResult<std::vector<std::vector<double>>> rows = finite_float_rows(kEigenvalues, a);
  if (!rows) return std::move(rows).error();
  return std::nullopt;
}

// Refused when an eigenvalue of finite elements lies beyond the doubles.
MathResult<std::vector<Expression>> finite_float_roots(const std::vector<Complex>& roots) {
  for (const Complex& z : roots)
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return numeric_errors::out_of_range(kEigenvalues, roots.size());
  return float_roots(roots);
}

// The same roots in floating point: T/2 ± √((a − d)²/4 + b·c), the
// discriminant written so that it loses nothing when a and d are close.
MathResult<std::vector<Expression>> two_by_two_float_roots(const Matrix& m) {
  if (std::optional<MathError> refusal = non_finite_refusal(m, EntryKind::Floats)) return *refusal;
  const std::vector<double> v = float_data(m);
  const double half_trace = v[0] / 2.0 + v[3] / 2.0, half_gap = v[0] / 2.0 - v[3] / 2.0;
  const Complex root = discriminant_root(half_gap, v[1], v[2]);
  return finite_float_roots({half_trace + root, half_trace - root});
}

// Zero exactly: a float must be 0.0 itself, since a tiny entry off the
// diagonal still moves the eigenvalues by its square root.
bool is_exact_zero(const Expression& e) {
  return e.is_number() && (e.is_float() ? e.float_value() == 0.0 : is_numeric_zero(e));
}

// A triangular 2 × 2 matrix has its diagonal as eigenvalues, in diagonal
// order (so the unit vectors of a diagonal matrix pair with them); a
// matrix of floats gets float roots; any other one the closed form.
MathResult<std::vector<Expression>> two_by_two_eigenvalues(const Matrix& m) {
  const Expression a = m.get_element(0, 0), b = m.get_element(0, 1), c = m.get_element(1, 0), d = m.get_element(1, 1);
  if (is_exact_zero(b) || is_exact_zero(c)) return std::vector<Expression>{a, d};
  if (entry_kind(m) == EntryKind::Floats) return two_by_two_float_roots(m);
  return two_by_two_closed_form(a, b, c, d);
}

// Zero below (or above) the diagonal, by the numeric zero test.
bool is_triangular(const Matrix& a, u64 n) {
  if (a.form() == MatrixForm::UpperTriangular || a.form() == MatrixForm::LowerTriangular) return true;
  bool lower_zero = true, upper_zero = true;
  for (u64 i = 0; i < n && (lower_zero || upper_zero); ++i)
    for (u64 j = 0; j < n; ++j) {
      if (i == j) continue;
      if (is_exact_zero(a.get_element(i, j))) continue;
      (i > j ? lower_zero : upper_zero) = false;
    }
  return lower_zero || upper_zero;
}

std::vector<Expression> diagonal_of(const Matrix& a, u64 n) {
  std::vector<Expression> out;
  out.reserve(n);
  for (u64 i = 0; i < n; ++i) out.push_back(a.get_element(i, i));
  return out;
}


// The eigenvalues of a matrix of size 3 or more that is not triangular:
// floats from the QR iteration, exact entries through the characteristic
// polynomial. None (not found) for symbolic entries, beyond the bounds or
// without convergence; the refusals of floats that are not finite or whose
// eigenvalues are not.
using Spectrum = MathResult<std::optional<std::vector<ExactRoot>>>;
Spectrum general_spectrum(const Matrix& a, u64 n, EntryKind kind) {
  using Roots = std::optional<std::vector<ExactRoot>>;
  if (kind == EntryKind::Symbolic || (kind == EntryKind::Exact && n > kMaxExactMatrixSize)) return Roots{};
  if (std::optional<MathError> refusal = non_finite_refusal(a, kind)) return *refusal;
  const std::optional<std::vector<Complex>> estimates = hessenberg_qr_eigenvalues(n, float_data(a));
  if (kind == EntryKind::Floats) {
    if (!estimates) return Roots{};
    MathResult<std::vector<Expression>> values = finite_float_roots(*estimates);
    if (!values) return std::move(values).error();
    std::vector<ExactRoot> out;
    for (const Expression& v : *values) out.push_back(ExactRoot{v, ExactRoot::Kind::Float, 0, 0, 0, *closed_form_value(v)});
    return Roots{std::move(out)};
  }
  const std::optional<std::vector<mpq_class>> c = modular_characteristic(exact_rows(a));
  if (!c) return Roots{};
  return exact_polynomial_roots(*c, estimates.value_or(std::vector<Complex>{}));
}

std::vector<Expression> values_of(const std::vector<ExactRoot>& roots) {
  std::vector<Expression> out;
  for (const ExactRoot& r : roots) out.push_back(r.value);
  return out;
}

MathResult<std::vector<Expression>> general_eigenvalues(const Matrix& a, u64 n) {
  const std::optional<EntryKind> kind = entry_kind(a);
  if (!kind) return std::vector<Expression>{};
  if (is_triangular(a, n)) return diagonal_of(a, n);
  Spectrum roots = general_spectrum(a, n, *kind);
  if (!roots) return std::move(roots).error();
  return *roots ? values_of(**roots) : std::vector<Expression>{};
}

// ---- Eigenvectors

// A null-space basis in some field as columns of expressions.
template <class Value, class Convert>
std::optional<std::vector<Column>> columns_of(const std::optional<std::vector<std::vector<Value>>>& basis,
                                              Convert convert) {
  if (!basis) return std::nullopt;
  std::vector<Column> out;
  for (const auto& v : *basis) {
    Column column;
    for (const Value& x : v) column.push_back(convert(x));
    out.push_back(std::move(column));
  }
  return out;
}

// The largest magnitude of a number element, at most 1: the unit of the
// absolute part of the eigenvalue tolerances, so that a matrix of small
// entries and the same matrix scaled up to entries near 1 are told the
// same distinct eigenvalues and eigenvectors.
double unit_below_one(const Matrix& a) {
  double largest = 0.0;
  const auto [rows, cols] = a.dimensions();
  for (u64 i = 0; i < rows; ++i)
    for (u64 j = 0; j < cols; ++j) {
      const Expression e = a.get_element(i, j);
      if (e.is_number()) largest = std::max(largest, std::fabs(e.number().to_float()));
    }
  return largest > 0.0 && largest < 1.0 ? largest : 1.0;
}

std::optional<std::vector<Column>> float_null_space(const Matrix& a, u64 n, Complex lambda) {
  const std::vector<double> data = float_data(a);
  double scale = unit_below_one(a);
  for (double x : data) scale = std::max(scale, std::fabs(x));
  scale = std::max(scale, std::abs(lambda));
  std::vector<std::vector<Complex>> rows(n, std::vector<Complex>(n));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) rows[i][j] = data[i * n + j] - (i == j ? lambda : 0.0);
  const auto basis = null_space(std::move(rows), n, ComplexField{1e-8 * scale * static_cast<double>(n)});
  return columns_of(basis, complex_float_expression);
}

std::optional<std::vector<Column>> exact_null_space(const Matrix& a, u64 n, const mpq_class& lambda) {
  std::vector<std::vector<mpq_class>> rows = exact_rows(a);
  for (u64 i = 0; i < n; ++i) rows[i][i] -= lambda;
  const auto basis = null_space(std::move(rows), n, ExactField{});
  return columns_of(basis, rational_expression);
}

std::optional<std::vector<Column>> quadratic_null_space(const Matrix& a, u64 n, const ExactRoot& root) {
  const QuadraticField field{root.d};
  const std::vector<std::vector<mpq_class>> exact = exact_rows(a);
  std::vector<std::vector<QuadraticField::Value>> rows(n, std::vector<QuadraticField::Value>(n));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) rows[i][j] = {exact[i][j] - (i == j ? root.a : mpq_class(0)), i == j ? -root.b : mpq_class(0)};
  const auto basis = null_space(std::move(rows), n, field);
  return columns_of(basis, [&](const QuadraticField::Value& x) { return quadratic_value(x.a, x.b, root.d); });
}

std::optional<std::vector<Column>> symbolic_null_space(const Matrix& a, u64 n, const Expression& lambda) {
  if (n > kMaxSymbolicEliminationSize) return std::nullopt;
  std::vector<std::vector<Expression>> rows = expanded_element_rows(a);
  const Expression minus_lambda = expand(Expression::neg(lambda));
  for (u64 i = 0; i < n; ++i) {
    const Expression terms[] = {rows[i][i], minus_lambda};
    rows[i][i] = expand(simplify_addition(terms));
  }
  if (!row_echelon_fits(term_counts(rows))) return std::nullopt;
  return null_space(std::move(rows), n, ExpressionField{});
}

// The residual that a float eigenvector of an exact matrix may leave,
// relative to its largest entry: the rounding of λ and of the elimination.
double float_vector_tolerance(const Matrix& a, u64 n, Complex lambda) {
  double scale = std::max(unit_below_one(a), std::abs(lambda));
  for (double x : float_data(a)) scale = std::max(scale, std::fabs(x));
  return 1e-12 * scale * static_cast<double>(n);
}

// The eigenspace of a float eigenvalue of an exact matrix: inverse
// iteration for a simple one, else the float null space, every vector
// checked against its residual.
std::optional<std::vector<Column>> float_eigenspace(const Matrix& a, u64 n, Complex lambda, u64 multiplicity) {
  const std::vector<double> data = float_data(a);
  const double tolerance = float_vector_tolerance(a, n, lambda);
  if (multiplicity == 1) {
    const auto x = inverse_iteration(n, data, lambda, tolerance);
    if (!x) return std::nullopt;
    Column column;
    for (const Complex& v : *x) column.push_back(complex_float_expression(v));
    return std::vector<Column>{std::move(column)};
  }
  std::optional<std::vector<Column>> basis = float_null_space(a, n, lambda);
  if (!basis) return std::nullopt;
  for (const Column& column : *basis) {
    std::vector<Complex> x;
    double size = 0.0;
    for (const Expression& e : column) {
      x.push_back(*closed_form_value(e));
      size = std::max(size, std::abs(x.back()));
    }
    if (!(eigen_residual(n, data, lambda, x) <= tolerance * size)) return std::nullopt;
  }
  return basis;
}

std::optional<std::vector<Column>> eigenspace(const Matrix& a, u64 n, EntryKind kind, const Expression& lambda,
                                              u64 multiplicity) {
  if (kind != EntryKind::Symbolic && is_float_value(lambda)) {
    const std::optional<Complex> z = closed_form_value(lambda);
    if (!z) return std::nullopt;
    if (kind == EntryKind::Exact) return float_eigenspace(a, n, *z, multiplicity);
    return float_null_space(a, n, *z);
  }
  if (kind == EntryKind::Floats && lambda.is_number()) return float_null_space(a, n, lambda.number().to_float());
  if (kind == EntryKind::Exact && lambda.is_number()) return exact_null_space(a, n, lambda.number().to_mpq());
  return symbolic_null_space(a, n, lambda);
}

// `unit` is unit_below_one of the matrix.
bool same_eigenvalue(const Expression& a, const Expression& b, double unit) {
  if (is_float_value(a) && is_float_value(b)) {
    const std::optional<Complex> x = closed_form_value(a), y = closed_form_value(b);
    return x && y && std::abs(*x - *y) <= 1e-6 * (unit + std::abs(*x));
  }
  return a == b;
}

// Eigenvalues of a matrix with symbolic entries that are equal in value
// though not in form (½·√(4 + 4·i²) and its negative): without symbols
// their values decide, and values within the float tolerance count as
// equal, so that no eigenbasis is claimed on a difference that may be zero.
bool same_symbolic_eigenvalue(const Expression& a, const Expression& b, double unit) {
  if (a == b) return true;
  const std::optional<Complex> x = closed_form_value(a), y = closed_form_value(b);
  return x && y && std::abs(*x - *y) <= 1e-6 * (unit + std::abs(*x));
}

// x − y; two numbers of which one is a Float in doubles, where a small
// difference of eigenvalues stays what it is (the simplifier takes a float
// sum below 1e-10 for zero).
Expression difference_of(const Expression& x, const Expression& y) {
  if (x.is_number() && y.is_number() && (x.is_float() || y.is_float()))
    return float_entry(x.number().to_float() - y.number().to_float());
  const Expression terms[] = {x, Expression::neg(y)};
  return simplify_addition(terms).simplify();
}

// For 2 × 2 directly: (b, λ − a) when b ≠ 0, (λ − d, c) when c ≠ 0, the unit
// vectors when both are zero. A repeated eigenvalue with b or c non-zero is
// a Jordan block.
std::optional<std::vector<Column>> two_by_two_vectors(const Matrix& m, const std::vector<Expression>& values) {
  const Expression a = m.get_element(0, 0), b = m.get_element(0, 1), c = m.get_element(1, 0), d = m.get_element(1, 1);
  const bool b_zero = is_exact_zero(b), c_zero = is_exact_zero(c);
  if (b_zero && c_zero) return std::vector<Column>{{Expression::integer(1), Expression::integer(0)},
                                                   {Expression::integer(0), Expression::integer(1)}};
  const double unit = unit_below_one(m);
  const bool symbolic = entry_kind(m) == EntryKind::Symbolic;
  if (symbolic ? same_symbolic_eigenvalue(values[0], values[1], unit) : same_eigenvalue(values[0], values[1], unit))
    return std::nullopt;
  std::vector<Column> out;
  for (const Expression& lambda : values) {
    const Expression& shifted = b_zero ? d : a;
    out.push_back(b_zero ? Column{difference_of(lambda, shifted), c} : Column{b, difference_of(lambda, shifted)});
  }
  return out;
}

// Column i for values[i]; `roots`, when given, tells how each value is
// known, which picks the exact arithmetic of its eigenspace.
std::optional<std::vector<Column>> eigenvector_columns(const Matrix& a, u64 n, const std::vector<Expression>& values,
                                                       const std::vector<ExactRoot>* roots) {
  if (n == 2) return two_by_two_vectors(a, values);
  const std::optional<EntryKind> kind = entry_kind(a);
  if (!kind) return std::nullopt;
  struct Group {
    Expression value;
    u64 first;  // the index of its first occurrence
    std::vector<Column> basis;
    u64 used = 0;
  };
  const double unit = unit_below_one(a);
  std::vector<Group> groups;
  std::vector<u64> group_of(n);
  std::vector<u64> multiplicity;
  for (u64 i = 0; i < n; ++i) {
    u64 g = 0;
    // Roots of the exact characteristic polynomial are told apart by its
    // proof: a repeated root is listed once per multiplicity with the same
    // value, and distinct ones differ however close they lie.
    const auto same = [&](const Expression& x) {
      if (roots) return x == values[i];
      return *kind == EntryKind::Symbolic ? same_symbolic_eigenvalue(x, values[i], unit) : same_eigenvalue(x, values[i], unit);
    };
    while (g < groups.size() && !same(groups[g].value)) ++g;
    if (g == groups.size()) {
      groups.push_back(Group{values[i], i, {}});
      multiplicity.push_back(0);
    }
    group_of[i] = g;
    ++multiplicity[g];
  }
  for (u64 g = 0; g < groups.size(); ++g) {
    const ExactRoot* root = roots ? &(*roots)[groups[g].first] : nullptr;
    std::optional<std::vector<Column>> basis = root && root->kind == ExactRoot::Kind::Quadratic
                                                   ? quadratic_null_space(a, n, *root)
                                                   : eigenspace(a, n, *kind, groups[g].value, multiplicity[g]);
    // A float null space wider than the multiplicity took a neighbouring
    // eigenvalue within its tolerance, and its vectors mix the two.
    if (!basis || basis->size() != multiplicity[g]) return std::nullopt;
    groups[g].basis = std::move(*basis);
  }
  std::vector<Column> out;
  for (u64 i = 0; i < n; ++i) {
    Group& g = groups[group_of[i]];
    out.push_back(g.basis[g.used++]);
  }
  return out;
}

// ---- Real symmetric matrices

// Numbers, all real, with a(i, j) = a(j, i).
bool is_real_symmetric(const Matrix& a, u64 n, const std::optional<EntryKind>& kind) {
  if (!kind || *kind == EntryKind::Symbolic) return false;
  if (a.form() == MatrixForm::Symmetric) return true;
  for (u64 i = 0; i < n; ++i)
    for (u64 j = i + 1; j < n; ++j)
      if (!(a.get_element(i, j) == a.get_element(j, i))) return false;
  return true;
}

// A real symmetric matrix has an orthonormal eigenbasis (the spectral
// theorem); Jacobi rotations give it where the null spaces of A − λ·I
// missed a dimension. The n eigenvalues found stay, each paired with the
// rotations' eigenvalue of the same rank in descending order, which must
// agree with it.
std::optional<EigenDecomposition> symmetric_decomposition(const Matrix& a, u64 n, std::vector<Expression> values) {
  const std::optional<SymmetricEigen> e = symmetric_eigen(n, float_data(a));
  if (!e) return std::nullopt;
  std::vector<double> real(n);
  for (u64 k = 0; k < n; ++k) {
    const std::optional<Complex> z = closed_form_value(values[k]);
    if (!z || z->imag() != 0.0) return std::nullopt;
    real[k] = z->real();
  }
  std::vector<u64> order(n);
  std::iota(order.begin(), order.end(), u64{0});
  std::stable_sort(order.begin(), order.end(), [&](u64 x, u64 y) { return real[x] > real[y]; });
  const double unit = unit_below_one(a);
  std::vector<u64> column_of(n);
  for (u64 k = 0; k < n; ++k) {
    if (std::fabs(real[order[k]] - e->values[k]) > 1e-6 * (unit + std::fabs(e->values[k]))) return std::nullopt;
    column_of[order[k]] = k;
  }
  Matrix vectors = normal_form_keeping_values(
      dense_of_shape(n, n, [&](u64 i, u64 j) { return float_entry(e->vectors[i * n + column_of[j]]); }));
  return EigenDecomposition{std::move(values), std::move(vectors)};
}

// A square matrix of exact numbers whose characteristic polynomial is
// shown squarefree has n distinct eigenvalues, and so an eigenbasis,
// whether or not floats find its vectors.
bool shown_distinct_eigenvalues(const Matrix& a) {
  const auto [rows, cols] = a.dimensions();
  if (rows != cols || rows < 2 || rows > kMaxExactMatrixSize || entry_kind(a) != EntryKind::Exact) return false;
  // The characteristic polynomial within its own bounds of exact work.
  std::vector<mpq_class> c;
  for (const Expression& e : characteristic_polynomial(a).coefficients) {
    if (!e.is_number() || !e.number().is_exact()) return false;
    c.push_back(e.number().to_mpq());
  }
  return c.size() == rows + 1 && shown_squarefree(content_and_primitive(c).primitive);
}

}  // namespace

MathResult<std::vector<Expression>> eigenvalues(const Matrix& a) {
  if (is_diagonal_form(a)) return special_eigenvalues(a);
  const auto [rows, cols] = a.dimensions();
  if (rows != cols || rows == 0) return std::vector<Expression>{};
  if (a.form() == MatrixForm::UpperTriangular || a.form() == MatrixForm::LowerTriangular)
    return rows > kMaxEigenvalueCount ? std::vector<Expression>{} : diagonal_of(a, rows);
  if (rows == 1) return std::vector<Expression>{a.get_element(0, 0)};
  if (rows == 2) return two_by_two_eigenvalues(a);
  return general_eigenvalues(a, rows);
}

std::optional<EigenDecomposition> eigen_decomposition(const Matrix& a) {
  if (is_diagonal_form(a)) {
    std::vector<Expression> values = special_eigenvalues(a);
    const u64 n = a.dimensions().first;
    if (values.size() != n) return std::nullopt;
    return EigenDecomposition{std::move(values), Matrix(IdentityMatrixData{n})};
  }
  const auto [rows, cols] = a.dimensions();
  if (rows != cols) return std::nullopt;
  const u64 n = rows;
  std::optional<std::vector<ExactRoot>> roots;
  std::vector<Expression> values;
  const std::optional<EntryKind> kind = entry_kind(a);
  if (n >= 3 && kind && !is_triangular(a, n)) {
    Spectrum spectrum = general_spectrum(a, n, *kind);
    if (!spectrum) return std::nullopt;
    roots = std::move(spectrum).value();
    if (roots) values = values_of(*roots);
  } else {
    MathResult<std::vector<Expression>> found = eigenvalues(a);
    if (!found) return std::nullopt;
    values = std::move(found).value();
  }
  if (values.size() != n) return std::nullopt;
  if (n == 1) return EigenDecomposition{std::move(values), Matrix(IdentityMatrixData{1})};
  const std::optional<std::vector<Column>> columns = eigenvector_columns(a, n, values, roots ? &*roots : nullptr);
  if (!columns) return is_real_symmetric(a, n, kind) ? symmetric_decomposition(a, n, std::move(values)) : std::nullopt;
  Matrix vectors = normal_form_keeping_values(dense_of_shape(n, n, [&](u64 i, u64 j) { return (*columns)[j][i]; }));
  return EigenDecomposition{std::move(values), std::move(vectors)};
}

bool is_diagonalizable(const Matrix& a) {
  return is_diagonal_form(a) || eigen_decomposition(a).has_value() || shown_distinct_eigenvalues(a);
}

bool is_nilpotent(const Matrix& a) {
  const auto [rows, cols] = a.dimensions();
  if (rows != cols) return false;
  if (a.form() == MatrixForm::Zero) return true;
  const CharacteristicPolynomial p = characteristic_polynomial(a);
  if (p.coefficients.size() != rows + 1) return false;
  for (u64 k = 0; k < rows; ++k)
    if (!is_zero(p.coefficients[k])) return false;
  return true;
}

Expression determinant_via_eigenvalues(const Matrix& a) {
  const auto [rows, cols] = a.dimensions();
  if (rows == cols) {
    const MathResult<std::vector<Expression>> values = eigenvalues(a);
    if (values && values->size() == rows && rows > 0) {
      Expression product = simplify_multiplication(*values).simplify();
      // Float eigenvalues of exact entries whose product leaves the doubles
      // would give ∞ or NaN: the exact determinant is that product.
      const std::optional<Complex> value = closed_form_value(product);
      const bool overflows = value && !(std::isfinite(value->real()) && std::isfinite(value->imag()));
      if (!overflows || entry_kind(a) != EntryKind::Exact) return product;
    }
  }
  MathResult<Expression> det = a.determinant();
  if (!det) return Expression::undefined_call();
  return std::move(det).value();
}

}  // namespace quorvane::matrices
