#include "parser/pending_sum.hpp"

#include <algorithm>

#include "parser/operator_values.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/like_terms.hpp"
#include "simplify/pythagorean_pairs.hpp"

namespace quorvane {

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

// The coefficient and settled factor of a term that may wait; none for
// numbers and for terms that may not.
struct Monomial {
  const Expression* coefficient = nullptr;  // nullptr for 1
  const Expression* factor = nullptr;
};

std::optional<Monomial> monomial_of(const Expression& term) {
  if (term.is_mul()) {
    const auto factors = term.operands();
    if (!term.known_simplified() || factors.size() != 2 || !small_exact_number(factors[0]) || !summand_factor(factors[1]))
      return std::nullopt;
    return Monomial{&factors[0], &factors[1]};
  }
  if (!summand_factor(term)) return std::nullopt;
  return Monomial{nullptr, &term};
}

bool rational_coefficient(const Monomial& m) { return m.coefficient && m.coefficient->is_rational(); }

}  // namespace

bool PendingSum::add(const Expression& term) {
  if (terms_.size() >= kMaxTerms || CanonicalConstructorsOnly::active()) return false;
  if (small_exact_number(term)) {
    const bool rational = rational_total_ || term.is_rational();
    mpq_class total = total_ + exact_value_of(term);
    if (rational && sgn(total) == 0) return false;
    total_ = std::move(total);
    rational_total_ = rational;
  } else {
    const std::optional<Monomial> m = monomial_of(term);
    if (!m) return false;
    for (const Expression& earlier : terms_) {
      if (earlier.is_number()) continue;
      const Monomial like = *monomial_of(earlier);
      if ((rational_coefficient(*m) || rational_coefficient(like)) && *like.factor == *m->factor) return false;
    }
  }
  depth_ = std::max(depth_, term.depth());
  if (terms_.empty()) terms_.reserve(kMaxTerms);
  terms_.push_back(term);
  return true;
}

Expression PendingSum::value() const { return Expression::add(std::vector<Expression>(terms_)); }

}  // namespace quorvane
