#include "simplify/power_combining.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

#include "simplify/exact_arithmetic.hpp"
#include "simplify/powers.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline simplify {

namespace {

struct PowerGroup {
  Expression base;
  Expression exponent;                     // of the first power of the base
  std::vector<Expression> later_exponents;  // of the others, mostly none
  // The first factor itself when it is a power known to be its own
  // simplification: alone in its group, it is what simplify_power of its
  // base and exponent gives again, so it stands as it is.
  std::optional<Expression> settled_power;
};


// A few factors are matched against the groups one by one; more through
// structural equality with its consistent hash.
constexpr std::size_t kLinearSearchLimit = 8;

// The base that a factor's group is keyed by.
const Expression& base_of(const Expression& f) { return f.is_pow() ? f.base() : f; }

// Whether combining gives the factors back as they are: a few of them, at
// most one number and that one first, every power known to be its own
// simplification, and no two alike in base, so that each opens a group
// of its own and stands for itself.
bool combine_to_themselves(const std::vector<Expression>& factors) {
  if (factors.size() > kLinearSearchLimit) return false;
  for (std::size_t k = 0; k < factors.size(); ++k) {
    const Expression& f = factors[k];
    if ((f.is_number() && k != 0) || (f.is_pow() && !f.known_simplified())) return false;
    for (std::size_t j = 0; j < k; ++j)
      if (base_of(factors[j]) == base_of(f)) return false;
  }
  return true;
}

// The exact value a of a factor exp(a); none for any other factor.
bool is_exponential_of_number(const Expression& f) {
  return f.is_function() && f.function_args().size() == 1 && f.function_args()[0].is_number() && f.is_function("exp");
}

std::optional<mpq_class> exponential_argument(const Expression& f) {
  if (!is_exponential_of_number(f)) return std::nullopt;
  return exact_value(f.function_args()[0]);
}

}  // namespace

// Sums of rationals stay rational (1/2 + 1/2 is 1/1); a whole exponent is
// applied as the integer it is.
Expression merged_exponent(std::span<const Expression> exponents) {
  Expression total = simplify_addition(exponents);
  if (total.is_rational() && total.rational_value().get_den() == 1)
    return Expression::big_integer(total.rational_value().get_num());
  return total;
}

std::vector<Expression> combine_like_powers(std::vector<Expression> factors) {
  if (combine_to_themselves(factors)) return factors;
  std::vector<Expression> result;
  std::vector<PowerGroup> groups;
  result.reserve(factors.size());
  groups.reserve(factors.size());
  // The hash finds the same group as the linear search would.
  const bool linear = factors.size() <= kLinearSearchLimit;
  std::unordered_map<Expression, std::size_t, ExpressionHash, std::equal_to<>> group_of;
  for (Expression& f : factors) {
    // Numbers reach this point only when the numeric coefficient could not
    // take them: rationals too large to multiply out merge into powers
    // (which keep their own bound), so that repeated squaring stays one
    // power instead of doubling its factors; the others stay as they are.
    if (f.is_number() && !(f.is_rational() && canonical_rational(f))) {
      result.push_back(std::move(f));
      continue;
    }
    Expression base = base_of(f);
    Expression exponent = f.is_pow() ? f.exponent() : Expression::integer(1);
    std::size_t index = 0;
    if (linear) {
      while (index < groups.size() && !(groups[index].base == base)) ++index;
    } else {
      index = group_of.try_emplace(base, groups.size()).first->second;
    }
    if (index == groups.size()) {
      std::optional<Expression> settled;
      if (f.is_pow() && f.known_simplified()) settled = std::move(f);
      groups.push_back({std::move(base), std::move(exponent), {}, std::move(settled)});
    } else {
      groups[index].later_exponents.push_back(std::move(exponent));
    }
  }
  for (PowerGroup& g : groups) {
    if (g.later_exponents.empty()) {
      if (g.exponent.is_integer(1)) result.push_back(std::move(g.base));
      else if (g.settled_power) result.push_back(std::move(*g.settled_power));
      else result.push_back(simplify_power(g.base, g.exponent));
      continue;
    }
    std::vector<Expression> exponents;
    exponents.reserve(g.later_exponents.size() + 1);
    exponents.push_back(std::move(g.exponent));
    for (Expression& e : g.later_exponents) exponents.push_back(std::move(e));
    Expression total = merged_exponent(exponents);
    if (total.is_integer(1)) result.push_back(std::move(g.base));
    else result.push_back(simplify_power(g.base, total));
  }
  return result;
}

// Each exponential waits, by its argument, for one of the opposite
// argument; a match removes both.
void cancel_reciprocal_exponentials(std::vector<Expression>& factors) {
  // Nearly every product holds fewer than two such factors.
  if (std::count_if(factors.begin(), factors.end(), is_exponential_of_number) < 2) return;
  std::map<mpq_class, std::vector<std::size_t>> waiting;
  std::vector<bool> removed(factors.size(), false);
  bool any_removed = false;
  for (std::size_t k = 0; k < factors.size(); ++k) {
    std::optional<mpq_class> a = exponential_argument(factors[k]);
    if (!a) continue;
    const auto partner = waiting.find(mpq_class(-*a));
    if (partner == waiting.end() || partner->second.empty()) {
      waiting[std::move(*a)].push_back(k);
      continue;
    }
    removed[partner->second.back()] = removed[k] = any_removed = true;
    partner->second.pop_back();
  }
  if (!any_removed) return;
  std::size_t kept = 0;
  for (std::size_t k = 0; k < factors.size(); ++k)
    if (!removed[k]) factors[kept++] = std::move(factors[k]);
  factors.resize(kept);
}

}  // namespace quorvane::simplify
