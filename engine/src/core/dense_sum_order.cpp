#include "core/dense_sum_order.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/exponent_text_rank.hpp"

namespace quorvane::inline core {

namespace {

// Hands the items to `emit` in the order of `less`, a strict total order.
// The runs that already stand in order are found first (a falling run
// reversed): the coefficients of a product or derivative read by exponent
// mostly rise and then fall, so one or two runs are common, and the last
// two are merged straight into emit. More runs are merged pairwise down to
// two; more than a few are sorted as usual.
template <class T, class Less, class Emit>
void emit_in_order(std::span<T> items, Less less, Emit emit) {
  constexpr std::size_t kMostRuns = 8;
  const std::size_t n = items.size();
  T* all = items.data();
  std::size_t ends[kMostRuns];
  std::size_t runs = 0;
  for (std::size_t start = 0; start < n;) {
    if (runs == kMostRuns) {
      std::sort(all, all + n, less);
      runs = 1;
      break;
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
  std::unique_ptr<T[]> spare;
  if (runs > 2) spare = std::make_unique_for_overwrite<T[]>(n);
  T* to = spare.get();
  while (runs > 2) {
    std::size_t joined = 0, start = 0;
    for (std::size_t r = 0; r < runs; r += 2) {
      const std::size_t middle = ends[r], end = r + 1 < runs ? ends[r + 1] : middle;
      std::merge(all + start, all + middle, all + middle, all + end, to + start, less);
      ends[joined++] = end;
      start = end;
    }
    runs = joined;
    std::swap(all, to);
  }
  const T* first = all;
  const T* const first_end = all + (runs == 2 ? ends[0] : n);
  const T* second = first_end;
  const T* const second_end = all + n;
  while (first != first_end && second != second_end) emit(less(*second, *first) ? *second++ : *first++);
  for (; first != first_end; ++first) emit(*first);
  for (; second != second_end; ++second) emit(*second);
}

// A term with its place in the canonical order of a sum: a key that never
// reverses the coefficients' order (the signed number of limbs and the top
// limb; a key of at most one limb is the coefficient itself), the least
// key for the powers without a coefficient; the place of its power among
// the powers; and where the term stands in the list given.
struct PlacedTerm {
  __int128 key;
  std::uint64_t power;
  std::uint32_t index;
};

// Below every key of a coefficient, whose magnitude stays below 2^96.
constexpr __int128 kLoneKey = -(static_cast<__int128>(1) << 100);
constexpr __int128 kTwoLimbs = static_cast<__int128>(2) << 64;

__int128 placement_key(mpz_srcptr c) {
  if (dense_coefficient_is_one(c)) return kLoneKey;
  const std::size_t size = dense_coefficient_limbs(c);
  const __int128 magnitude = (static_cast<__int128>(size) << 64) | (size == 0 ? 0 : c->_mp_d[size - 1]);
  return c->_mp_size < 0 ? -magnitude : magnitude;
}

// The place of x^k among the powers of x, k ≥ 1: x first, then the powers
// by their exponents' texts; the places of the exponents below a bound
// are worked out when compiling.
constexpr std::uint32_t kTabledExponents = 1024;
constexpr auto kPowerPlaces = [] {
  std::array<std::uint64_t, kTabledExponents> places{};
  for (std::uint32_t k = 1; k < kTabledExponents; ++k)
    places[k] = k == 1 ? 0 : 1 + static_cast<std::uint64_t>(exponent_text_rank(k));
  return places;
}();

std::uint64_t power_place(std::uint32_t k) {
  if (k < kTabledExponents) return kPowerPlaces[k];
  return 1 + static_cast<std::uint64_t>(exponent_text_rank(k));
}

// The canonical order of the terms other than the constant: by key, then,
// where keys of more than one limb tie (the same sign, size and top limb),
// by the limbs below, and then by power (distinct exponents, so the order
// is total).
class PlacedBefore {
 public:
  explicit PlacedBefore(const DenseSumTerms& terms) : terms_(terms) {}
  bool operator()(const PlacedTerm& a, const PlacedTerm& b) const {
    return a.key != b.key ? a.key < b.key : tied_before(a, b);
  }

 private:
  bool tied_before(const PlacedTerm& a, const PlacedTerm& b) const {
    if (a.key >= kTwoLimbs || a.key <= -kTwoLimbs) {
      const mpz_srcptr ca = terms_[a.index].coefficient;
      const mp_limb_t* const low_a = ca->_mp_d;
      const mp_limb_t* const low_b = terms_[b.index].coefficient->_mp_d;
      for (std::size_t i = dense_coefficient_limbs(ca) - 1; i-- > 0;)
        if (low_a[i] != low_b[i]) return (low_a[i] < low_b[i]) == (a.key > 0);
    }
    return a.power < b.power;
  }

  const DenseSumTerms& terms_;
};

// Coefficients of one limb below this magnitude order their terms by a
// rank of one word.
constexpr std::uint64_t kSmallCoefficient = std::uint64_t{1} << 20;
// Power places lie below 11^10 < 2^35.
constexpr unsigned kPlaceBits = 35;

// The rank of a coefficient among the small ones in the order of terms: 0
// for 1, whose powers stand alone and first, else the coefficient less the
// least small one; none for one that is not small.
std::optional<std::uint64_t> small_rank(mpz_srcptr c) {
  if ((c->_mp_size != 1 && c->_mp_size != -1) || c->_mp_d[0] >= kSmallCoefficient) return std::nullopt;
  if (dense_coefficient_is_one(c)) return 0;
  return c->_mp_size < 0 ? kSmallCoefficient - c->_mp_d[0] : kSmallCoefficient + c->_mp_d[0];
}

// The exponents 1 … degree in the order of the powers' places: that of
// their decimal texts, a prefix before its extensions (1, 10, 100, 11, 2 …),
// each step found from the one before.
template <class Visit>
void each_exponent_in_text_order(std::uint32_t degree, Visit visit) {
  std::uint64_t k = 1;
  for (std::uint32_t i = 0; i < degree; ++i) {
    visit(static_cast<std::uint32_t>(k));
    if (k * 10 <= degree) {
      k *= 10;
      continue;
    }
    if (k >= degree) k /= 10;
    ++k;
    while (k % 10 == 0) k /= 10;
  }
}

// Dense terms whose ranks span few values are placed by counting: the
// exponents are walked in the powers' order, each term put next in its
// rank's run. Else the pairs of rank and place are sorted as words.
constexpr std::size_t kCountedSlack = 64;

// Writes from `order` on the places of the terms other than the constant
// in canonical order, where every coefficient is small (as those of most
// products, derivatives and gcds are); false, with nothing written, where
// one is not.
bool small_coefficient_order(const DenseSumTerms& terms, std::uint32_t* order) {
  const std::uint32_t degree = terms.degree();
  std::vector<std::uint32_t> ranks(terms.size());
  std::uint64_t low = kSmallCoefficient * 2, high = 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (terms[i].exponent == 0) continue;
    const auto rank = small_rank(terms[i].coefficient);
    if (!rank) return false;
    ranks[i] = static_cast<std::uint32_t>(*rank);
    if (*rank != 0) {
      low = std::min(low, *rank);
      high = std::max(high, *rank);
    }
    ++count;
  }
  if (count == 0) return true;
  const std::size_t span = 2 * count + kCountedSlack;
  if (degree <= span && (high < low || high - low <= span)) {
    // Runs by rank: the lone powers' first, then one a rank from low up.
    const auto run = [&](std::uint32_t rank) { return rank == 0 ? 0 : rank - low + 1; };
    constexpr std::uint32_t kNone = ~std::uint32_t{0};
    std::vector<std::uint32_t> at(std::size_t{degree} + 1, kNone), next(high < low ? 2 : high - low + 3, 0);
    for (std::size_t i = 0; i < terms.size(); ++i) {
      if (terms[i].exponent == 0) continue;
      at[terms[i].exponent] = static_cast<std::uint32_t>(i);
      ++next[run(ranks[i]) + 1];
    }
    for (std::size_t r = 1; r < next.size(); ++r) next[r] += next[r - 1];
    each_exponent_in_text_order(degree, [&](std::uint32_t k) {
      if (const std::uint32_t i = at[k]; i != kNone) order[next[run(ranks[i])]++] = i;
    });
    return true;
  }
  std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed;
  keyed.reserve(count);
  for (std::size_t i = 0; i < terms.size(); ++i)
    if (terms[i].exponent != 0)
      keyed.push_back({(std::uint64_t{ranks[i]} << kPlaceBits) | power_place(terms[i].exponent), static_cast<std::uint32_t>(i)});
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t j = 0; j < count; ++j) order[j] = keyed[j].second;
  return true;
}

}  // namespace

void canonical_term_order(const DenseSumTerms& terms, std::uint32_t* order) {
  // The constant, the term of the lowest exponent, first; then the other
  // terms by the ranks of their coefficients where all are small, else as
  // PlacedBefore orders them. The buffer is filled in by index, without a
  // check of room for each term.
  std::uint32_t* next = order;
  if (terms.size() > 0 && terms[0].exponent == 0) *next++ = 0;
  if (small_coefficient_order(terms, next)) return;
  const auto placed = std::make_unique_for_overwrite<PlacedTerm[]>(terms.size());
  std::size_t count = 0;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const DenseSumTerm t = terms[i];
    if (t.exponent != 0) placed[count++] = {placement_key(t.coefficient), power_place(t.exponent), static_cast<std::uint32_t>(i)};
  }
  emit_in_order(std::span(placed.get(), count), PlacedBefore(terms), [&](const PlacedTerm& t) { *next++ = t.index; });
}

