#include "simplify/expand/univariate_terms.hpp"

#include <algorithm>

#include "simplify/expand/expanded_tree.hpp"

namespace quorvane::inline simplify {

namespace {

// The exponent of x or of a power of it; -1 for anything else.
std::int64_t exponent_of(const Expression& f, const Symbol& x) {
  if (f.is_symbol(x)) return 1;
  if (f.is_pow() && f.base().is_symbol(x) && f.exponent().is_integer()) return f.exponent().integer_value();
  return -1;
}

bool whole(const Expression& n) { return n.is_integer() || n.is_big_integer(); }

// The number, its value taken over.
Expression number_of(mpz_class& c) {
  if (mpz_fits_slong_p(c.get_mpz_t())) return Expression::integer(mpz_get_si(c.get_mpz_t()));
  return Expression::number(Number::big_integer(std::move(c)));
}

// Sorts the (rank, index) pairs by coefficient and then rank as one
// 128-bit key each (the coefficient offset to unsigned, the rank below
// 2^36, the index below 2^28), where every coefficient fits a machine
// word; false, untouched, otherwise.
bool sort_by_word_keys(const UnivariateTerms& terms, std::vector<std::pair<std::int64_t, std::size_t>>& scaled) {
  constexpr unsigned kIndexBits = 28;
  if (terms.size() >= std::size_t{1} << kIndexBits) return false;
  std::vector<unsigned __int128> keys;
  keys.reserve(scaled.size());
  for (const auto& [rank, i] : scaled) {
    const mpz_class& c = terms[i].second;
    if (!mpz_fits_slong_p(c.get_mpz_t())) return false;
    const std::uint64_t word = static_cast<std::uint64_t>(mpz_get_si(c.get_mpz_t())) ^ (std::uint64_t{1} << 63);
    keys.push_back((static_cast<unsigned __int128>(word) << 64) |
                   (static_cast<std::uint64_t>(rank) << kIndexBits) | static_cast<std::uint64_t>(i));
  }
  std::sort(keys.begin(), keys.end());
  const std::uint64_t index_mask = (std::uint64_t{1} << kIndexBits) - 1;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const auto low = static_cast<std::uint64_t>(keys[k]);
    scaled[k] = {static_cast<std::int64_t>(low >> kIndexBits), static_cast<std::size_t>(low & index_mask)};
  }
  return true;
}

}  // namespace

bool read_univariate_monomial(const Expression& t, const Symbol& x, UnivariateMonomial& m) {
  if (whole(t)) {
    m = {&t, 0, nullptr};
    return true;
  }
  m.coefficient = nullptr;
  m.power = &t;
  if ((m.exponent = exponent_of(t, x)) >= 0) return true;
  if (!t.is_mul() || t.operands().size() != 2 || !whole(t.operands()[0])) return false;
  m.coefficient = &t.operands()[0];
  m.power = &t.operands()[1];
  m.exponent = exponent_of(*m.power, x);
  return m.exponent >= 0;
}

// Only the powers from x^2 up are kept (x is the symbol itself), up to
// the exponents a dense list reaches.
void KnownPowers::keep(const UnivariateMonomial& m) {
  if (m.power == nullptr || m.exponent < 2 || m.exponent > std::int64_t{1} << 16) return;
  const auto k = static_cast<std::size_t>(m.exponent);
  if (k >= trees_.size()) trees_.resize(k + 1, nullptr);
  trees_[k] = m.power;
}

Expression KnownPowers::power(const Expression& symbol, std::uint32_t k) const {
  if (k == 1) return symbol;
  if (k < trees_.size() && trees_[k] != nullptr && trees_[k]->is_pow()) return *trees_[k];
  return Expression::raw_pow(symbol, Expression::integer(k));
}

void add_whole_number(mpz_class& to, const Expression& n) {
  if (!n.is_integer()) {
    to += n.big_integer_value();
    return;
  }
  const std::int64_t v = n.integer_value();
  if (v >= 0) mpz_add_ui(to.get_mpz_t(), to.get_mpz_t(), static_cast<unsigned long>(v));
  else mpz_sub_ui(to.get_mpz_t(), to.get_mpz_t(), 0 - static_cast<unsigned long>(v));
}

Expression univariate_tree(const Symbol& x, UnivariateTerms terms, const KnownPowers& powers) {
  const auto rank = [](std::uint32_t k) { return k == 1 ? 0 : 1 + expansion::exponent_text_rank(k); };
  std::vector<std::pair<std::int64_t, std::size_t>> lone, scaled;
  std::size_t constant = terms.size();
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (terms[i].first == 0) constant = i;
    else if (terms[i].second == 1) lone.emplace_back(rank(terms[i].first), i);
    else scaled.emplace_back(rank(terms[i].first), i);
  }
  std::sort(lone.begin(), lone.end());
  if (!sort_by_word_keys(terms, scaled)) {
    // The coefficients compare first by their values rounded toward zero,
    // an order that never reverses theirs, and exactly only where those tie.
    std::vector<double> rounded(terms.size());
    for (const auto& [r, i] : scaled) rounded[i] = mpz_get_d(terms[i].second.get_mpz_t());
    std::sort(scaled.begin(), scaled.end(), [&](const auto& a, const auto& b) {
      if (rounded[a.second] != rounded[b.second]) return rounded[a.second] < rounded[b.second];
      const int c = cmp(terms[a.second].second, terms[b.second].second);
      return c != 0 ? c < 0 : a.first < b.first;
    });
  }
  const Expression symbol = Expression::symbol(x);
  const auto power = [&](std::uint32_t k) { return powers.power(symbol, k); };
  std::vector<Expression> out;
  out.reserve(terms.size());
  if (constant < terms.size()) out.push_back(number_of(terms[constant].second));
  for (const auto& [r, i] : lone) out.push_back(power(terms[i].first));
  for (const auto& [r, i] : scaled) {
    Expression factors[] = {number_of(terms[i].second), power(terms[i].first)};
    out.push_back(Expression::raw_mul_from(factors));
  }
  if (out.empty()) return Expression::integer(0);
  if (out.size() == 1) return std::move(out[0]);
  // Whole coefficients on distinct powers of one symbol, in canonical
  // order: the sum is its own simplification.
  Expression sum = Expression::raw_add(std::move(out));
  sum.mark_simplified();
  return sum;
}

}  // namespace quorvane::simplify
