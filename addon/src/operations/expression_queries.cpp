/*
 * Answers questions about one expression, in many cases by checking its node kind and reading the
 * data of that kind only after the check has passed. Where the kind does not fit, an extractor
 * returns an empty optional and a matrix test answers false. The matrix form tests share one
 * private helper, while the zero and one tests pass straight on to the functions of the enclosing
 * namespace.
 */
#include "operations/expression_queries.hpp"

#include "core/expression_data.hpp"
#include "functions/registry/function_lookup.hpp"
#include "core/matrix.hpp"
#include "operations/zero_tests.hpp"

namespace quorvane_node::queries {

using quorvane::MatrixForm;

Expression clone_value(const Expression& self) { return self; }
bool equals(const Expression& self, const Expression& other) { return self == other; }
quorvane::Commutativity commutativity(const Expression& self) { return self.commutativity(); }

std::optional<std::pair<Expression, Expression>> as_pow(const Expression& self) {
  if (!self.is_pow()) return std::nullopt;
  // The pair holds Expression values of its own, so it may outlive self; x^2 gives (x, 2).
  return std::pair{self.base(), self.exponent()};
}

std::optional<Symbol> as_symbol(const Expression& self) {
  if (!self.is_symbol()) return std::nullopt;
  return self.symbol();
}

namespace {
// Empty stands for "not a matrix". An empty optional compares unequal to any MatrixForm, so
// callers can compare the result directly, without a kind check of their own.
std::optional<MatrixForm> matrix_form(const Expression& e) {
  if (!e.is(quorvane::ExprKind::Matrix)) return std::nullopt;
  return e.matrix_data().form();
}
}  // namespace

bool is_matrix(const Expression& self) { return self.is(quorvane::ExprKind::Matrix); }
bool is_identity_matrix(const Expression& self) { return matrix_form(self) == MatrixForm::Identity; }
bool is_zero_matrix(const Expression& self) { return matrix_form(self) == MatrixForm::Zero; }

// Judges the stored form, not the entries: a matrix held in a form outside these three answers
// false, whatever its elements are.
bool is_diagonal(const Expression& self) {
  auto form = matrix_form(self);
  return form == MatrixForm::Identity || form == MatrixForm::Diagonal || form == MatrixForm::Scalar;
}

std::optional<std::array<std::int64_t, 2>> matrix_dimensions(const Expression& self) {
  if (!is_matrix(self)) return std::nullopt;
  auto [rows, cols] = self.matrix_data().dimensions();
  // The casts also fix the element type, which std::array deduces from its arguments.
  return std::array{static_cast<std::int64_t>(rows), static_cast<std::int64_t>(cols)};
}

// Kinds other than Complex count as real, so a bare symbol does too. is_imaginary is the exact
// negation of this test.
bool is_real(const Expression& self) {
  return !self.is(quorvane::ExprKind::Complex) || is_zero(self.complex_data().imag);
}

bool is_imaginary(const Expression& self) {
  return self.is(quorvane::ExprKind::Complex) && !is_zero(self.complex_data().imag);
}

// 3i passes; 2 + 3i does not, and neither does 0, because is_imaginary first asks for a nonzero
// imaginary part.
bool is_pure_imaginary(const Expression& self) {
  return is_imaginary(self) && is_zero(self.complex_data().real);
}

// A big integer's sign is tested like any other number's.
bool is_negative_number(const Expression& self) { return self.is_number() && self.number().sign() < 0; }
// Zero is neither positive nor negative, and an expression that is not a number fails both tests.
bool is_positive_number(const Expression& self) { return self.is_number() && self.number().sign() > 0; }

bool is_function(const Expression& self) { return quorvane::is_registered_function(self); }

bool is_simple_variable(const Expression& self, const Symbol& symbol) { return self.is_symbol(symbol); }

bool contains_variable(const Expression& self, const Symbol& variable) {
  return self.count_variable_occurrences(variable) != 0;
}

// As a JavaScript number, so that a saturated count (2^64 - 1) stays positive.
double count_variable_occurrences(const Expression& self, const Symbol& variable) {
  // Counts up to 2^53 convert exactly; larger ones may round, and 2^64 - 1 becomes 2^64.
  return static_cast<double>(self.count_variable_occurrences(variable));
}

std::vector<Symbol> find_variables(const Expression& self) { return self.find_variables(); }

// The qualifier is needed here and in the next three: the bare name would find the wrapper itself.
bool is_zero(const Expression& self) { return quorvane_node::is_zero(self); }
bool is_zero_fast(const Expression& self) { return quorvane_node::is_zero_fast(self); }
bool is_one(const Expression& self) { return quorvane_node::is_one(self); }
bool is_one_fast(const Expression& self) { return quorvane_node::is_one_fast(self); }

Expression simplify(const Expression& self) { return self.simplify(); }

}  // namespace quorvane_node::queries
