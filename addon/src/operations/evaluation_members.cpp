/*
 * Adapts evaluation, substitution and EvalContext construction to the signatures scripts use.
 */
#include "operations/evaluation_members.hpp"

#include "core/evaluation/numeric.hpp"
#include "core/evaluation/substitution.hpp"

namespace quorvane_node::evaluation_members {

// The second parameter is unnamed because its value has no effect on the result.
quorvane::MathResult<Expression> eval_numeric(const Expression& self, std::int64_t) {
  return quorvane::eval_numeric(self);
}

// Bindings go in first, so simplification sees the substituted values.
Expression substitute_and_simplify(const Expression& self, const VariableMap& bindings) {
  return quorvane::substitute(self, bindings).simplify();
}

EvalContext new_eval_context() { return EvalContext::create(); }
EvalContext numeric_context(const VariableMap& variables) { return EvalContext::numeric_with(variables); }
EvalContext symbolic_context() { return EvalContext::symbolic(); }

// Keeps the value modulo 2^32: -1 becomes 4294967295 and 4294967297 becomes 1.
EvalContext with_precision(const EvalContext& self, std::int64_t precision) {
  return self.with_precision(static_cast<std::uint32_t>(static_cast<std::uint64_t>(precision)));
}

EvalContext with_simplify(const EvalContext& self, bool simplify_first) { return self.with_simplify(simplify_first); }

}  // namespace quorvane_node::evaluation_members
