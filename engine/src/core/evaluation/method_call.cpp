#include "core/evaluation/method_call.hpp"

#include <vector>

#include "core/expression_data.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline core {

namespace {

// The call applied to the value of its object: the method's result when
// that value is a matrix and the method is known, otherwise the call
// unchanged.
Expression apply_method(const Expression& call_expression, const Expression& object_value) {
  const std::string& name = call_expression.method_call_data().method_name;
  if (object_value.kind() != ExprKind::Matrix) return call_expression;
  const Matrix& matrix = object_value.matrix_data();
  if (name == "det" || name == "determinant") {
    MathResult<Expression> determinant = matrix.determinant();
    return determinant ? std::move(determinant).value() : Expression::undefined_call();
  }
  if (name == "trace") return matrix.trace();
  if (name == "inverse") return Expression::matrix(matrix.inverse());
  if (name == "transpose") return Expression::matrix(matrix.transpose());
  return call_expression;
}

}  // namespace

Expression evaluate_method_call(const Expression& e) {
  // Calls nested through their objects are evaluated innermost first,
  // without recursion, so any nesting depth is safe.
  std::vector<const Expression*> chain;
  for (const Expression* c = &e; c->kind() == ExprKind::MethodCall; c = &c->method_call_data().object) chain.push_back(c);
  if (chain.empty()) return e;
  Expression value = chain.back()->method_call_data().object;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) value = apply_method(**it, value);
  return value;
}

}  // namespace quorvane::core
