/*
 * Finds an inner expression g(x) to call u, rewrites the integrand in u, integrates that and puts
 * g back. try_substitution drives the work: it simplifies, gathers candidates, ranks them by size
 * and counts their occurrences in one walk, so that hopeless ones are dropped before the costlier
 * rewriting. rewrite_for then builds the integrand in u together with a numeric ratio, relying on
 * compute_constant_ratio to prove that the leftover factors are a number times du. The new
 * integrand goes to integrate_with_strategy one level deeper, and the result is scaled by the
 * ratio.
 */
#include "calculus/integrals/substitution.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/strategy.hpp"
#include "core/zero_one.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline calculus::substitution {
namespace {

using integrals::depends_on;
using integrals::product;

// The split expression equals coefficient times the product of rest. Without a numeric factor the
// coefficient is 1; for a plain number rest is empty.
struct Split {
  Expression coefficient;
  std::vector<Expression> rest;
};

// The numeric factors of e multiplied exactly, and the other factors.
Split split_coefficient(const Expression& e) {
  std::vector<Expression> numbers;
  Split s{Expression::integer(1), {}};
  if (e.is_mul()) {
    // The other factors keep their order, which matters because compute_constant_ratio compares
    // two rest lists position by position. 6·x·sin(x) gives 6 and {x, sin(x)}.
    for (const Expression& f : e.operands()) (f.is_number() ? numbers : s.rest).push_back(f);
  } else if (e.is_number()) {
    numbers.push_back(e);
  } else {
    s.rest.push_back(e);
  }
  if (!numbers.empty()) s.coefficient = simplify_multiplication(numbers);
  return s;
}

// An empty list gives 1, so a rewrite whose factors were all used up by du leaves the integrand 1.
Expression product_of(const std::vector<Expression>& factors) {
  if (factors.empty()) return Expression::integer(1);
  if (factors.size() == 1) return factors[0];
  return simplify_multiplication(factors);
}

// The factors of a product that contain x.
std::vector<Expression> variable_factors(const Expression& e, const Symbol& x) {
  std::vector<Expression> out;
  if (e.is_mul())
    for (const Expression& f : e.operands())
      if (depends_on(f, x)) out.push_back(f);
  return out;
}

// Tells whether factor h can stand for du. The cheap comparison comes first, and h is simplified
// only when that fails.
bool matches_derivative(const Expression& h, const Expression& du, const Expression& du_simplified,
                        const Symbol& x) {
  if (h == du) return true;
  const Expression sh = h.simplify();
  if (sh == du_simplified) return true;
  // Factors free of x are ignored here, so 2·x matches 6·x. This is a preselection: rewrite_for
  // still has to get an exact number out of compute_constant_ratio.
  return sh.is_mul() && du_simplified.is_mul() && variable_factors(sh, x) == variable_factors(du_simplified, x);
}

// A name for the new variable that occurs nowhere in the integrand.
Symbol fresh_variable(const Expression& e) {
  std::unordered_set<Symbol, SymbolHash> symbols;
  e.collect_symbols(symbols);
  std::unordered_set<std::string> names;
  for (const Symbol& s : symbols) names.insert(std::string(s.name()));
  std::string name = "u";
  // Names are compared as text, so any symbol spelled alike blocks the name. With u and u1 taken
  // the result is u2; an integrand already written in u therefore gets u1 in a nested
  // substitution.
  for (int k = 1; names.contains(name); ++k) name = "u" + std::to_string(k);
  return Symbol::scalar(name);
}

// Stands for f dx = ratio · integrand du. The integrand may still hold x, so the caller must check
// it before integrating.
struct Rewrite {
  Expression integrand;
  Expression ratio;
};

// Tries the readings of f from the most direct to the narrowest and returns the first whose ratio
// to du is a number. Expects du simplified, since it is passed to matches_derivative as both
// forms.
std::optional<Rewrite> rewrite_for(const Expression& f, const Expression& g, const Expression& du,
                                   const Expression& u, const Symbol& x) {
  // With a constant du nothing in f has to supply the derivative. sin(2·x + 1) with g = 2·x + 1
  // and du = 2 becomes sin(u) with ratio 1/2.
  if (du.is_number()) {
    if (contains_expression(f, g)) {
      auto r = compute_constant_ratio(Expression::integer(1), du);
      if (r) return Rewrite{replace_expression(f, g, u), *r};
    }
  }
  if (f.is_mul()) {
    // Factors without g must make up du. For x·exp(x²) and g = x², the factor x against du = 2·x
    // gives ratio 1/2 and the integrand exp(u).
    std::vector<Expression> with, others;
    for (const Expression& h : f.operands()) (contains_expression(h, g) ? with : others).push_back(h);
    if (!with.empty() && !others.empty()) {
      if (auto r = compute_constant_ratio(product_of(others), du))
        return Rewrite{replace_expression(product_of(with), g, u), *r};
    }
    // Covers a du that itself contains g, where the split above leaves no others. In
    // exp(x)·cos(exp(x)) with g = exp(x), the first factor is du and cos(u) remains.
    std::vector<Expression> matching, rest;
    for (const Expression& h : f.operands()) (matches_derivative(h, du, du, x) ? matching : rest).push_back(h);
    if (!matching.empty()) {
      if (auto r = compute_constant_ratio(product_of(matching), du))
        return Rewrite{replace_expression(product_of(rest), g, u), *r};
    }
    return std::nullopt;
  }
  // A lone f that is a multiple of du integrates to that multiple of g, hence the integrand 1.
  if (auto r = compute_constant_ratio(f, du)) return Rewrite{Expression::integer(1), *r};
  return std::nullopt;
}

// How often each candidate occurs in f, from one walk over the nodes that
// replace_expression descends. Occurrences of one expression never nest,
// so every one of them is replaced.
using OccurrenceCounts = std::unordered_map<Expression, std::size_t, ExpressionHash>;

// Counts only keys already in the map, so the caller must enter the candidates first. The walk
// goes on below a match because a different candidate may lie inside it.
void count_occurrences(const Expression& e, OccurrenceCounts& counts) {
  if (auto it = counts.find(e); it != counts.end()) ++it->second;
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& o : e.operands()) count_occurrences(o, counts);
      return;
    case ExprKind::Pow:
      count_occurrences(e.base(), counts);
      count_occurrences(e.exponent(), counts);
      return;
    case ExprKind::Function:
      for (const Expression& a : e.function_args()) count_occurrences(a, counts);
      return;
    default: return;
  }
}

