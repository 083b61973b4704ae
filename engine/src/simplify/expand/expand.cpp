#include "simplify/expand/expand.hpp"

#include <vector>

#include "simplify/expand/expansion_size.hpp"
#include "simplify/expand/polynomial_expansion.hpp"
#include "simplify/rewrite/deep_walk.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/simplify_scope.hpp"

namespace quorvane::inline simplify {

namespace {

// The number of terms a sum spreads into, nested sums included.
std::size_t spread_terms(const Expression& e) {
  if (!e.is_add()) return 1;
  std::size_t n = 0;
  for (const Expression& t : e.operands()) n += spread_terms(t);
  return n;
}

// Every product of a term of left with a term of right, left terms in the
// outer order; nested sums are distributed as well.
void collect_products(const Expression& left, const Expression& right, std::vector<Expression>& out) {
  if (left.is_add()) {
    for (const Expression& t : left.operands()) collect_products(t, right, out);
  } else if (right.is_add()) {
    for (const Expression& t : right.operands()) collect_products(left, t, out);
  } else {
    out.push_back(Expression::mul({left, right}));
  }
}

// Whether distributing left over right would form more than
// kMaxDistributedProducts products.
bool exceeds_distribution_bound(const Expression& left, const Expression& right) {
  if (!left.is_add() && !right.is_add()) return false;
  const std::size_t a = spread_terms(left), b = spread_terms(right);
  return a != 0 && b > kMaxDistributedProducts / a;
}

// Whether polynomial subtrees are multiplied out on exponent vectors.
enum class Path { Polynomial, TermByTerm };

Expression expand_node(const Expression& e, Path path);

Expression expand_square_of_binomial(const Expression& a, const Expression& b, Path path) {
  const Expression two = Expression::integer(2);
  std::vector<Expression> pieces;
  pieces.push_back(Expression::pow(a, two));
  if (a.is_commutative() && b.is_commutative()) {
    pieces.push_back(Expression::mul({two, a, b}));
  } else {
    pieces.push_back(Expression::mul({a, b}));
    pieces.push_back(Expression::mul({b, a}));
  }
  pieces.push_back(Expression::pow(b, two));
  return sum_of(map_members(pieces, [&](const Expression& p) { return expand_node(p, path); }));
}

Expression expand_power(const Expression& e, Path path) {
  const Expression& exponent = e.exponent();
  if (!exponent.is_integer() || exponent.integer_value() < 0 || exponent.integer_value() > kMaxExpandedExponent)
    return Expression::pow(e.base(), exponent);
  const std::int64_t n = exponent.integer_value();
  if (n == 0) return Expression::integer(1);
  if (n == 1) return expand_node(e.base(), path);
  if (n == 2 && e.base().is_add() && e.base().operands().size() == 2)
    return expand_square_of_binomial(e.base().operands()[0], e.base().operands()[1], path);
  Expression base = expand_node(e.base(), path);
  // A noncommutative base that is no sum gains nothing from being spelled
  // out factor by factor (A^3 rather than A·A·A).
  if (!base.is_add() && !base.is_commutative()) return Expression::pow(std::move(base), exponent);
  return multiply_out_power(base, n);
}

Expression expand_product(const Expression& e, Path path) {
  const auto factors = e.operands();
  if (factors.empty()) return Expression::integer(1);
  Expression acc = expand_node(factors[0], path);
  for (std::size_t i = 1; i < factors.size(); ++i) {
    Expression next = expand_node(factors[i], path);
    if (exceeds_distribution_bound(acc, next)) {
      // Past the bound the rest is multiplied on undistributed: a product
      // holding a large sum would otherwise be copied into every later term.
      std::vector<Expression> rest{std::move(acc), std::move(next)};
      for (++i; i < factors.size(); ++i) rest.push_back(expand_node(factors[i], path));
      return product_of(std::move(rest));
    }
    acc = distribute_multiply(acc, next);
  }
  return acc;
}

// A product or power whose expanded form would pass its bound: the product
// of its expanded factors, or the power itself.
Expression left_whole(const Expression& e, Path path) {
  if (e.is_pow()) return e;
  return product_of(map_members(e.operands(), [&](const Expression& m) { return expand_node(m, path); }));
}

Expression expand_node(const Expression& e, Path path) {
  const auto expand_member = [&](const Expression& m) { return expand_node(m, path); };
  if (exceeds_expansion_size(e)) {
    if (!e.is_add()) return left_whole(e, path);
    // A sum too large as a whole is expanded term by term, each term
    // bounded on its own.
    return sum_of(map_members(e.operands(), expand_member));
  }
  if (path == Path::Polynomial && (e.is_add() || e.is_mul() || e.is_pow())) {
    if (std::optional<Expression> done = expand_polynomial(e)) return std::move(*done);
  }
  switch (e.kind()) {
    case ExprKind::Add: return sum_of(map_members(e.operands(), expand_member));
    case ExprKind::Mul: return expand_product(e, path);
    case ExprKind::Pow: return expand_power(e, path);
    case ExprKind::Function: return rebuild_call(e, expand_member);
    default: return e;
  }
}

Expression expand_on(const Expression& e, Path path) {
  return walk_guarded(e, [&] {
    SimplifyScope scope;
    ExpansionBudget budget;
    return expand_node(e, path);
  });
}

}  // namespace

Expression expand(const Expression& e) { return expand_on(e, Path::Polynomial); }

Expression expand_term_by_term(const Expression& e) { return expand_on(e, Path::TermByTerm); }

Expression multiply_out_power(const Expression& e, std::int64_t times) {
  Expression acc = e;
  for (std::int64_t k = 1; k < times; ++k) {
    // Past the bound the power stays whole rather than a product of a
    // partial expansion and further copies of e.
    if (exceeds_distribution_bound(acc, e)) return Expression::pow(e, Expression::integer(times));
    acc = distribute_multiply(acc, e);
  }
  return acc;
}

Expression distribute_multiply(const Expression& left, const Expression& right) {
  if (!left.is_add() && !right.is_add()) return Expression::mul({left, right});
  if (exceeds_distribution_bound(left, right)) return Expression::mul({left, right});
  std::vector<Expression> products;
  products.reserve(spread_terms(left) * spread_terms(right));
  collect_products(left, right, products);
  return sum_of(std::move(products));
}

}  // namespace quorvane::simplify
