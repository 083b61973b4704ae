#include "calculus/ode/systems.hpp"

#include <string>

#include "calculus/ode/canonical.hpp"
#include "core/evaluation/substitution.hpp"
#include "matrices/eigenvalues/computation.hpp"
#include "matrices/elimination/fields.hpp"
#include "matrices/elimination/row_echelon.hpp"
#include "matrices/entry_kind.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline calculus {

namespace {

using u64 = std::uint64_t;

constexpr const char* kEigendecompositionFailed = "Eigendecomposition failed";

std::string constant_name(u64 index) { return "C" + std::to_string(index + 1); }

bool beyond_bounds(const Matrix& a, u64 n) {
  if (n > kMaxLinearSystemSize) return true;
  const std::optional<EntryKind> kind = entry_kind(a);
  return !kind || (*kind == EntryKind::Symbolic && n > kMaxSymbolicEliminationSize);
}

// Cᵢ·e^(λᵢ t)·vᵢ summed over the eigenpairs, row by row.
std::vector<Expression> general_solution(const EigenDecomposition& d, u64 n, const Symbol& t) {
  std::vector<std::vector<Expression>> terms(n);
  for (u64 i = 0; i < d.eigenvalues.size(); ++i) {
    const Expression mode = ode::raw_exp(ode::product({d.eigenvalues[i], Expression::symbol(t)}));
    const Expression weight = ode::product({Expression::symbol(constant_name(i)), mode});
    for (u64 j = 0; j < n; ++j) terms[j].push_back(ode::product({weight, d.eigenvectors.get_element(j, i)}));
  }
  std::vector<Expression> out;
  for (const std::vector<Expression>& row : terms) out.push_back(simplify_addition(row).simplify());
  return out;
}

// The solution of the augmented system [V | x0] by elimination with row
// exchanges in the field, or the error naming the first constant that it
// leaves undetermined or contradicts.
template <class Field, class Convert>
Result<std::vector<Expression>, ODEError> solve_augmented(std::vector<std::vector<typename Field::Value>> rows,
                                                          u64 n, const Field& field, Convert to_expression) {
  const auto echelon = row_echelon(std::move(rows), field);
  if (field.failed()) {
    return ODEError::not_linear_form("Partial solutions not supported for integration constant " + constant_name(0));
  }
  u64 free_column = 0;
  while (free_column < echelon.pivot_columns.size() && echelon.pivot_columns[free_column] == free_column) ++free_column;
  if (free_column < n) {
    const bool inconsistent = !echelon.pivot_columns.empty() && echelon.pivot_columns.back() == n;
    const std::string name = constant_name(free_column);
    return ODEError::not_linear_form(inconsistent ? "No solution for integration constant " + name + " (inconsistent system)"
                                                  : "Infinite solutions for integration constant " + name +
                                                        " (underdetermined)");
  }
  std::vector<typename Field::Value> c(n, field.zero());
  for (u64 k = n; k-- > 0;) {
    auto rest = echelon.rows[k][n];
    for (u64 j = k + 1; j < n; ++j) rest = field.add(rest, field.neg(field.mul(echelon.rows[k][j], c[j])));
    c[k] = field.div(rest, echelon.rows[k][k]);
  }
  if (field.failed()) {
    return ODEError::not_linear_form("Partial solutions not supported for integration constant " + constant_name(0));
  }
  std::vector<Expression> out;
  for (const auto& value : c) out.push_back(to_expression(value));
  return out;
}

bool is_exact_number(const Expression& e) { return e.is_integer() || e.is_big_integer() || e.is_rational(); }

// The constants C1 … Cn from V·C = x(0): exactly in the rationals when every
// entry is a rational number, else fraction-free over expressions.
Result<std::vector<Expression>, ODEError> fit_constants(const Matrix& v, const std::vector<Expression>& x0, u64 n) {
  bool exact = true;
  for (u64 i = 0; i < n && exact; ++i) {
    exact = is_exact_number(x0[i]);
    for (u64 j = 0; j < n && exact; ++j) exact = is_exact_number(v.get_element(i, j));
  }
  if (exact) {
    std::vector<std::vector<mpq_class>> rows(n, std::vector<mpq_class>(n + 1));
    for (u64 i = 0; i < n; ++i) {
      for (u64 j = 0; j < n; ++j) rows[i][j] = v.get_element(i, j).number().to_mpq();
      rows[i][n] = x0[i].number().to_mpq();
    }
    return solve_augmented(std::move(rows), n, ExactField{}, rational_expression);
  }
  std::vector<std::vector<Expression>> rows(n, std::vector<Expression>(n + 1));
  for (u64 i = 0; i < n; ++i) {
    for (u64 j = 0; j < n; ++j) rows[i][j] = expand(v.get_element(i, j));
    rows[i][n] = expand(x0[i]);
  }
  return solve_augmented(std::move(rows), n, ExpressionField{}, [](const Expression& e) { return e.simplify(); });
}

}  // namespace

LinearSystemResult LinearSystemSolver::solve(const Matrix& a, const Symbol& t,
                                             const std::optional<std::vector<Expression>>& initial_values) const {
  const auto [rows, cols] = a.dimensions();
  if (rows != cols) {
    return ODEError::not_linear_form("Coefficient matrix must be square, got " + std::to_string(rows) + "\u00d7" +
                                     std::to_string(cols));
  }
  const u64 n = rows;
  if (beyond_bounds(a, n)) return ODEError::not_implemented(kEigendecompositionFailed);
  const std::optional<EigenDecomposition> decomposition = eigen_decomposition(a);
  if (!decomposition) {
    if (!is_diagonalizable(a)) return ODEError::not_implemented("Non-diagonalizable systems (requires Jordan normal form)");
    return ODEError::not_implemented(kEigendecompositionFailed);
  }
  std::vector<Expression> components = general_solution(*decomposition, n, t);
  if (!initial_values) return components;
  if (initial_values->size() != n) {
    return ODEError::not_linear_form("Initial conditions length " + std::to_string(initial_values->size()) +
                                     " does not match system size " + std::to_string(n));
  }
  auto constants = fit_constants(decomposition->eigenvectors, *initial_values, n);
  if (!constants) return std::move(constants).error();
  VariableMap values;
  for (u64 i = 0; i < n; ++i) values.emplace(constant_name(i), constants.value()[i]);
  for (Expression& x : components) x = substitute(x, values).simplify();
  return components;
}

LinearSystemResult LinearSystemSolver::solve_2x2(const Expression& a, const Expression& b, const Expression& c,
                                                 const Expression& d, const Symbol& t) const {
  return solve(Matrix::dense({{a, b}, {c, d}}).optimize(), t, std::nullopt);
}

}  // namespace quorvane::calculus
