#include "core/evaluation/eval_context.hpp"

#include "core/evaluation/numeric.hpp"
#include "core/evaluation/substitution.hpp"
#include "simplify/simplify_scope.hpp"

namespace quorvane::inline core {

MathResult<Expression> evaluate_with_context(const Expression& e, const EvalContext& context) {
  // One scope for all three steps: the simplification after substitution
  // then finds the canonical parts that substitution built in the memo.
  SimplifyScope scope;
  Expression bound = context.variables.empty() ? e : substitute(e, context.variables);
  if (context.simplify_first) bound = bound.simplify();
  if (context.numeric) return eval_numeric(bound);
  return bound;
}

}  // namespace quorvane::core
