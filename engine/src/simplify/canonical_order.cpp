#include "simplify/canonical_order.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/compared_numbers.hpp"
#include "core/dense_sum.hpp"
#include "core/dense_sum_order.hpp"
#include "core/tree_walk.hpp"
#include "simplify/debug_text_order.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/read_ahead.hpp"

namespace quorvane::inline simplify {

namespace {

int kind_rank(ExprKind kind) noexcept {
  switch (kind) {
    case ExprKind::Number: return 0;
    case ExprKind::Symbol: return 1;
    case ExprKind::Function: return 3;
    case ExprKind::Mul: return 4;
    case ExprKind::Add: return 5;
    default: return 2;
  }
}

// Debug texts start with the variant's name, so different kinds of rank 2
// are ordered by their names: Calculus, Complex, Constant, Interval, Matrix,
// MethodCall, Piecewise, Pow, Relation, Set.
int rank_two_position(ExprKind kind) noexcept {
  switch (kind) {
    case ExprKind::Calculus: return 0;
    case ExprKind::Complex: return 1;
    case ExprKind::Constant: return 2;
    case ExprKind::Interval: return 3;
    case ExprKind::Matrix: return 4;
    case ExprKind::MethodCall: return 5;
    case ExprKind::Piecewise: return 6;
    case ExprKind::Pow: return 7;
    case ExprKind::Relation: return 8;
    default: return 9;  // Set
  }
}

Ordering from_int(int c) noexcept { return c < 0 ? Ordering::Less : c > 0 ? Ordering::Greater : Ordering::Equal; }

// Byte order, shorter first on a common prefix.
Ordering compare_bytes(std::string_view a, std::string_view b) noexcept { return from_int(a.compare(b)); }

double number_as_double(const Expression& e) noexcept {
  if (e.is_rational()) return rational_to_double(e.rational_value()).value_or(0.0);
  return e.number().to_float();
}

// Exact numbers compare by their exact values, so equal values of different
// kinds are equal and integers beyond the f64 precision keep their order;
// a Float compares by its f64 value.
Ordering compare_numbers(const Expression& a, const Expression& b) noexcept {
  if (a.is_integer() && b.is_integer()) return from_int((a.integer_value() > b.integer_value()) - (a.integer_value() < b.integer_value()));
  if (const std::optional<WordFraction> x = word_fraction(a), y = word_fraction(b); x && y) {
    // Positive denominators: the cross products compare as the values do.
    const __int128 left = static_cast<__int128>(x->num) * y->den, right = static_cast<__int128>(y->num) * x->den;
    return from_int((left > right) - (left < right));
  }
  if (a.number().is_exact() && b.number().is_exact()) {
    const std::optional<mpq_class> x = exact_value(a), y = exact_value(b);
    if (x && y) return from_int(cmp(*x, *y));
  }
  const double x = number_as_double(a), y = number_as_double(b);
  if (std::isnan(x) || std::isnan(y)) return Ordering::Equal;
  return x < y ? Ordering::Less : x > y ? Ordering::Greater : Ordering::Equal;
}

}  // namespace

const std::string& CanonicalOrder::text_of(const Expression& e) {
  if (!texts_) texts_.emplace();
  auto [it, inserted] = texts_->try_emplace(&e);
  if (inserted) e.fmt_debug(it->second);
  return it->second;
}

bool CanonicalOrder::has_noncommutative_argument(const Expression& call) {
  if (elements_commute_) return false;
  for (const Expression& arg : call.function_args())
    if (!arg.is_commutative()) return true;
  return false;
}

Ordering CanonicalOrder::compare(const Expression& a, const Expression& b) {
  const int ra = kind_rank(a.kind()), rb = kind_rank(b.kind());
  if (ra != rb) return ra < rb ? Ordering::Less : Ordering::Greater;
  switch (ra) {
    case 0: return compare_numbers(a, b);
    case 1: return compare_bytes(a.symbol_name(), b.symbol_name());
    case 4:
    case 5: {
      // The first elements decide; when they are level, the following ones
      // and then the lengths break the tie, so that x*y + x*z built in either
      // order comes out as one tree.
      if (a.same_node(b)) return Ordering::Equal;
      if (a.holds_dense_terms() || b.holds_dense_terms()) return compare_term_by_term(a, b);
      const auto la = a.operands(), lb = b.operands();
      const std::size_t common = std::min(la.size(), lb.size());
      for (std::size_t i = 0; i < common; ++i)
        if (const Ordering o = compare(la[i], lb[i]); o != Ordering::Equal) return o;
      return from_int((la.size() > lb.size()) - (la.size() < lb.size()));
    }
    case 3: {
      if (const Ordering by_name = compare_bytes(a.function_name(), b.function_name()); by_name != Ordering::Equal)
        return by_name;
      if (!elements_commute_ && (has_noncommutative_argument(a) || has_noncommutative_argument(b)))
        return Ordering::Equal;
      const auto xa = a.function_args(), xb = b.function_args();
      const std::size_t common = std::min(xa.size(), xb.size());
      for (std::size_t i = 0; i < common; ++i)
        if (const Ordering o = compare(xa[i], xb[i]); o != Ordering::Equal) return o;
      return from_int((xa.size() > xb.size()) - (xa.size() < xb.size()));
    }
    default: {
      if (a.kind() != b.kind()) return from_int(rank_two_position(a.kind()) - rank_two_position(b.kind()));
      if (a.same_node(b)) return Ordering::Equal;
      if (const std::optional<Ordering> by_text = debug_text_order(a, b)) return *by_text;
      return compare_bytes(text_of(a), text_of(b));
    }
  }
}

namespace {

// The i-th term of a sum, a sum held as coefficients building that term alone.
Expression term_at(const Expression& sum, std::size_t i) {
  if (sum.holds_dense_terms()) return dense_sum_term(sum.dense_terms().symbol(), sum.dense_terms_in_order()[i]);
  return sum.operands()[i];
}

}  // namespace

namespace {

// The terms of two sums held in one symbol read one at a time before the
// order of all their terms is worked out.
constexpr std::size_t kScannedTerms = 3;

// The rank of the tree of the term c·x^k: a number, x, the power x^k, or
// the product c·x^k.
int held_term_rank(const DenseSumTerm& t) noexcept {
  if (t.exponent == 0) return kind_rank(ExprKind::Number);
  if (!dense_coefficient_is_one(t.coefficient)) return kind_rank(ExprKind::Mul);
  return t.exponent == 1 ? kind_rank(ExprKind::Symbol) : kind_rank(ExprKind::Pow);
}

// The order of the trees of two terms of sums held in one symbol, read from
// their exponents and coefficients: the ranks, then the numbers (a product
// c·x^k stands its number first), then x before any power of x, and two
// powers of x by the texts of their exponents (their debug texts differ
// there first).
Ordering held_term_order(const DenseSumTerm& a, const DenseSumTerm& b) noexcept {
  if (a.exponent == b.exponent && mpz_cmp(a.coefficient, b.coefficient) == 0) return Ordering::Equal;
  const int ra = held_term_rank(a), rb = held_term_rank(b);
  if (ra != rb) return ra < rb ? Ordering::Less : Ordering::Greater;
  if (ra == kind_rank(ExprKind::Number) || ra == kind_rank(ExprKind::Mul)) {
    if (const int c = mpz_cmp(a.coefficient, b.coefficient); c != 0) return from_int(c);
  }
  // Equal coefficients beside different exponents.
  if (a.exponent == 1 || b.exponent == 1) return a.exponent == 1 ? Ordering::Less : Ordering::Greater;
  return integer_text_order(a.exponent, b.exponent);
}

}  // namespace

// The terms are compared one pair at a time, up to the first that differ:
// two sums held in one symbol by their coefficients; otherwise the terms
// are built and compared by an order of their own: the texts this one
// keeps are keyed by the address of the expression, which such passing
// terms would reuse.
Ordering CanonicalOrder::compare_term_by_term(const Expression& a, const Expression& b) {
  const std::size_t count_a = a.operand_count(), count_b = b.operand_count();
  const std::size_t common = std::min(count_a, count_b);
  const auto at_end = from_int((count_a > count_b) - (count_a < count_b));
  if (a.holds_dense_terms() && b.holds_dense_terms() && a.dense_terms().symbol() == b.dense_terms().symbol()) {
    // Most pairs differ within the first few terms, read one at a time;
    // past those, the order of all the terms is worked out.
    const DenseSumTerms by_exponent_a = a.dense_terms(), by_exponent_b = b.dense_terms();
    CanonicalTermScan scan_a(by_exponent_a), scan_b(by_exponent_b);
    const std::size_t scanned = std::min(common, kScannedTerms);
    for (std::size_t i = 0; i < scanned; ++i)
      if (const Ordering o = held_term_order(scan_a.next(), scan_b.next()); o != Ordering::Equal) return o;
    if (scanned == common) return at_end;
    const DenseSumTerms ta = a.dense_terms_in_order(), tb = b.dense_terms_in_order();
    for (std::size_t i = scanned; i < common; ++i)
      if (const Ordering o = held_term_order(ta[i], tb[i]); o != Ordering::Equal) return o;
    return at_end;
  }
  for (std::size_t i = 0; i < common; ++i) {
    const Expression ta = term_at(a, i), tb = term_at(b, i);
    if (const Ordering o = CanonicalOrder(elements_commute_).compare(ta, tb); o != Ordering::Equal) return o;
  }
  return at_end;
}

Ordering expression_order(const Expression& a, const Expression& b) { return CanonicalOrder().compare(a, b); }

std::uint64_t ordering_work(const Expression& e) {
  if (!e.is_add() && !e.is_mul()) return 1 + std::uint64_t{e.depth()};
  std::uint64_t units = 0;
  for (const Expression& operand : e.operands()) units += 1 + std::uint64_t{operand.depth()};
  return units;
}

namespace {

// Whether every number that a comparison of e reads passes the test: it
// follows a number's value, the elements of a sum or product and every
// argument of a call.
template <class Test>
bool compared_numbers_pass(const Expression& e, Test test) {
  return walk_distinct_nodes(e, [&](const Expression* x, std::vector<const Expression*>& stack) {
    switch (x->kind()) {
      case ExprKind::Number: return test(*x);
      case ExprKind::Add:
      case ExprKind::Mul:
        for (const Expression& operand : x->operands()) stack.push_back(&operand);
        return true;
      case ExprKind::Function:
        for (const Expression& arg : x->function_args()) stack.push_back(&arg);
        return true;
      default: return true;
    }
  });
}

}  // namespace

bool orders_consistently(const Expression& e) {
  // An exact number is never NaN as a double, so only a tree that reaches
  // a Float or a zero denominator (kept on its nodes) is walked.
  if (compared_numbers_exact(e)) return true;
  return compared_numbers_pass(e, [](const Expression& x) { return !std::isnan(number_as_double(x)); });
}

namespace {

// What decides most comparisons of a long list without reading its nodes
// again: the rank of the element's kind and, for an exact number of one
// word (an Integer, or a Rational whose numerator and denominator fit 64
// bits) or a product or sum whose first element is one, that number, or
// else the rank of that first element. Where the keys of two elements
// differ in those, they give the comparison's own answer, as it reads
// exactly these first and orders such numbers by value; otherwise the
// comparison itself runs.
struct LeadKey {
  // The number num/den (den > 0), when the lowest bit of head says so.
  std::int64_t num = 0;
  std::int64_t den = 1;
  // The rank in bits 16 and up, the leading element's rank plus one (0: none
  // read) in bits 8 to 15, and in bit 0 whether num/den holds a number.
  std::uint32_t head = 0;
};

// The ordering of the numbers of two keys that hold one.
inline Ordering compare_key_numbers(const LeadKey& a, const LeadKey& b) noexcept {
  if (a.den == 1 && b.den == 1) return a.num < b.num ? Ordering::Less : a.num > b.num ? Ordering::Greater : Ordering::Equal;
  const __int128 left = static_cast<__int128>(a.num) * b.den, right = static_cast<__int128>(b.num) * a.den;
  return left < right ? Ordering::Less : left > right ? Ordering::Greater : Ordering::Equal;
}

// The key of a number of one word under `head`, or the head alone.
LeadKey numeric_key(const Expression& number, std::uint32_t head) noexcept {
  if (number.is_integer()) return {number.integer_value(), 1, head | 1};
  if (const std::optional<WordFraction> f = word_fraction(number)) return {f->num, f->den, head | 1};
  return {0, 1, head};
}

LeadKey lead_key(const Expression& e) noexcept {
  const auto rank = static_cast<std::uint32_t>(kind_rank(e.kind()));
  if (e.is_number()) return numeric_key(e, rank << 16);
  if (!e.is_mul() && !e.is_add()) return {0, 1, rank << 16};
  const auto list = e.operands();
  if (list.empty()) return {0, 1, rank << 16};
  const Expression& lead = list[0];
  const std::uint32_t head = rank << 16 | static_cast<std::uint32_t>(kind_rank(lead.kind()) + 1) << 8;
  return lead.is_number() ? numeric_key(lead, head) : LeadKey{0, 1, head};
}

// The comparison's answer when the keys decide it.
inline std::optional<Ordering> compare_lead_keys(const LeadKey& a, const LeadKey& b) noexcept {
  if (a.head == b.head) {
    // Both numbers, or both lead by one: unequal values decide.
    if ((a.head & 1) != 0) {
      if (const Ordering o = compare_key_numbers(a, b); o != Ordering::Equal) return o;
    }
    return std::nullopt;
  }
  const std::uint32_t rank_a = a.head >> 16, rank_b = b.head >> 16;
  if (rank_a != rank_b) return rank_a < rank_b ? Ordering::Less : Ordering::Greater;
  // Same rank: the leading elements' ranks decide when both were read and
  // differ (numbers have none, and a number of one word beside another
  // number is left to the comparison).
  const std::uint32_t lead_a = a.head >> 8 & 0xff, lead_b = b.head >> 8 & 0xff;
  if (lead_a == 0 || lead_b == 0 || lead_a == lead_b) return std::nullopt;
  return lead_a < lead_b ? Ordering::Less : Ordering::Greater;
}

struct KeyedIndex {
  LeadKey key;
  std::size_t index;
};

// The runs that the merge sort below sorts by insertion under a strict
// weak order, where every stable sort gives the same result. Otherwise the
// merges run from single elements, so that the comparisons, and with them
// the result, are always the same.
constexpr std::size_t kInsertionRun = 12;

// Stable merge sort of [lo, hi) into `to`, where `from` holds the same
// elements in that range on entry; the halves are sorted into `from` (with
// `to` as their scratch) and merged into `to`, so no pass copies back.
// Under a strict weak order (`strict`), halves already in order are copied
// without a merge.
template <class Less>
void merge_sort(KeyedIndex* from, KeyedIndex* to, std::size_t lo, std::size_t hi, Less& less, bool strict) {
  if (hi - lo <= (strict ? kInsertionRun : 1)) {
    for (std::size_t i = lo + 1; i < hi; ++i) {
      const KeyedIndex moving = to[i];
      std::size_t j = i;
      for (; j > lo && less(moving, to[j - 1]); --j) to[j] = to[j - 1];
      to[j] = moving;
    }
    return;
  }
  const std::size_t mid = lo + (hi - lo) / 2;
  merge_sort(to, from, lo, mid, less, strict);
  merge_sort(to, from, mid, hi, less, strict);
  if (strict && !less(from[mid], from[mid - 1])) {
    std::copy(from + lo, from + hi, to + lo);
    return;
  }
  std::size_t i = lo, j = mid, k = lo;
  while (i < mid && j < hi) {
    // Selecting by address, not by branch: which side wins is random.
    const bool right = less(from[j], from[i]);
    to[k++] = *(right ? from + j : from + i);
    j += right;
    i += !right;
  }
  while (i < mid) to[k++] = from[i++];
  while (j < hi) to[k++] = from[j++];
}

// Sorts the block stably under a strict weak order. Elements that all hold
// a number of one word under one head compare by those numbers first, so
// they are sorted by (number, position), and only runs of equal numbers
// are left to the full comparison.
template <class Less>
void sort_strict_block(KeyedIndex* first, std::size_t count, Less& less) {
  const auto head = first[0].key.head;
  if ((head & 1) == 0 || !std::all_of(first, first + count, [&](const KeyedIndex& k) { return k.key.head == head; })) {
    std::vector<KeyedIndex> buffer(first, first + count);
    merge_sort(buffer.data(), first, 0, count, less, true);
    return;
  }
  std::sort(first, first + count, [](const KeyedIndex& x, const KeyedIndex& y) {
    const Ordering o = compare_key_numbers(x.key, y.key);
    return o != Ordering::Equal ? o == Ordering::Less : x.index < y.index;
  });
  std::vector<KeyedIndex> buffer;
  for (std::size_t lo = 0, hi = 1; lo < count; lo = hi++) {
    while (hi < count && compare_key_numbers(first[hi].key, first[lo].key) == Ordering::Equal) ++hi;
    if (hi - lo < 2) continue;
    buffer.assign(first + lo, first + hi);
    merge_sort(buffer.data(), first + lo, 0, hi - lo, less, true);
  }
}

// Sorts stably under a strict weak order: the ranks of the kinds decide
// between blocks, so the elements are first placed by rank, in order, and
// each block is sorted on its own.
template <class Less>
void sort_strict(std::vector<KeyedIndex>& keyed, Less& less) {
  constexpr std::size_t kRanks = 6;
  std::array<std::size_t, kRanks + 1> start{};
  for (const KeyedIndex& k : keyed) ++start[(k.key.head >> 16) + 1];
  for (std::size_t r = 0; r < kRanks; ++r) start[r + 1] += start[r];
  std::vector<KeyedIndex> placed(keyed.size());
  std::array<std::size_t, kRanks> next{};
  std::copy(start.begin(), start.begin() + kRanks, next.begin());
  for (const KeyedIndex& k : keyed) placed[next[k.key.head >> 16]++] = k;
  keyed = std::move(placed);
  for (std::size_t r = 0; r < kRanks; ++r)
    if (start[r + 1] - start[r] > 1) sort_strict_block(keyed.data() + start[r], start[r + 1] - start[r], less);
}

}  // namespace

// Moves the items into the order of the sorted indices: position i takes
// the item at idx[i], following each cycle of the permutation once.
template <class Indices>
void apply_order(std::vector<Expression>& items, Indices& idx) {
  const std::size_t n = items.size();
  for (std::size_t start = 0; start < n; ++start) {
    if (idx[start] == start) continue;
    Expression held = std::move(items[start]);
    std::size_t at = start;
    while (idx[at] != start) {
      const std::size_t from = idx[at];
      items[at] = std::move(items[from]);
      idx[at] = at;
      at = from;
    }
    items[at] = std::move(held);
    idx[at] = at;
  }
}

bool sort_canonical(std::vector<Expression>& items) {
  const std::size_t n = items.size();
  if (n < 2) return true;
  // The elements stay in place while the indices are sorted, so the text
  // cache can key on their addresses.
  CanonicalOrder order(/*elements_commute=*/true);
  // Two elements, the most common case, take one comparison and no index.
  if (n == 2) {
    if (order.compare(items[1], items[0]) == Ordering::Less) std::swap(items[0], items[1]);
    return true;
  }
  auto less = [&](std::size_t x, std::size_t y) { return order.compare(items[x], items[y]) == Ordering::Less; };
  if (n <= kInsertionSortLimit) {
    std::array<std::size_t, kInsertionSortLimit> idx;
    std::iota(idx.begin(), idx.begin() + n, std::size_t{0});
    for (std::size_t i = 1; i < n; ++i) {
      const std::size_t moving = idx[i];
      std::size_t j = i;
      while (j > 0 && less(moving, idx[j - 1])) {
        idx[j] = idx[j - 1];
        --j;
      }
      idx[j] = moving;
    }
    apply_order(items, idx);
    return true;
  }
  // One pass reads each element for both, while its node is at hand. Among
  // expressions whose comparisons read only exact numbers the canonical
  // order is a strict weak order (exact numbers by value, names and texts
  // byte for byte, lists lexicographically); each element's root tells
  // whether it is one, so terms that share their subtrees are not walked.
  bool strict = true;
  std::vector<KeyedIndex> keyed(n);
  for (std::size_t i = 0; i < n; ++i) {
    read_ahead(items, i);
    strict = strict && compared_numbers_exact(items[i]);
    keyed[i] = {lead_key(items[i]), i};
  }
  auto keyed_less = [&](const KeyedIndex& x, const KeyedIndex& y) {
    // The usual case first: two Integers under one head.
    if (x.key.head == y.key.head && (x.key.head & 1) != 0 && x.key.den == 1 && y.key.den == 1 && x.key.num != y.key.num)
      return x.key.num < y.key.num;
    const std::optional<Ordering> by_key = compare_lead_keys(x.key, y.key);
    return (by_key ? *by_key : order.compare(items[x.index], items[y.index])) == Ordering::Less;
  };
  if (strict) {
    sort_strict(keyed, keyed_less);
  } else {
    std::vector<KeyedIndex> buffer(keyed);
    merge_sort(buffer.data(), keyed.data(), 0, n, keyed_less, strict);
  }
  std::vector<std::size_t> idx(n);
  for (std::size_t i = 0; i < n; ++i) idx[i] = keyed[i].index;
  apply_order(items, idx);
  return strict;
}

namespace {

// A name's place in the sort below: its first eight bytes, big-endian and
// padded with zero bytes, beside the name. Where the prefixes differ they
// order the names as the bytes do: the first differing byte lies within
// both names, or one name ends there (and a shorter name comes first);
// equal prefixes leave it to the names.
struct NameKey {
  std::uint64_t prefix;
  const detail::SymbolName* name;
};

std::uint64_t name_prefix(std::string_view name) noexcept {
  std::uint64_t prefix = 0;
  const std::size_t length = std::min<std::size_t>(name.size(), 8);
  for (std::size_t i = 0; i < length; ++i) prefix |= std::uint64_t{static_cast<unsigned char>(name[i])} << (56 - 8 * i);
  return prefix;
}

Ordering name_order(const NameKey& a, const NameKey& b) noexcept {
  if (a.prefix != b.prefix) return a.prefix < b.prefix ? Ordering::Less : Ordering::Greater;
  if (a.name == b.name) return Ordering::Equal;
  return compare_bytes(a.name->text(), b.name->text());
}

}  // namespace

bool sort_distinct_symbols(std::vector<Expression>& symbols) {
  std::vector<NameKey> keys;
  keys.reserve(symbols.size());
  for (std::size_t at = 0; at < symbols.size(); ++at) {
    read_ahead(symbols, at);
    const Expression& s = symbols[at];
    if (!s.is_symbol() || s.symbol_type() != SymbolType::Scalar) return false;
    keys.push_back({name_prefix(s.symbol_name()), s.symbol().shared_name()});
  }
  // Names that differ are in a strict total order, so any sort gives the
  // one stable result; equal names end up side by side.
  std::sort(keys.begin(), keys.end(), [](const NameKey& a, const NameKey& b) { return name_order(a, b) == Ordering::Less; });
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (name_order(keys[i - 1], keys[i]) == Ordering::Equal) return false;
  // Symbols are leaves: writing them anew in order moves nothing.
  for (std::size_t i = 0; i < keys.size(); ++i) symbols[i] = Expression::symbol(Symbol(keys[i].name, SymbolType::Scalar));
  return true;
}

}  // namespace quorvane::simplify
