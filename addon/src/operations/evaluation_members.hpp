#pragma once
// The Expression evaluation and substitution members that adapt the
// engine's operation, and the members of the EvalContext class.
#include <cstdint>

#include "core/evaluation/eval_context.hpp"
#include "core/evaluation/variable_map.hpp"
#include "core/expression.hpp"
#include "core/math_error.hpp"

namespace quorvane_node::evaluation_members {

using quorvane::EvalContext;
using quorvane::Expression;
using quorvane::VariableMap;

// The number is read (and must be one) but the evaluation takes no
// precision.
quorvane::MathResult<Expression> eval_numeric(const Expression& self, std::int64_t precision);
Expression substitute_and_simplify(const Expression& self, const VariableMap& bindings);

EvalContext new_eval_context();
EvalContext numeric_context(const VariableMap& variables);
EvalContext symbolic_context();
// The low 32 bits of the number, read as unsigned.
EvalContext with_precision(const EvalContext& self, std::int64_t precision);
EvalContext with_simplify(const EvalContext& self, bool simplify_first);

}  // namespace quorvane_node::evaluation_members
