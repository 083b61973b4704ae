/*
 * Gives the integration strategies one way to build and inspect expressions: the sum, product and
 * power builders simplify what they make, while calls are built raw by name. The tests for
 * unevaluated integrals differ in depth, one reading the top node alone and the others searching
 * the whole tree through a shared walk.
 */
#include "calculus/integrals/integral_support.hpp"

#include "calculus/named_call.hpp"
#include "core/nodes.hpp"
#include "core/tree_walk.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline calculus::integrals {

bool is_variable(const Expression& e, const Symbol& x) { return e.is_symbol(x); }

bool depends_on(const Expression& e, const Symbol& x) { return e.count_variable_occurrences(x) != 0; }

Expression unevaluated(const Expression& e, const Symbol& x) { return Expression::integral(e, x); }

// A product such as 2 times an integral passes as evaluated here, since its top node is a Mul;
// contains_calculus finds the integral inside.
bool is_unevaluated(const Expression& e) { return e.is(ExprKind::Calculus); }

namespace {

template <class Found>
bool contains_node(const Expression& e, Found is_found) {
  // The flag carries the answer out of the callback, which returns false at the first match and
  // otherwise queues the children of compound nodes.
  bool found = false;
  walk_tree(e, [&](const Expression* node, std::vector<const Expression*>& stack) {
    if (is_found(*node)) {
      found = true;
      return false;
    }
    if (node->is_compound()) node->node_for_equality()->children(stack);
    return true;
  });
  return found;
}

}  // namespace

bool contains_calculus(const Expression& e) {
  return contains_node(e, [](const Expression& n) { return n.is(ExprKind::Calculus); });
}

bool is_complete(const Expression& e) {
  return !contains_node(e, [](const Expression& n) {
    return n.is(ExprKind::Calculus) || (n.is_function() && n.function_name() == "integrate");
  });
}

Expression call(std::string_view name, Expression argument) { return named_call(name, {std::move(argument)}); }

Expression ln_abs(Expression e) { return call("ln", call("abs", std::move(e))); }

Expression product(std::vector<Expression> factors) { return simplify_multiplication(factors); }

Expression sum(std::vector<Expression> terms) { return simplify_addition(terms); }

Expression power(const Expression& base, const Expression& exponent) { return simplify_power(base, exponent); }

std::optional<Expression> exact_ratio(const mpq_class& p, const mpq_class& q) {
  // Tested before dividing, because GMP raises a division-by-zero error for a zero divisor. With p
  // = 6 and q = 4 the result is 3/2.
  if (q == 0) return std::nullopt;
  mpq_class r = p / q;
  r.canonicalize();
  return rational_expression(r);
}

}  // namespace quorvane::calculus::integrals
