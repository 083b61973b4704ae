/*
 * Runs binding, simplification and numeric evaluation in that order, each optional; only the last
 * returns an error result, since substitution throws past its bound.
 */
#include "core/evaluation/eval_context.hpp"

#include "core/evaluation/numeric.hpp"
#include "core/evaluation/substitution.hpp"

namespace quorvane {

MathResult<Expression> evaluate_with_context(const Expression& e, const EvalContext& context) {
  Expression bound = context.variables.empty() ? e : substitute(e, context.variables);
  if (context.simplify_first) bound = bound.simplify();
  if (context.numeric) return eval_numeric(bound);
  return bound;
}

}  // namespace quorvane
