#include "simplify/expand/univariate_terms.hpp"

#include <algorithm>

#include "core/dense_sum.hpp"

namespace quorvane::inline simplify {

namespace {

// The exponent of x or of a power of it; -1 for anything else.
std::int64_t exponent_of(const Expression& f, const Symbol& x) {
  if (f.is_symbol(x)) return 1;
  if (f.is_pow() && f.base().is_symbol(x) && f.exponent().is_integer()) return f.exponent().integer_value();
  return -1;
}

bool whole(const Expression& n) { return n.is_integer() || n.is_big_integer(); }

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

void add_whole_number(mpz_class& to, const Expression& n) {
  if (!n.is_integer()) {
    to += n.big_integer_value();
    return;
  }
  const std::int64_t v = n.integer_value();
  if (v >= 0) mpz_add_ui(to.get_mpz_t(), to.get_mpz_t(), static_cast<unsigned long>(v));
  else mpz_sub_ui(to.get_mpz_t(), to.get_mpz_t(), 0 - static_cast<unsigned long>(v));
}

Expression univariate_tree(const Symbol& x, std::span<const DenseSumTerm> terms) {
  if (terms.empty()) return Expression::integer(0);
  if (terms.size() == 1) return dense_sum_term(x, terms[0]);
  // The sum holds its terms by rising exponent, the order the dense paths
  // hand them over in; the limbs are counted on the way.
  std::size_t limbs = 0;
  bool rising = true;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    limbs += dense_coefficient_limbs(terms[i].coefficient);
    rising = rising && (i == 0 || terms[i - 1].exponent < terms[i].exponent);
  }
  std::vector<DenseSumTerm> sorted;
  if (!rising) {
    sorted.assign(terms.begin(), terms.end());
    std::sort(sorted.begin(), sorted.end(), [](const DenseSumTerm& a, const DenseSumTerm& b) { return a.exponent < b.exponent; });
    terms = sorted;
  }
  // Whole coefficients on distinct powers of one symbol: the sum is its
  // own simplification.
  Expression sum = Expression::dense_sum(x, terms, {terms.back().exponent, limbs});
  sum.mark_simplified();
  return sum;
}

Expression univariate_tree(const Symbol& x, const UnivariateTerms& terms) {
  std::vector<DenseSumTerm> read;
  read.reserve(terms.size());
  for (const auto& [k, c] : terms) read.push_back({k, c.get_mpz_t()});
  return univariate_tree(x, read);
}

}  // namespace quorvane::simplify
