#include "simplify/products.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "core/matrix_arithmetic.hpp"
#include "simplify/binary_product.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/lost_scale_value.hpp"
#include "simplify/made_values.hpp"
#include "simplify/numeric_accumulator.hpp"
#include "simplify/power_combining.hpp"
#include "simplify/simplify_dispatch.hpp"
#include "simplify/simplify_scope.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline simplify {

namespace {

// Re-entries of a two-factor product whose sum factor collapsed; beyond
// this the general path is taken, so no chain of rewrites can recurse
// without end.
constexpr int kMaxCollapsedSumReentries = 64;
thread_local int t_collapsed_sum_reentries = 0;
// Whether a factor of the product being built was made a Float (or the
// base of a power) from a call of exact input.
thread_local bool t_made_float = false;

// A factor simplified, noting whether its Float was made from exact input.
Expression simplify_factor(const Expression& f) {
  Expression r = simplify_in_scope(f);
  // The thread's flag is read only for a Float, nearly never.
  if ((r.is_float() || (r.is_pow() && r.base().is_float())) && !t_made_float && may_hold_exact_call(f))
    t_made_float = true;
  return r;
}

// Nested products are flattened depth first in their order; every other
// factor is simplified (and not flattened again).
std::vector<Expression> flatten_factors(std::span<const Expression> factors) {
  std::vector<Expression> out;
  out.reserve(factors.size());
  // Most products hold no nested product: each factor is only simplified.
  if (std::none_of(factors.begin(), factors.end(), [](const Expression& f) { return f.is_mul(); })) {
    for (const Expression& f : factors) out.push_back(simplify_factor(f));
    return out;
  }
  // Products nested one level deep, the usual case, are flattened in one
  // pass.
  const auto holds_product = [](const Expression& f) {
    return f.is_mul() && std::any_of(f.operands().begin(), f.operands().end(), [](const Expression& g) { return g.is_mul(); });
  };
  if (std::none_of(factors.begin(), factors.end(), holds_product)) {
    for (const Expression& f : factors) {
      if (!f.is_mul()) {
        out.push_back(simplify_factor(f));
        continue;
      }
      for (const Expression& g : f.operands()) out.push_back(simplify_factor(g));
    }
    return out;
  }
  std::vector<std::pair<std::span<const Expression>, std::size_t>> queue{{factors, 0}};
  while (!queue.empty()) {
    auto& [list, next] = queue.back();
    if (next == list.size()) {
      queue.pop_back();
      continue;
    }
    const Expression& factor = list[next++];
    if (factor.is_mul()) queue.push_back({factor.operands(), 0});
    else out.push_back(simplify_factor(factor));
  }
  return out;
}

bool all_commutative(const std::vector<Expression>& items) {
  return std::all_of(items.begin(), items.end(), [](const Expression& e) { return e.is_commutative(); });
}

Expression canonical_product(std::span<const Expression> factors);

Expression reenter_with(const Expression& a, const Expression& b) {
  const Expression pair[] = {a, b};
  ++t_collapsed_sum_reentries;
  Expression result = canonical_product(pair);
  --t_collapsed_sum_reentries;
  return result;
}

// A sum factor that re-simplifies to a non-sum makes the product start over.
// A sum known to be its own simplification stays a sum.
std::optional<Expression> collapse_sum_factor(const Expression& a, const Expression& b) {
  if (t_collapsed_sum_reentries >= kMaxCollapsedSumReentries) return std::nullopt;
  if (b.is_add()) {
    if (b.known_simplified()) return std::nullopt;
    Expression s = simplify_addition(b.operands());
    if (s.is_add()) return std::nullopt;
    return reenter_with(a, s);
  }
  if (a.is_add()) {
    if (a.known_simplified()) return std::nullopt;
    Expression s = simplify_addition(a.operands());
    if (s.is_add()) return std::nullopt;
    return reenter_with(s, b);
  }
  return std::nullopt;
}

// Like powers that merge into a number (y * y^-1, sqrt(2) * sqrt(2)) join
// the coefficient at the front instead of standing as separate factors.
// False when the coefficient becomes zero.
bool fold_merged_numbers(std::vector<Expression>& list, std::size_t numbers_before, bool undefined_marker) {
  const auto count = std::count_if(list.begin(), list.end(), [](const Expression& f) { return f.is_number(); });
  if (static_cast<std::size_t>(count) <= numbers_before) return true;
  NumericAccumulator numbers(NumericAccumulator::Operation::Product);
  std::vector<Expression> rest;
  for (Expression& f : list) {
    if (f.is_number() && numbers.absorb(f)) continue;
    numbers.weigh(f);
    rest.push_back(std::move(f));
  }
  if (!undefined_marker && numbers.product_is_zero()) return false;
  list = numbers.numbers_standing();
  for (Expression& f : rest) list.push_back(std::move(f));
  return true;
}

// Whether simplifying the product of these factors again gives it back:
// at most one number, exact, neither zero nor one and standing first (a float
// coefficient can change again, -0.0 turning 0.0, and a zero one stands
// only beside undefined(), which combining powers may hide from the next
// pass), and every other factor a leaf or a node already known to be its
// own simplification, none of them a product (which would flatten) or a
// matrix (which would multiply out). Two factors also take the binary
// rules first, so there neither may be a power of a number (n * d^-1
// folds) nor may both be powers of one base.
bool settled_product(const std::vector<Expression>& list) {
  for (std::size_t k = 0; k < list.size(); ++k) {
    const Expression& f = list[k];
    if (f.is_number() && (k != 0 || !settled_coefficient(f))) return false;
    if (f.is_mul() || f.is(ExprKind::Matrix) || !simplifies_to_itself(f)) return false;
  }
  if (list.size() != 2) return true;
  const Expression& a = list[0];
  const Expression& b = list[1];
  const bool number_power = (a.is_pow() && a.base().is_number()) || (b.is_pow() && b.base().is_number());
  return !number_power && !(a.is_pow() && b.is_pow() && a.base() == b.base());
}

// The IEEE value (an infinity) of a power of a Float zero to a negative
// number; none for any other factor.
std::optional<Expression> float_zero_pole(const Expression& f) {
  if (!f.is_pow() || !f.base().is_float() || f.base().float_value() != 0.0) return std::nullopt;
  const Expression& exponent = f.exponent();
  if (!exponent.is_number() || exponent.number().sign() >= 0) return std::nullopt;
  return Expression::floating(std::pow(f.base().float_value(), exponent.number().to_float()));
}

Expression general_product(std::vector<Expression>& factors) {
  if (factors.size() > 2 && std::all_of(factors.begin(), factors.end(), [](const Expression& f) { return f.is_integer(); })) {
    ExactInteger product(1);
    for (const Expression& f : factors) {
      if (product.bits() + 64 > kMaxExactNumberBits) break;
      product.multiply(f.integer_value());
    }
    if (product.bits() + 64 <= kMaxExactNumberBits) return product.to_expression();
  }
  const bool undefined_marker =
      std::any_of(factors.begin(), factors.end(), [](const Expression& f) { return f.is_function("undefined"); });

  // Floats multiply as the doubles do: beside a Float, a power of a Float
  // zero to a negative number joins the coefficient as its infinity, so
  // 0.0/0.0 is NaN rather than zero.
  const bool holds_float = std::any_of(factors.begin(), factors.end(), [](const Expression& f) { return f.is_float(); });
  // Beside a Float, lost calls meet the numbers before the coefficient is
  // formed, whose double would lose the scale of an exact factor beyond
  // the doubles (2.5 · 10^320 is ∞) that they bring back. Where the total
  // stays lost, the numbers beside the lost call stay exact rather than
  // form a coefficient that is ∞ or zero.
  if (holds_float && fold_lost_scale_factors(factors) && factors.size() == 1) return std::move(factors[0]);
  if (holds_float) exact_numbers_beside_lost_calls(factors);

  // The factors other than numbers take the places of the factors.
  NumericAccumulator numbers(NumericAccumulator::Operation::Product);
  std::vector<Expression>& others = factors;
  std::size_t other_count = 0;
  for (Expression& f : factors) {
    if (numbers.absorb(f)) continue;
    if (const std::optional<Expression> pole = holds_float ? float_zero_pole(f) : std::nullopt; pole && numbers.absorb(*pole))
      continue;
    numbers.weigh(f);
    others[other_count++] = std::move(f);
  }
  others.resize(other_count);
  // The zero rule reads the whole coefficient, so floats are not judged
  // apart from the exact factors that scale them.
  if (!undefined_marker && numbers.product_is_zero()) return Expression::integer(0);
  // One coefficient, or a Float and an exact number kept apart where their
  // product is a value the doubles lose.
  std::vector<Expression> coefficient = numbers.numbers_standing(others.size() == 1 ? 1 : 0);

  if (others.empty()) {
    if (coefficient.size() < 2) return coefficient.empty() ? Expression::integer(1) : std::move(coefficient[0]);
    return canonical_product_node(std::move(coefficient));
  }
  if (others.size() == 1) {
    Expression g = simplify_in_scope(others[0]);
    if (coefficient.empty()) return g;
    coefficient.push_back(std::move(g));
    if (fold_lost_scale_factors(coefficient) && coefficient.size() == 1) return std::move(coefficient[0]);
    return canonical_product_node(std::move(coefficient));
  }
  std::vector<Expression>& list = others;
  for (Expression& f : list)
    if (!simplifies_to_itself(f)) f = simplify_in_scope(f);
  const std::size_t numbers_before = coefficient.size();
  list.insert(list.begin(), std::make_move_iterator(coefficient.begin()), std::make_move_iterator(coefficient.end()));
  bool order_kept = true;
  if (all_commutative(list)) {
    list = combine_like_powers(std::move(list));
    cancel_reciprocal_exponentials(list);
    if (!fold_merged_numbers(list, numbers_before, undefined_marker)) return Expression::integer(0);
    // Lost calls the exact rules left meet the numbers and one another.
    fold_lost_scale_factors(list);
    order_kept = sort_canonical(list);
  }
  if (list.empty()) return Expression::integer(1);
  if (list.size() == 1) return std::move(list[0]);
  return canonical_product_node(std::move(list), order_kept);
}

Expression canonical_product(std::span<const Expression> factors) {
  if (factors.size() == 1) return factors[0];
  if (factors.empty()) return Expression::integer(1);
  std::vector<Expression> simplified = flatten_factors(factors);
  if (simplified.size() == 2) {
    const Expression& a = simplified[0];
    const Expression& b = simplified[1];
    if (std::optional<Expression> r = try_simplify_binary(a, b)) return std::move(*r);
    if (a.is(ExprKind::Matrix) && b.is(ExprKind::Matrix)) {
      auto product = CoreMatrixOps::multiply(a.matrix_data(), b.matrix_data());
      if (product.ok()) return Expression::matrix(std::move(product).value());
    }
    if (std::optional<Expression> r = collapse_sum_factor(a, b)) return std::move(*r);
  }
  return general_product(simplified);
}

}  // namespace

bool settled_coefficient(const Expression& c) {
  if (!c.is_number() || c.is_float() || c.is_integer(0) || c.is_integer(1)) return false;
  if (c.is_rational() && c.rational_value().get_den() == 1) return false;
  return simplifies_to_itself(c);
}

// Marked so that sums built on the product do not simplify it once more.
Expression canonical_product_node(std::vector<Expression> factors, bool order_kept) {
  const bool settled = order_kept && settled_product(factors);
  Expression product = Expression::raw_mul(std::move(factors));
  if (settled) product.mark_simplified();
  return product;
}

Expression simplify_multiplication(std::span<const Expression> factors) {
  return run_simplifier(
      list_depth(factors),
      [&] {
        ScopedThreadValue<bool> made(t_made_float, false);
        Expression product = canonical_product(factors);
        if (!t_made_float || (!holds_lost_number(product) && !lost_value(product))) return product;
        // A Float made from exact input met the other numbers in a value
        // that the doubles lose: the product is decided by its whole value.
        return settle_exact_form([&] { return canonical_product(factors); });
      },
      [&] { return Expression::raw_mul({factors.begin(), factors.end()}); });
}

}  // namespace quorvane::simplify