// False when the rewriting of f for g cannot leave an integrand free of x,
// told from occurrence counts without a pass over f: with a constant du
// all of f is rewritten, and it is free of x only when the occurrences of g
// hold every occurrence of x; an f that is not a product must be a constant
// multiple of du, so both hold x equally often (both are simplified).
bool may_leave_integrand_free_of_x(const Expression& f, std::size_t x_in_f, const Expression& g,
                                   std::size_t occurrences_of_g, const Expression& du, const Symbol& x) {
  // x·sin(x + 1) with g = x + 1 holds x twice, but the one occurrence of g covers one of them, so
  // x would survive and the candidate is dropped.
  if (du.is_number() && occurrences_of_g > 0) return occurrences_of_g * g.count_variable_occurrences(x) == x_in_f;
  // Counts do not settle a product, so it passes here and try_substitution checks the rewritten
  // integrand itself.
  if (f.is_mul()) return true;
  return du.count_variable_occurrences(x) == x_in_f;
}

}  // namespace

// Appends outer parts before inner ones and may append duplicates. The bare x is left out, since u
// = x would give the same integrand back.
void collect_candidates_recursive(const Expression& e, const Symbol& x, std::vector<Expression>& candidates) {
  const auto inner = [&](const Expression& part) { return depends_on(part, x) && !part.is_symbol(x); };
  switch (e.kind()) {
    case ExprKind::Pow:
      if (inner(e.base())) candidates.push_back(e.base());
      if (inner(e.exponent())) candidates.push_back(e.exponent());
      collect_candidates_recursive(e.base(), x, candidates);
      collect_candidates_recursive(e.exponent(), x, candidates);
      return;
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& o : e.operands()) collect_candidates_recursive(o, x, candidates);
      return;
    case ExprKind::Function: {
      const auto args = e.function_args();
      // A single argument other than x is appended here and again in the loop below; the two
      // copies end up adjacent, and try_substitution keeps one.
      if (args.size() == 1 && depends_on(args[0], x)) candidates.push_back(args[0].is_symbol(x) ? e : args[0]);
      for (const Expression& a : args) {
        if (inner(a)) candidates.push_back(a);
        collect_candidates_recursive(a, x, candidates);
      }
      return;
    }
    default: return;
  }
}

// A node count in which a function call weighs 2. x² scores 3 and sin(x²) scores 5, so the call
// ranks ahead of its own argument.
std::uint64_t expression_complexity(const Expression& e) {
  std::uint64_t c = 0;
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& o : e.operands()) c += expression_complexity(o);
      return 1 + c;
    case ExprKind::Pow: return 1 + expression_complexity(e.base()) + expression_complexity(e.exponent());
    case ExprKind::Function:
      for (const Expression& a : e.function_args()) c += expression_complexity(a);
      return 2 + c;
    default: return 1;
  }
}

