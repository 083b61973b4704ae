/*
 * Compares the debug text of numbers, expressions, symbols, matrices and math errors with literal
 * strings. The tests share one pattern: a table of values and expected texts, checked in a loop
 * with non-fatal checks, so one mismatch does not hide the rest. The formats nest, since an
 * error's text holds expression text, which in turn holds number and symbol text. A change to
 * float layout or string escaping can therefore fail several tables at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "core/float_text.hpp"
#include "core/math_error.hpp"
#include "core/matrix.hpp"

using namespace quorvane;

namespace {

// Debug text of the scalar symbol x, spliced into longer expectations. It is a plain pointer, so
// each concatenation has to start from a std::string; two pointers cannot be added.
const char* const kX = "Symbol(Symbol { name: \"x\", symbol_type: Scalar })";

// The pairs pin both switches between plain and exponent notation: 0.0001 stays plain while
// 0.00009 becomes 9e-5, and 1e15 is written out while 1e16 is not. Whole values in plain notation
// end in .0, whereas exponents carry no such ending and no plus sign. The sum 0.1 + 0.2 needs 17
// digits to read back as the same double, and negative zero keeps its sign.
TEST(FloatText, Layouts) {
  const std::pair<double, const char*> cases[] = {
      {1.0, "1.0"},
      {2.5, "2.5"},
      {100.0, "100.0"},
      {0.001, "0.001"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {1e16, "1e16"},
      {1e15, "1000000000000000.0"},
      {0.0001, "0.0001"},
      {0.00009, "9e-5"},
      {1.5e-5, "1.5e-5"},
      {1e-7, "1e-7"},
      {1.7976931348623157e308, "1.7976931348623157e308"},
      {5e-324, "5e-324"},
      {-2.5, "-2.5"},
      {-1e20, "-1e20"},
      {0.1 + 0.2, "0.30000000000000004"},
      {123456789.125, "123456789.125"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  // The double is streamed on failure because the two texts alone do not tell which input was
  // formatted.
  for (const auto& [value, text] : cases) EXPECT_EQ(float_text(value), text) << value;
}

TEST(DebugText, WorkedExamples) {
  const Expression x = Expression::symbol("x");
  // Raw sums and powers print their operands in the order given. Fractions are still reduced: 4/2
  // prints numer 2, denom 1, and stays a Rational instead of becoming an Integer. An optional part
  // prints as None or Some(...), as the two piecewise cases show.
  const std::pair<Expression, std::string> cases[] = {
      {Expression::integer(5), "Number(Integer(5))"},
      {Expression::floating(2.5), "Number(Float(2.5))"},
      {Expression::rational(1, 2), "Number(Rational(Ratio { numer: 1, denom: 2 }))"},
      {x, kX},
      {Expression::raw_add({Expression::integer(1), x}), std::string("Add([Number(Integer(1)), ") + kX + "])"},
      {Expression::raw_pow(x, Expression::integer(2)), std::string("Pow(") + kX + ", Number(Integer(2)))"},
      {Expression::function("sin", {x}), std::string("Function { name: \"sin\", args: [") + kX + "] }"},
      {Expression::pi(), "Constant(Pi)"},
      {Expression::matrix(Matrix(IdentityMatrixData{3})), "Matrix(Identity(IdentityMatrixData { size: 3 }))"},
      {Expression::integral(x, Symbol("x")),
       std::string("Calculus(Integral { integrand: ") + kX +
           ", variable: Symbol { name: \"x\", symbol_type: Scalar }, bounds: None })"},
      {Expression::interval(Expression::integer(0), Expression::integer(1), true, false),
       "Interval(IntervalData { start: Number(Integer(0)), end: Number(Integer(1)), start_inclusive: true, "
       "end_inclusive: false })"},
      {Expression::function("f", {}), "Function { name: \"f\", args: [] }"},
      {Expression::rational(4, 2), "Number(Rational(Ratio { numer: 2, denom: 1 }))"},
      {Expression::big_integer(mpz_class("123456789012345678901234567890")),
       "Number(BigInteger(123456789012345678901234567890))"},
      {Expression::set({}), "Set([])"},
      {Expression::relation(x, Expression::integer(1), RelationType::LessEqual),
       std::string("Relation(RelationData { left: ") + kX + ", right: Number(Integer(1)), relation_type: LessEqual })"},
      {Expression::piecewise(PiecewiseData{{{x, Expression::integer(1)}}, std::nullopt}),
       std::string("Piecewise(PiecewiseData { pieces: [(") + kX + ", Number(Integer(1)))], default: None })"},
      {Expression::piecewise(PiecewiseData{{}, Expression::integer(0)}),
       "Piecewise(PiecewiseData { pieces: [], default: Some(Number(Integer(0))) })"},
      {Expression::complex(Expression::integer(1), Expression::integer(2)),
       "Complex(ComplexData { real: Number(Integer(1)), imag: Number(Integer(2)) })"},
      {Expression::method_call(x, "norm", {}),
       std::string("MethodCall(MethodCallData { object: ") + kX + ", method_name: \"norm\", args: [] })"},
      {Expression::limit(x, Symbol("x"), Expression::integer(0)),
       std::string("Calculus(Limit { expression: ") + kX +
           ", variable: Symbol { name: \"x\", symbol_type: Scalar }, point: Number(Integer(0)), direction: Both })"},
      {Expression::derivative(x, Symbol("x"), 2),
       std::string("Calculus(Derivative { expression: ") + kX +
           ", variable: Symbol { name: \"x\", symbol_type: Scalar }, order: 2 })"},
      {Expression::symbol(Symbol::matrix("A")), "Symbol(Symbol { name: \"A\", symbol_type: Matrix })"},
  };
  for (const auto& [e, text] : cases) EXPECT_EQ(e.fmt_debug(), text);
}

TEST(DebugText, Escaping) {
  const std::pair<const char*, const char*> cases[] = {
      {"a\"b", "\"a\\\"b\""},       {"a\\b", "\"a\\\\b\""},        {"\t\r\n", "\"\\t\\r\\n\""},
      {"π", "\"π\""},               {"α'", "\"α'\""},              {"a b", "\"a b\""},
      {"\x1b", "\"\\u{1b}\""},      {"\xC2\xA0", "\"\\u{a0}\""},   {"e\xCC\x81", "\"e\\u{301}\""},
      {"\xE2\x80\x8B", "\"\\u{200b}\""},
  };
  for (const auto& [name, text] : cases) {
    EXPECT_EQ(Symbol(name).fmt_debug(), std::string("Symbol { name: ") + text + ", symbol_type: Scalar }");
  }
  // The explicit length matters: read as a C string, the name would end at the NUL and be empty.
  EXPECT_EQ(Symbol(std::string_view("\0", 1)).fmt_debug(), "Symbol { name: \"\\0\", symbol_type: Scalar }");
}

// Each storage form prints its own fields without being expanded, so the 2 by 3 zero matrix shows
// its size and no elements.
TEST(DebugText, MatrixForms) {
  const Expression a = Expression::symbol("a");
  const std::pair<Matrix, std::string> cases[] = {
      {Matrix(ZeroMatrixData{2, 3}), "Zero(ZeroMatrixData { rows: 2, cols: 3 })"},
      {Matrix(ScalarMatrixData{2, Expression::integer(5)}),
       "Scalar(ScalarMatrixData { size: 2, scalar_value: Number(Integer(5)) })"},
      {Matrix(PermutationMatrixData{{1, 0}}), "Permutation(PermutationMatrixData { permutation: [1, 0] })"},
      {Matrix(UpperTriangularMatrixData{1, {Expression::integer(1)}}),
       "UpperTriangular(UpperTriangularMatrixData { size: 1, elements: [Number(Integer(1))] })"},
      {Matrix::dense({{a}}), "Dense(MatrixData { rows: [[Symbol(Symbol { name: \"a\", symbol_type: Scalar })]] })"},
      {Matrix(DiagonalMatrixData{{}}), "Diagonal(DiagonalMatrixData { diagonal_elements: [] })"},
  };
  for (const auto& [m, text] : cases) EXPECT_EQ(m.fmt_debug(), text);
}

// Text fields are quoted and escaped as symbol names are, so the quotes in say "hi" gain
// backslashes. Interval bounds follow the float layout, giving 1.0 and NaN, while the iteration
// count prints as a plain integer.
TEST(MathErrorText, Variants) {
  const std::pair<MathError, std::string> cases[] = {
      {MathError::domain_error("sqrt", Expression::integer(-1), "sqrt requires non-negative input in real domain"),
       "DomainError { operation: \"sqrt\", value: Number(Integer(-1)), reason: \"sqrt requires non-negative input in "
       "real domain\" }"},
      {MathError::division_by_zero(), "DivisionByZero"},
      {MathError::invalid_interval(1.0, 0.0), "InvalidInterval { lower: 1.0, upper: 0.0 }"},
      {MathError::invalid_interval(std::nan(""), 2.5), "InvalidInterval { lower: NaN, upper: 2.5 }"},
      {MathError::not_implemented("say \"hi\""), "NotImplemented { feature: \"say \\\"hi\\\"\" }"},
      {MathError::max_iterations_reached(100), "MaxIterationsReached { max_iterations: 100 }"},
      {MathError::undefined(Expression::integer(0)), "Undefined { expression: Number(Integer(0)) }"},
      {MathError::numeric_overflow("exp"), "NumericOverflow { operation: \"exp\" }"},
      {MathError::pole("gamma", Expression::integer(0)), "Pole { function: \"gamma\", at: Number(Integer(0)) }"},
      {MathError::branch_cut("ln", Expression::integer(-1)),
       "BranchCut { function: \"ln\", value: Number(Integer(-1)) }"},
      {MathError::convergence_failed("slow"), "ConvergenceFailed { reason: \"slow\" }"},
      {MathError::non_numerical_result(Expression::pi()), "NonNumericalResult { expression: Constant(Pi) }"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(error.fmt_debug(), text);
}

}  // namespace
