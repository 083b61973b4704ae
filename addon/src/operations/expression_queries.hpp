/*
 * Lets a caller inspect an expression through free functions that take the receiver as a const
 * first argument and hand their results back by value. Queries that may have no answer return
 * std::optional, which the caller has to test before use.
 */
#pragma once
// The instance queries of the Expression class that read the receiver's
// shape: variants, matrix forms, number signs, variables.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/expression.hpp"

namespace quorvane_node::queries {

using quorvane::Expression;
using quorvane::Symbol;

Expression clone_value(const Expression& self);
bool equals(const Expression& self, const Expression& other);
quorvane::Commutativity commutativity(const Expression& self);
// Base first, then exponent; empty when self is not a power.
std::optional<std::pair<Expression, Expression>> as_pow(const Expression& self);
std::optional<Symbol> as_symbol(const Expression& self);

bool is_matrix(const Expression& self);
bool is_identity_matrix(const Expression& self);
bool is_zero_matrix(const Expression& self);
bool is_diagonal(const Expression& self);
// Rows first, then columns; empty when self is not a matrix.
std::optional<std::array<std::int64_t, 2>> matrix_dimensions(const Expression& self);

// True also for expressions that are not numbers, so it does not prove that a value is numeric.
bool is_real(const Expression& self);
bool is_imaginary(const Expression& self);
bool is_pure_imaginary(const Expression& self);

bool is_negative_number(const Expression& self);
bool is_positive_number(const Expression& self);

// A function node whose name the function registry knows.
bool is_function(const Expression& self);
bool is_simple_variable(const Expression& self, const Symbol& symbol);
bool contains_variable(const Expression& self, const Symbol& variable);
// Zero exactly when contains_variable answers false.
double count_variable_occurrences(const Expression& self, const Symbol& variable);
std::vector<Symbol> find_variables(const Expression& self);

bool is_zero(const Expression& self);
bool is_zero_fast(const Expression& self);
bool is_one(const Expression& self);
bool is_one_fast(const Expression& self);

Expression simplify(const Expression& self);

}  // namespace quorvane_node::queries
