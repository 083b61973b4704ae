#include "simplify/expand/univariate_terms.hpp"

#include <algorithm>

#include "core/dense_sum.hpp"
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

// Sorts items by `less`, a strict total order, merging the runs that
// already stand in order (a falling run reversed first): the coefficients
// of a product or derivative read by exponent mostly rise and then fall,
// so a few runs make one pass each. With more runs than a few it sorts as
// usual.
template <class T, class Less>
void sort_by_runs(std::vector<T>& items, Less less) {
  constexpr std::size_t kMostRuns = 8;
  const std::size_t n = items.size();
  std::vector<std::size_t> ends;
  for (std::size_t start = 0; start < n;) {
    std::size_t end = start + 1;
    if (end < n && less(items[end], items[start])) {
      while (end < n && less(items[end], items[end - 1])) ++end;
      std::reverse(items.begin() + static_cast<std::ptrdiff_t>(start), items.begin() + static_cast<std::ptrdiff_t>(end));
    } else {
      while (end < n && !less(items[end], items[end - 1])) ++end;
    }
    ends.push_back(end);
    if (ends.size() > kMostRuns) {
      std::sort(items.begin(), items.end(), less);
      return;
    }
    start = end;
  }
  std::vector<T> merged(n);
  while (ends.size() > 1) {
    std::vector<std::size_t> joined;
    std::size_t start = 0;
    for (std::size_t r = 0; r < ends.size(); r += 2) {
      const std::size_t middle = ends[r], end = r + 1 < ends.size() ? ends[r + 1] : middle;
      std::merge(items.begin() + static_cast<std::ptrdiff_t>(start), items.begin() + static_cast<std::ptrdiff_t>(middle),
                 items.begin() + static_cast<std::ptrdiff_t>(middle), items.begin() + static_cast<std::ptrdiff_t>(end),
                 merged.begin() + static_cast<std::ptrdiff_t>(start), less);
      joined.push_back(end);
      start = end;
    }
    items.swap(merged);
    ends.swap(joined);
  }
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
  const auto rank = [](std::uint32_t k) { return k == 1 ? 0 : 1 + expansion::exponent_text_rank(k); };
  // A term's place among those with a coefficient: a key that never
  // reverses the coefficients' order (the signed number of limbs and the
  // top limb), then the coefficients exactly where the keys tie, then the
  // rank of its power. A key of at most one limb is the coefficient
  // itself. The ranks of distinct exponents differ, so the order is total.
  struct Scaled {
    __int128 key;
    std::int64_t rank;
    std::size_t index;
  };
  const auto key_of = [](mpz_srcptr c) {
    const std::size_t size = mpz_size(c);
    const __int128 magnitude = (static_cast<__int128>(size) << 64) | (size == 0 ? 0 : mpz_getlimbn(c, size - 1));
    return mpz_sgn(c) < 0 ? -magnitude : magnitude;
  };
  std::vector<std::pair<std::int64_t, std::size_t>> lone;
  std::vector<Scaled> scaled;
  scaled.reserve(terms.size());
  std::size_t constant = terms.size();
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (terms[i].exponent == 0) constant = i;
    else if (mpz_cmp_ui(terms[i].coefficient, 1) == 0) lone.emplace_back(rank(terms[i].exponent), i);
    else scaled.push_back({key_of(terms[i].coefficient), rank(terms[i].exponent), i});
  }
  std::sort(lone.begin(), lone.end());
  constexpr __int128 kOneLimb = static_cast<__int128>(2) << 64;
  sort_by_runs(scaled, [&](const Scaled& a, const Scaled& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.key >= kOneLimb || a.key <= -kOneLimb) {
      const int c = mpz_cmp(terms[a.index].coefficient, terms[b.index].coefficient);
      if (c != 0) return c < 0;
    }
    return a.rank < b.rank;
  });
  std::vector<DenseSumTerm> ordered;
  ordered.reserve(terms.size());
  if (constant < terms.size()) ordered.push_back(terms[constant]);
  for (const auto& [r, i] : lone) ordered.push_back(terms[i]);
  for (const Scaled& t : scaled) ordered.push_back(terms[t.index]);
  if (ordered.empty()) return Expression::integer(0);
  if (ordered.size() == 1) return dense_sum_term(x, ordered[0]);
  // Whole coefficients on distinct powers of one symbol, in canonical
  // order: the sum is its own simplification.
  Expression sum = Expression::dense_sum(x, ordered);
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