// Matches whole nodes only: x + 1 is not found inside the three-term sum x + 1 + y. It descends
// the same kinds of node as replace_expression, so a pattern found here is also replaced there.
bool contains_expression(const Expression& e, const Expression& pattern) {
  if (e == pattern) return true;
  switch (e.kind()) {
    case ExprKind::Pow: return contains_expression(e.base(), pattern) || contains_expression(e.exponent(), pattern);
    case ExprKind::Function:
      return std::ranges::any_of(e.function_args(), [&](const Expression& a) { return contains_expression(a, pattern); });
    case ExprKind::Add:
    case ExprKind::Mul:
      return std::ranges::any_of(e.operands(), [&](const Expression& a) { return contains_expression(a, pattern); });
    default: return false;
  }
}

// Works from the top down and does not search inside the replacement, so a replacement that
// contains the pattern cannot cause endless recursion.
Expression replace_expression(const Expression& e, const Expression& pattern, const Expression& replacement) {
  if (e == pattern) return replacement;
  std::vector<Expression> parts;
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& o : e.operands()) parts.push_back(replace_expression(o, pattern, replacement));
      return e.is_add() ? integrals::sum(std::move(parts)) : product(std::move(parts));
    case ExprKind::Pow:
      return integrals::power(replace_expression(e.base(), pattern, replacement),
                              replace_expression(e.exponent(), pattern, replacement));
    case ExprKind::Function:
      for (const Expression& a : e.function_args()) parts.push_back(replace_expression(a, pattern, replacement));
      return Expression::function(e.function_name(), std::move(parts));
    default: return e;
  }
}

std::optional<Expression> compute_constant_ratio(const Expression& a, const Expression& b) {
  if (a == b) return Expression::integer(1);
  const Split sa = split_coefficient(a.simplify());
  const Split sb = split_coefficient(b.simplify());
  // Any difference in the non-numeric factors means the ratio is not a number, and a zero
  // coefficient in b would be divided by below. For x and 2·x both lists are {x}, and the result
  // is 1/2.
  if (sa.rest != sb.rest || is_zero(sb.coefficient)) return std::nullopt;
  Expression r = product({sa.coefficient, integrals::power(sb.coefficient, Expression::integer(-1))});
  if (!r.is_number()) return std::nullopt;
  return r;
}

std::optional<Expression> try_substitution(const Expression& e, const Symbol& x, std::uint64_t depth) {
  if (depth > kMaxIntegrationDepth) return std::nullopt;
  const Expression f = e.simplify();
  std::vector<Expression> candidates;
  collect_candidates_recursive(f, x, candidates);
  if (candidates.empty()) return std::nullopt;
  std::vector<std::pair<std::uint64_t, Expression>> ranked;
  ranked.reserve(candidates.size());
  for (Expression& c : candidates) ranked.emplace_back(expression_complexity(c), std::move(c));
  // Largest first; the stable sort keeps candidates of equal score in the order they were found,
  // so the choice is repeatable.
  std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Expression> ordered;
  for (auto& [complexity, c] : ranked) {
    // Compares with the previous entry only, and counts towards the limit after duplicates are
    // dropped.
    if (ordered.empty() || !(ordered.back() == c)) ordered.push_back(std::move(c));
    if (ordered.size() == kMaxSubstitutionCandidates) break;
  }
  const Symbol u_symbol = fresh_variable(f);
  const Expression u = Expression::symbol(u_symbol);
  OccurrenceCounts counts;
  // Entering every candidate with 0 is what lets count_occurrences see it and keeps counts.at
  // below from throwing.
  for (const Expression& g : ordered) counts.emplace(g, 0);
  count_occurrences(f, counts);
  const std::size_t x_in_f = f.count_variable_occurrences(x);
  for (const Expression& g : ordered) {
    const Expression du = derivative(g, x).simplify();
    if (is_zero(du) || !may_leave_integrand_free_of_x(f, x_in_f, g, counts.at(g), du, x)) continue;
    auto rewrite = rewrite_for(f, g, du, u, x);
    // A candidate that cannot be rewritten, or leaves x behind, just yields to the next one.
    if (!rewrite || depends_on(rewrite->integrand, x)) continue;
    const Expression integral = integrate_with_strategy(rewrite->integrand, u_symbol, depth + 1);
    // The first candidate that rewrites cleanly decides the call: if its integral stays partly
    // unevaluated, later candidates are not tried.
    if (integrals::contains_calculus(integral)) return std::nullopt;
    Expression back = replace_expression(integral, u, g);
    // The helper variable must not leak into the answer, so a result that still holds it after the
    // replacement is given up.
    if (depends_on(back, u_symbol)) return std::nullopt;
    if (is_one(rewrite->ratio)) return back;
    return product({rewrite->ratio, std::move(back)});
  }
  return std::nullopt;
}

}  // namespace quorvane::calculus::substitution
