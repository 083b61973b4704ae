#include "parser/pending_sum.hpp"

#include <algorithm>

#include "parser/operator_values.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/like_terms.hpp"
#include "simplify/pythagorean_pairs.hpp"

namespace quorvane::inline parser {

namespace {

// Terms stay far below the depth bound, so no step of either build can
// meet it.
constexpr std::uint32_t kMaxTermDepth = 32;

// An Integer, or a Rational of 64-bit parts with a positive denominator:
// numbers the numeric total takes exactly.
bool small_exact_number(const Expression& e) {
  if (e.is_integer()) return true;
  if (!e.is_rational()) return false;
  const mpq_class& q = e.rational_value();
  return sgn(q.get_den()) > 0 && fits_int64(q.get_num()) && fits_int64(q.get_den());
}

bool summand_factor(const Expression& f) {
  if (!is_settled_factor(f) || f.depth() > kMaxTermDepth || !f.is_commutative()) return false;
  if (f.is_symbol()) return true;
  return trig_square_kind(f) == 0 && orders_consistently(f) && debug_text_is_structural(f);
}

mpq_class exact_value_of(const Expression& number) {
  if (number.is_integer()) return mpq_class(mpz_from_int(number.integer_value()));
  return number.rational_value();
}

}  // namespace

// The factors of the rest that the canonical sum splits off the term: the
// factors after a leading number of a product, or the term itself.
std::span<const Expression> PendingSum::rest_of(const Expression& term) {
  if (!term.is_mul()) return {&term, 1};
  const auto factors = term.operands();
  return factors.subspan(factors[0].is_number() ? 1 : 0);
}

// Whether a term that is no number may wait: a settled factor, or a
// canonical product of an optional exact coefficient and settled factors.
bool PendingSum::waits_as_monomial(const Expression& term) {
  if (!term.is_mul()) return summand_factor(term);
  if (!term.known_simplified()) return false;
  const auto factors = term.operands();
  if (factors[0].is_number() && !small_exact_number(factors[0])) return false;
  const auto rest = rest_of(term);
  return std::all_of(rest.begin(), rest.end(), summand_factor);
}

bool PendingSum::add(const Expression& term) {
  if (terms_.size() >= kMaxTerms || CanonicalConstructorsOnly::active()) return false;
  if (small_exact_number(term)) {
    const bool rational = rational_total_ || term.is_rational();
    mpq_class total = exact_value_of(term);
    if (total_) total += *total_;
    if ((rational && sgn(total) == 0) || !groups_alike(false, has_product_rest_)) return false;
    total_ = std::move(total);
    rational_total_ = rational;
  } else if (!waits_as_monomial(term) || !join_group(term)) {
    return false;
  }
  depth_ = std::max(depth_, term.depth());
  if (terms_.empty()) terms_.reserve(kMaxTerms);
  terms_.push_back(term);
  return true;
}

// A sum that holds a product of several factors with a coefficient builds
// that term as a nested product when it groups like terms, and keeps it
// flat when only one term is left to group. Both builds must take the same
// way: at once, the sum groups when it holds two monomials or more; step by
// step, when the sum so far keeps a term (a group that has not cancelled)
// besides the new one.
bool PendingSum::groups_alike(bool term_is_monomial, bool product_rest) const {
  if (!product_rest) return true;
  const std::size_t monomials = monomial_count_ + (term_is_monomial ? 1 : 0);
  const auto surviving = static_cast<std::size_t>(
      std::count_if(groups_.begin(), groups_.end(), [](const Group& g) { return g.coefficient != 0; }));
  return monomials < 2 || surviving + (term_is_monomial ? 1 : 0) >= 2;
}

// Like terms with a Rational coefficient do not wait (a group that cancels
// step by step forgets that its coefficient was a Rational), nor do Integer
// coefficients whose sum leaves 64 bits.
bool PendingSum::join_group(const Expression& term) {
  const auto rest = rest_of(term);
  const bool has_coefficient = term.is_mul() && term.operands()[0].is_number();
  const bool rational = has_coefficient && term.operands()[0].is_rational();
  const std::int64_t coefficient = !has_coefficient ? 1 : rational ? 0 : term.operands()[0].integer_value();
  auto like = std::find_if(groups_.begin(), groups_.end(), [&](const Group& g) {
    const auto other = rest_of(terms_[g.term]);
    return std::equal(other.begin(), other.end(), rest.begin(), rest.end());
  });
  std::int64_t sum = coefficient;
  if (like != groups_.end() &&
      (rational || like->rational || __builtin_add_overflow(like->coefficient, coefficient, &sum)))
    return false;
  const bool product_rest = has_product_rest_ || rest.size() > 1;
  if (!groups_alike(true, product_rest)) return false;
  has_product_rest_ = product_rest;
  ++monomial_count_;
  if (like != groups_.end()) like->coefficient = sum;
  else groups_.push_back({terms_.size(), coefficient, rational});
  return true;
}

Expression PendingSum::take_value() {
  groups_.clear();
  return Expression::add(std::move(terms_));
}

}  // namespace quorvane::parser
