#include "simplify/expand/univariate_terms.hpp"

#include <algorithm>
#include <memory>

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
  T* const all = items.data();
  std::size_t ends[kMostRuns];
  std::size_t runs = 0;
  for (std::size_t start = 0; start < n;) {
    if (runs == kMostRuns) {
      std::sort(items.begin(), items.end(), less);
      return;
    }
    std::size_t end = start + 1;
    if (end < n && less(all[end], all[start])) {
      while (end < n && less(all[end], all[end - 1])) ++end;
      std::reverse(all + start, all + end);
    } else {
      while (end < n && !less(all[end], all[end - 1])) ++end;
    }
    ends[runs++] = end;
    start = end;
  }
  if (runs <= 1) return;
  const auto spare = std::make_unique_for_overwrite<T[]>(n);
  T* from = all;
  T* to = spare.get();
  while (runs > 1) {
    std::size_t joined = 0, start = 0;
    for (std::size_t r = 0; r < runs; r += 2) {
      const std::size_t middle = ends[r], end = r + 1 < runs ? ends[r + 1] : middle;
      std::merge(from + start, from + middle, from + middle, from + end, to + start, less);
      ends[joined++] = end;
      start = end;
    }
    runs = joined;
    std::swap(from, to);
  }
  if (from != all) std::copy(from, from + n, all);
}

// A term with its place in the canonical order of a sum: a key that never
// reverses the coefficients' order (the signed number of limbs and the top
// limb; a key of at most one limb is the coefficient itself), the least
// key for the powers without a coefficient.
struct PlacedTerm {
  __int128 key;
  DenseSumTerm term;
};

// Below every key of a coefficient, whose magnitude stays below 2^96.
constexpr __int128 kLoneKey = -(static_cast<__int128>(1) << 100);
constexpr __int128 kTwoLimbs = static_cast<__int128>(2) << 64;

__int128 placement_key(mpz_srcptr c) {
  const std::size_t size = dense_coefficient_limbs(c);
  const __int128 magnitude = (static_cast<__int128>(size) << 64) | (size == 0 ? 0 : c->_mp_d[size - 1]);
  return c->_mp_size < 0 ? -magnitude : magnitude;
}

// The rank of x^k among the powers of x, as their texts order them.
std::int64_t power_rank(std::uint32_t k) { return k == 1 ? 0 : 1 + expansion::exponent_text_rank(k); }

// The canonical order of the terms other than the constant: by key, by
// coefficient where keys of more than one limb tie, then by the power's
// rank (distinct for distinct exponents, so the order is total), worked
// out for the ties only.
struct PlacedBefore {
  bool operator()(const PlacedTerm& a, const PlacedTerm& b) const {
    if (a.key != b.key) return a.key < b.key;
    if (a.key >= kTwoLimbs || a.key <= -kTwoLimbs) {
      const int c = mpz_cmp(a.term.coefficient, b.term.coefficient);
      if (c != 0) return c < 0;
    }
    return power_rank(a.term.exponent) < power_rank(b.term.exponent);
  }
};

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
  // The constant first, then the other terms as PlacedBefore orders them;
  // the largest exponent and the limbs are counted on the way.
  std::vector<PlacedTerm> placed;
  placed.reserve(terms.size());
  const DenseSumTerm* constant = nullptr;
  std::uint32_t degree = 0;
  std::size_t limbs = 0;
  for (const DenseSumTerm& t : terms) {
    degree = std::max(degree, t.exponent);
    limbs += dense_coefficient_limbs(t.coefficient);
    if (t.exponent == 0) constant = &t;
    else placed.push_back({dense_coefficient_is_one(t.coefficient) ? kLoneKey : placement_key(t.coefficient), t});
  }
  sort_by_runs(placed, PlacedBefore{});
  std::vector<DenseSumTerm> ordered;
  ordered.reserve(terms.size());
  if (constant != nullptr) ordered.push_back(*constant);
  for (const PlacedTerm& t : placed) ordered.push_back(t.term);
  if (ordered.empty()) return Expression::integer(0);
  if (ordered.size() == 1) return dense_sum_term(x, ordered[0]);
  // Whole coefficients on distinct powers of one symbol, in canonical
  // order: the sum is its own simplification.
  Expression sum = Expression::dense_sum(x, ordered, {degree, limbs});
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
