/*
 * Builds Expression nodes for the static factories that scripts call. Most functions forward to
 * the Expression constructor of the same kind; the others add a zero check, wrap operands in a
 * form struct or matrix variant, or compose several nodes. Failures known at this level come back
 * as a MathError inside MathResult, not as an exception. Sizes and orders are already bounded by
 * their parameter types, so they are used without further tests.
 */
#include "operations/expression_factories.hpp"

#include "core/matrix.hpp"
#include "operations/zero_tests.hpp"

namespace quorvane_node::factories {

using quorvane::CalculusData;
using quorvane::MathError;
using quorvane::Matrix;

// Serves callers that hold the constant as a run-time value; the header's constant template fixes
// it at compile time.
Expression constant_of(quorvane::MathConstant c) { return Expression::constant(c); }

Expression integer(std::int64_t value) { return Expression::integer(value); }
Expression floating(double value) { return Expression::floating(value); }

// The zero test comes before construction, so 1/0 and 0/0 both return the division error and no
// rational node with a zero denominator is requested.
MathResult<Expression> rational(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) return MathError::division_by_zero();
  return Expression::rational(numerator, denominator);
}

Expression add(std::vector<Expression> terms) { return Expression::add(std::move(terms)); }

// A single factor is returned as it is, with no product node around it: {x} gives x. The size test
// also guards factors[0]; an empty list falls through to Expression::mul.
Expression mul(std::vector<Expression> factors) {
  if (factors.size() == 1) return std::move(factors[0]);
  return Expression::mul(std::move(factors));
}

Expression div(const Expression& a, const Expression& b) { return Expression::div(a, b); }

// Differs from div only in this test: a divisor that is_zero recognises gives an error value, and
// any other goes on to the same Expression::div.
MathResult<Expression> div_checked(const Expression& a, const Expression& b) {
  if (is_zero(b)) return MathError::division_by_zero();
  return Expression::div(a, b);
}

Expression pow(const Expression& base, const Expression& exponent) { return Expression::pow(base, exponent); }

Expression function(const std::string& name, const std::vector<Expression>& args) {
  return Expression::function(name, args);
}

Expression complex(const Expression& real, const Expression& imag) { return Expression::complex(real, imag); }
Expression set(const std::vector<Expression>& elements) { return Expression::set(elements); }

Expression interval(const Expression& start, const Expression& end, bool start_inclusive, bool end_inclusive) {
  return Expression::interval(start, end, start_inclusive, end_inclusive);
}

Expression relation(const Expression& left, const Expression& right, quorvane::RelationType type) {
  return Expression::relation(left, right, type);
}

// Shorthand for relation with the type fixed to Equal, so both produce the same kind of node.
Expression equation(const Expression& left, const Expression& right) {
  return Expression::relation(left, right, quorvane::RelationType::Equal);
}

Expression integral(const Expression& integrand, const Symbol& variable) {
  return Expression::integral(integrand, variable);
}

Expression definite_integral(const Expression& integrand, const Symbol& variable, const Expression& lower,
                             const Expression& upper) {
  return Expression::definite_integral(integrand, variable, lower, upper);
}

Expression derivative(const Expression& expression, const Symbol& variable, Order order) {
  return Expression::derivative(expression, variable, static_cast<std::uint32_t>(order.value));
}

Expression limit(const Expression& expression, const Symbol& variable, const Expression& point) {
  return Expression::limit(expression, variable, point);
}

// Builds the node through CalculusData and SumForm directly. It represents the sum and does not
// evaluate it; the field order is expression, variable, start, end.
Expression sum(const Expression& expression, const Symbol& variable, const Expression& start, const Expression& end) {
  return Expression::calculus(CalculusData(quorvane::SumForm{expression, variable, start, end}));
}

Expression product(const Expression& expression, const Symbol& variable, const Expression& start,
                   const Expression& end) {
  return Expression::calculus(CalculusData(quorvane::ProductForm{expression, variable, start, end}));
}

// Stores only the size, not size × size entries, so a large identity costs no more to describe
// than a small one.
Expression identity_matrix(Dimension size) { return Expression::matrix(Matrix(quorvane::IdentityMatrixData{size.value})); }

Expression zero_matrix(Dimension rows, Dimension cols) {
  return Expression::matrix(Matrix(quorvane::ZeroMatrixData{rows.value, cols.value}));
}

Expression scalar_matrix(Dimension size, const Expression& value) {
  return Expression::matrix(Matrix(quorvane::ScalarMatrixData{size.value, value}));
}

// The only matrix factory here that calls optimize, so the result may be held in a form other than
// DiagonalMatrixData.
Expression diagonal_matrix(const std::vector<Expression>& elements) {
  return Expression::matrix(Matrix(quorvane::DiagonalMatrixData{elements}).optimize());
}

// Subtraction is written as adding -1 times the second product. The product b·a is built as its
// own node first, so the sign is applied to it as a unit and b stays ahead of a.
Expression commutator(const Expression& a, const Expression& b) {
  return Expression::add({Expression::mul({a, b}), Expression::mul({Expression::integer(-1), Expression::mul({b, a})})});
}

// The two products list their factors in opposite orders on purpose; for operands that do not
// commute, merging them into 2·a·b would be wrong.
Expression anticommutator(const Expression& a, const Expression& b) {
  return Expression::add({Expression::mul({a, b}), Expression::mul({b, a})});
}

}  // namespace quorvane_node::factories
