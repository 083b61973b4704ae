/*
 * Declares plain functions that build expression nodes, so that each can be bound by address as a
 * static member. Input that can fail here is visible in the signature: rational and div_checked
 * return a MathResult, while the others return an Expression directly. Dimension and Order carry
 * the upper limits for matrix sizes and derivative orders, which keeps those checks out of the
 * function bodies.
 */
#pragma once
// The static factories of the Expression class, as native functions.
#include <cstdint>
#include <string>
#include <vector>

#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "core/math_error.hpp"
#include "operations/limits.hpp"
#include "runtime/convert.hpp"

namespace quorvane_node::factories {

using quorvane::Expression;
using quorvane::MathResult;
using quorvane::Symbol;
using Dimension = Count<kMaxMatrixDimension>;
using Order = Count<kMaxDerivativeOrder>;

// The constant is a template argument, so each instantiation is a separate function without
// parameters, which suits a factory that scripts call with no arguments.
template <quorvane::MathConstant C>
Expression constant() {
  return Expression::constant(C);
}
Expression constant_of(quorvane::MathConstant c);

Expression integer(std::int64_t value);
Expression floating(double value);
MathResult<Expression> rational(std::int64_t numerator, std::int64_t denominator);

// Taken by value so the definition can move the list into the node; callers that no longer need
// theirs can move it in.
Expression add(std::vector<Expression> terms);
// A list of exactly one factor yields that factor itself, not a product.
Expression mul(std::vector<Expression> factors);
// Makes no zero test of its own; use div_checked where a zero divisor must be reported.
Expression div(const Expression& a, const Expression& b);
MathResult<Expression> div_checked(const Expression& a, const Expression& b);
Expression pow(const Expression& base, const Expression& exponent);

// Raw function nodes of one argument: sqrt, ln, factorial.
template <const char* Name>
Expression unary_function(const Expression& x) {
  // Name is a pointer template argument, so it must refer to a named character array with static
  // storage; a string literal cannot be given directly.
  return Expression::function(Name, {x});
}
// The name is not checked against a list here, and the arguments may be any number, including
// none.
Expression function(const std::string& name, const std::vector<Expression>& args);

Expression complex(const Expression& real, const Expression& imag);
Expression set(const std::vector<Expression>& elements);
Expression interval(const Expression& start, const Expression& end, bool start_inclusive, bool end_inclusive);
Expression relation(const Expression& left, const Expression& right, quorvane::RelationType type);
Expression equation(const Expression& left, const Expression& right);

Expression integral(const Expression& integrand, const Symbol& variable);
Expression definite_integral(const Expression& integrand, const Symbol& variable, const Expression& lower,
                             const Expression& upper);
// Builds a derivative node of the given order, unlike the calculus member of the same name, which
// asks the engine to differentiate.
Expression derivative(const Expression& expression, const Symbol& variable, Order order);
Expression limit(const Expression& expression, const Symbol& variable, const Expression& point);
Expression sum(const Expression& expression, const Symbol& variable, const Expression& start, const Expression& end);
Expression product(const Expression& expression, const Symbol& variable, const Expression& start,
                   const Expression& end);

Expression identity_matrix(Dimension size);
// Rows and columns are bounded separately and need not be equal, whereas the identity and scalar
// forms take one size.
Expression zero_matrix(Dimension rows, Dimension cols);
Expression scalar_matrix(Dimension size, const Expression& value);
Expression diagonal_matrix(const std::vector<Expression>& elements);

// a·b − b·a and a·b + b·a, keeping the factor order.
Expression commutator(const Expression& a, const Expression& b);
Expression anticommutator(const Expression& a, const Expression& b);

}  // namespace quorvane_node::factories