DenseSumTerm CanonicalTermScan::next() noexcept {
  const bool constant = terms_[0].exponent == 0;
  if (read_++ == 0 && constant) return terms_[0];
  // The key alone tells most terms apart from the last one read and from
  // the least so far; the place of the power is read only where keys tie.
  const auto place = [&](std::size_t i, __int128 key) {
    return PlacedTerm{key, power_place(terms_[i].exponent), static_cast<std::uint32_t>(i)};
  };
  const PlacedBefore before(terms_);
  const bool after_last = last_ != kNone;
  const PlacedTerm last = after_last ? place(last_, placement_key(terms_[last_].coefficient)) : PlacedTerm{};
  PlacedTerm least{};
  bool found = false;
  // From the top down: a sum whose leading coefficient is 1 finds its
  // least term first, past which a term of another coefficient is passed
  // over on that alone.
  for (std::size_t i = terms_.size(); i-- > (constant ? 1 : 0);) {
    const mpz_srcptr c = terms_[i].coefficient;
    if (found && least.key == kLoneKey && !dense_coefficient_is_one(c)) continue;
    const __int128 key = placement_key(c);
    if ((after_last && key < last.key) || (found && key > least.key)) continue;
    const PlacedTerm t = place(i, key);
    if ((!after_last || before(last, t)) && (!found || before(t, least))) {
      least = t;
      found = true;
    }
  }
  last_ = least.index;
  return terms_[least.index];
}

}  // namespace quorvane::core
