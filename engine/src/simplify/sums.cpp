#include "simplify/sums.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <optional>
#include <vector>

#include "core/integer_magnitude.hpp"
#include "core/matrix_arithmetic.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/like_terms.hpp"
#include "simplify/lost_scale_value.hpp"
#include "simplify/made_values.hpp"
#include "simplify/numeric_accumulator.hpp"
#include "simplify/products.hpp"
#include "simplify/pythagorean_pairs.hpp"
#include "simplify/read_ahead.hpp"
#include "simplify/simplify_dispatch.hpp"
#include "simplify/simplify_scope.hpp"

namespace quorvane::inline simplify {

bool flattens_in_sum(const Expression& summand) {
  if (summand.is_add()) return true;
  if (!summand.is_mul() || summand.operands().size() != 2) return false;
  const auto f = summand.operands();
  return (f[0].is_number() && f[1].is_add()) || (f[1].is_number() && f[0].is_add());
}

namespace {

// Nested sums are flattened depth first in their order; a number times a
// sum is distributed over the terms of that sum.
void append_distributed(const Expression& number_times_sum, std::vector<Expression>& flat) {
  const auto f = number_times_sum.operands();
  const std::size_t number_at = f[0].is_number() ? 0 : 1;
  for (const Expression& t : f[1 - number_at].operands()) {
    const Expression pair[] = {f[number_at], t};
    flat.push_back(simplify_multiplication(pair));
  }
}

bool is_flat(std::span<const Expression> terms) {
  for (std::size_t at = 0; at < terms.size(); ++at) {
    read_ahead(terms, at);
    if (flattens_in_sum(terms[at])) return false;
  }
  return true;
}

std::vector<Expression> flatten_summands(std::vector<Expression> terms) {
  // Most sums hold no nested sum: they are already flat.
  if (is_flat(terms)) return terms;
  std::vector<Expression> flat;
  // Sums nested one level deep, the usual case, are flattened in one pass.
  if (std::all_of(terms.begin(), terms.end(), [](const Expression& t) { return !t.is_add() || is_flat(t.operands()); })) {
    std::size_t count = 0;
    for (const Expression& t : terms) count += t.is_add() ? t.operands().size() : 1;
    flat.reserve(count);
    for (Expression& t : terms) {
      if (t.is_add()) flat.insert(flat.end(), t.operands().begin(), t.operands().end());
      else if (flattens_in_sum(t)) append_distributed(t, flat);
      else flat.push_back(std::move(t));
    }
    return flat;
  }
  flat.reserve(terms.size());
  std::vector<std::pair<std::span<const Expression>, std::size_t>> queue{{terms, 0}};
  while (!queue.empty()) {
    auto& [list, next] = queue.back();
    if (next == list.size()) {
      queue.pop_back();
      continue;
    }
    const Expression& term = list[next++];
    if (term.is_add()) {
      queue.push_back({term.operands(), 0});
      continue;
    }
    if (flattens_in_sum(term)) {
      append_distributed(term, flat);
      continue;
    }
    flat.push_back(term);
  }
  return flat;
}

// Whether the coefficient is in lowest terms (any other number is); none
// beyond 64 bits is taken to be.
bool in_lowest_terms(const Expression& c) {
  if (!c.is_rational()) return true;
  const std::optional<WordFraction> f = word_fraction(c);
  if (!f) return false;
  return std::gcd(magnitude(f->num), static_cast<std::uint64_t>(f->den)) == 1;
}

// A coefficient times a product, c * (r1 * ... * rn), as the sum rebuilds a
// term of three or more factors: simplified, it would become c * r1 * ...
// * rn, which the like-term split takes apart into c and a product
// identical to the one it holds, so that grouping it as it is gives the
// same. That holds when the product is its own simplification, c stands in
// front of its factors as it is, and nothing in the product merges with c
// or moves past it (no number or power of a number among the factors, few
// enough of them to be sorted by insertion).
bool splits_back_unchanged(const Expression& summand) {
  if (!summand.is_mul() || summand.operands().size() != 2) return false;
  const Expression& c = summand.operands()[0];
  const Expression& product = summand.operands()[1];
  if (!product.is_mul() || !product.known_simplified() || !settled_coefficient(c) || !in_lowest_terms(c)) return false;
  const auto f = product.operands();
  if (f.size() < 2 || f.size() + 1 > kInsertionSortLimit) return false;
  return std::none_of(f.begin(), f.end(), [](const Expression& r) {
    return r.is_number() || r.is_mul() || !simplifies_to_itself(r) || (r.is_pow() && r.base().is_number());
  });
}

Expression simplify_summand(const Expression& summand) {
  return summand.is_add() ? summand : simplify_in_scope(summand);
}

// Rebuilds each group of like terms into at most one term.
void append_groups(std::vector<Expression> terms, std::vector<Expression>& out) {
  for (LikeTermGroup& group : group_like_terms(std::move(terms))) {
    Expression& c = group.coefficient;
    if (group.later_coefficients.empty()) {
      if (c.is_integer(1)) out.push_back(group.rest());
      else if (group.first_term_is_split) out.push_back(std::move(group.first_term));
      else out.push_back(canonical_product_node({std::move(c), std::move(group.own_rest)}));
      continue;
    }
    std::vector<Expression> coefficients;
    coefficients.reserve(group.later_coefficients.size() + 1);
    coefficients.push_back(std::move(c));
    for (Expression& later : group.later_coefficients) coefficients.push_back(std::move(later));
    Expression s = simplify_addition(std::move(coefficients));
    if (s.is_integer(0) || (s.is_float() && s.float_value() == 0.0)) continue;
    if (s.is_integer(1)) out.push_back(group.rest());
    else out.push_back(canonical_product_node({std::move(s), group.rest()}));
  }
}

// Whether the canonical sum of the list it has just built (its numeric
// total first, when it has one) gives that list back: the total is exact,
// so gathering it alone gives it again; every other term is no number,
// neither changes when simplified (or, beside other such terms, is a
// coefficient times a product that the sum keeps as it is; a lone one is
// simplified) nor flattens, and splits into the coefficient and rest that
// rebuild it, so that it opens its own group again.
bool settled_terms(const std::vector<Expression>& out, bool has_total) {
  const bool several_terms = out.size() > (has_total ? 2 : 1);
  for (std::size_t k = 0; k < out.size(); ++k) {
    read_ahead(out, k);
    const Expression& t = out[k];
    if (k == 0 && has_total) {
      if (!t.is_integer() && !t.is_rational()) return false;
      continue;
    }
    if (t.is_number() || t.is(ExprKind::Matrix) || flattens_in_sum(t)) return false;
    if (!simplifies_to_itself(t) && !(several_terms && splits_back_unchanged(t))) return false;
    if (t.is_mul()) {
      const auto f = t.operands();
      if (!f.empty() && f[0].is_number() && (f.size() != 2 || f[0].is_integer(1))) return false;
    }
  }
  return true;
}

// The sum node of the list the canonical sum has built; marked as its own
// simplification when simplifying it again is known to change nothing, so
// that products and calls built on it do not simplify it once more.
Expression canonical_sum_node(std::vector<Expression> out, bool has_total, bool order_kept) {
  const bool settled = order_kept && settled_terms(out, has_total);
  Expression sum = Expression::raw_add(std::move(out));
  if (settled) sum.mark_simplified();
  return sum;
}

// Whether a summand of the sum being built was made a Float from a call of
// exact input, and whether the numeric total of such a sum was lost.
thread_local bool t_made_float = false;
thread_local bool t_made_total_lost = false;

bool all_commutative(const std::vector<Expression>& items) {
  return std::all_of(items.begin(), items.end(), [](const Expression& e) { return e.is_commutative(); });
}

// Whether the terms are a long list of scalar symbols with printable names
// (so that like terms are equal symbols, and the order is a strict weak
// order), no two alike; then they are sorted into the canonical order,
// which is what grouping (every group a single symbol) and sorting them
// would give.
bool distinct_plain_symbols(std::vector<Expression>& terms) {
  if (terms.size() <= kInsertionSortLimit) return false;
  for (std::size_t at = 0; at < terms.size(); ++at) {
    read_ahead(terms, at);
    if (!terms[at].is_symbol() || !terms[at].symbol_name_printable()) return false;
  }
  return sort_distinct_symbols(terms);
}

// `watched` where a term may hold a call of exact input: the sum then notes
// the Floats made from such calls and a total they lose.
Expression canonical_sum(std::vector<Expression> terms, bool watched) {
  // A Pythagorean pair restarts the whole sum on the remaining terms and 1.
  for (;;) {
    if (terms.empty()) return Expression::integer(0);
    std::vector<Expression> flat = flatten_summands(std::move(terms));

    if (flat.size() == 2 && flat[0].is(ExprKind::Matrix) && flat[1].is(ExprKind::Matrix)) {
      auto sum = CoreMatrixOps::add(flat[0].matrix_data(), flat[1].matrix_data());
      if (sum.ok()) return Expression::matrix(std::move(sum).value());
    }
    if (flat.empty()) return Expression::integer(0);

    // The terms other than numbers take the places of the summands.
    NumericAccumulator numbers(NumericAccumulator::Operation::Sum);
    std::vector<Expression>& kept = flat;
    std::size_t kept_count = 0;
    // Summands that only grouping would simplify: a lone one stands as
    // its simplification.
    std::size_t left_for_grouping = 0;
    for (std::size_t at = 0; at < flat.size(); ++at) {
      read_ahead(flat, at);
      Expression& summand = flat[at];
      if (splits_back_unchanged(summand)) {
        kept[kept_count++] = std::move(summand);
        ++left_for_grouping;
        continue;
      }
      Expression value = simplify_summand(summand);
      if (watched && value.is_float() && !t_made_float && may_hold_exact_call(summand)) t_made_float = true;
      if (!numbers.absorb(value)) kept[kept_count++] = std::move(value);
    }
    kept.resize(kept_count);
    // One total, or a Float and an exact number kept apart where their sum
    // is a value the doubles lose.
    std::vector<Expression> total = numbers.numbers_standing(kept.size());
    if (watched && t_made_float &&
        (total.size() != 1 || (total[0].is_float() && !std::isfinite(total[0].float_value()))))
      t_made_total_lost = true;
    if (kept.empty()) {
      if (total.size() < 2) return total.empty() ? Expression::integer(0) : std::move(total[0]);
      return canonical_sum_node(std::move(total), false, true);
    }
    if (kept.size() == 1) {
      if (left_for_grouping > 0) kept[0] = simplify_in_scope(kept[0]);
      if (total.empty()) return std::move(kept[0]);
      // Neither grouped nor sorted, here and when simplified again.
      // A single number leads as the total; two kept apart are terms.
      const bool single_total = total.size() == 1;
      total.push_back(std::move(kept[0]));
      return canonical_sum_node(std::move(total), single_total, true);
    }

    const bool has_total = total.size() == 1;
    if (total.size() <= 1 && distinct_plain_symbols(kept)) {
      kept.insert(kept.begin(), std::make_move_iterator(total.begin()), std::make_move_iterator(total.end()));
      return canonical_sum_node(std::move(kept), has_total, true);
    }
    std::vector<Expression> out = std::move(total);
    out.reserve(out.size() + kept.size());
    append_groups(std::move(kept), out);

    if (auto pair = find_pythagorean_pair(out)) {
      std::vector<Expression> rest;
      rest.reserve(out.size() - 1);
      for (std::size_t k = 0; k < out.size(); ++k)
        if (k != pair->first && k != pair->second) rest.push_back(std::move(out[k]));
      rest.push_back(Expression::integer(1));
      terms = std::move(rest);
      continue;
    }

    if (out.empty()) return Expression::integer(0);
    if (out.size() == 1) return std::move(out[0]);
    const bool order_kept = !all_commutative(out) || sort_canonical(out);
    return canonical_sum_node(std::move(out), has_total, order_kept);
  }
}

// A sum in which a Float made from exact input met other numbers in a
// total the doubles lose is decided by its whole value
// (simplify/made_values.hpp).
Expression decided_sum(const std::vector<Expression>& terms) {
  ScopedThreadValue<bool> made(t_made_float, false);
  ScopedThreadValue<bool> lost(t_made_total_lost, false);
  Expression sum = canonical_sum(terms, true);
  if (!t_made_float || (!t_made_total_lost && !holds_lost_number(sum) && !lost_value(sum))) return sum;
  return settle_exact_form([&] { return canonical_sum(terms, true); });
}

}  // namespace

Expression simplify_addition(std::span<const Expression> terms) {
  return run_simplifier(
      list_depth(terms),
      [&] {
        if (std::none_of(terms.begin(), terms.end(), [](const Expression& t) { return may_hold_exact_call(t); }))
          return canonical_sum({terms.begin(), terms.end()}, false);
        return decided_sum({terms.begin(), terms.end()});
      },
      [&] { return Expression::raw_add({terms.begin(), terms.end()}); });
}

Expression simplify_addition(std::vector<Expression>&& terms) {
  // Either branch runs, once: the one that runs may take the terms.
  return run_simplifier(
      list_depth(terms),
      [&] {
        if (std::none_of(terms.begin(), terms.end(), [](const Expression& t) { return may_hold_exact_call(t); }))
          return canonical_sum(std::move(terms), false);
        return decided_sum(terms);
      },
      [&] { return Expression::raw_add(std::move(terms)); });
}

}  // namespace quorvane::simplify
