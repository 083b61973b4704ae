/*
 * Regroups a sum by the exponents of one symbol. Each term is first read as an integer times a
 * single power; readable terms add up in a constant or in a group per distinct exponent, and the
 * rest are set aside untouched. The result is then laid out as constant, groups, other terms and
 * handed to the shared sum builder.
 */
#include "simplify/collect/by_variable.hpp"

#include <optional>
#include <unordered_map>
#include <vector>

#include <gmpxx.h>

#include "simplify/rewrite/factor_lists.hpp"
#include "simplify/rewrite/rebuild.hpp"

namespace quorvane::inline simplify {

namespace {

// c·v^p with an integer c.
struct PowerTerm {
  mpz_class coefficient;
  Expression power;  // the exponent p
};

// The exponent may be any expression, so v^n reads as n; 2^v does not match, because only the base
// is compared with v.
std::optional<Expression> power_of(const Expression& f, const Symbol& v) {
  if (f.is_symbol(v)) return Expression::integer(1);
  if (f.is_pow() && f.base().is_symbol(v)) return f.exponent();
  return std::nullopt;
}

// The term as an integer times one power of v, when it is exactly that.
std::optional<PowerTerm> read_term(const Expression& t, const Symbol& v) {
  // An integer counts as c·v^0, which lets collect recognise constants by their zero exponent.
  if (t.is_integer()) return PowerTerm{integer_of(t), Expression::integer(0)};
  if (auto p = power_of(t, v)) return PowerTerm{1, *p};
  if (!t.is_mul()) return std::nullopt;
  PowerTerm out{1, Expression::integer(0)};
  int powers = 0;
  for (const Expression& f : t.operands()) {
    if (f.is_integer()) {
      out.coefficient *= integer_of(f);
    } else if (auto p = power_of(f, v)) {
      out.power = *p;
      ++powers;
    } else {
      return std::nullopt;
    }
  }
  // Two powers of v in one product are left to the canonical product.
  if (powers != 1) return std::nullopt;
  return out;
}

}  // namespace

Expression collect(const Expression& e, const Symbol& v) {
  if (!e.is_add()) return e;
  mpz_class constant = 0;
  std::vector<PowerTerm> groups;
  std::unordered_map<Expression, std::size_t, ExpressionHash> index;
  std::vector<Expression> others;
  for (const Expression& t : e.operands()) {
    std::optional<PowerTerm> read = read_term(t, v);
    if (!read) {
      others.push_back(t);
    } else if (read->power.is_integer(0)) {
      constant += read->coefficient;
    } else {
      // The map holds positions in groups, so groups keep the order of first appearance whatever
      // the hashing. In 2·v^2 + x + 5·v^2 the last term finds position 0 and makes the coefficient
      // 7.
      auto [it, fresh] = index.try_emplace(read->power, groups.size());
      if (fresh) groups.push_back(std::move(*read));
      else groups[it->second].coefficient += read->coefficient;
    }
  }
  std::vector<Expression> terms;
  if (constant != 0) terms.push_back(Expression::big_integer(constant));
  const Expression variable = Expression::symbol(v);
  for (const PowerTerm& g : groups) {
    push_scaled_term(terms, g.coefficient, g.power.is_integer(1) ? variable : Expression::pow(variable, g.power));
  }
  for (Expression& t : others) terms.push_back(std::move(t));
  return sum_or_single(std::move(terms));
}

}  // namespace quorvane::simplify
