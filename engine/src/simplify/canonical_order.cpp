#include "simplify/canonical_order.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tree_walk.hpp"
#include "simplify/exact_arithmetic.hpp"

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

// A name that the debug text quotes byte for byte: printable ASCII other
// than the quote and the backslash, which are escaped.
bool quoted_as_is(std::string_view name) noexcept {
  for (const char c : name)
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
  return true;
}

// Two powers whose bases are both symbols or both calls, of names that
// differ and are quoted as they are: their debug texts agree up to the
// opening quote of those names, so each name followed by its closing quote
// decides. None for other powers.
std::optional<Ordering> compare_power_base_names(const Expression& a, const Expression& b) noexcept {
  const Expression& x = a.base();
  const Expression& y = b.base();
  std::string_view p, q;
  if (x.is_symbol() && y.is_symbol()) {
    p = x.symbol_name();
    q = y.symbol_name();
  } else if (x.is_function() && y.is_function()) {
    p = x.function_name();
    q = y.function_name();
  } else {
    return std::nullopt;
  }
  if (p == q || !quoted_as_is(p) || !quoted_as_is(q)) return std::nullopt;
  const std::size_t common = std::min(p.size(), q.size());
  for (std::size_t i = 0; i < common; ++i)
    if (p[i] != q[i]) return p[i] < q[i] ? Ordering::Less : Ordering::Greater;
  // One name starts the other: its closing quote meets the other's next
  // character, which is no quote.
  return p.size() < q.size() ? ('"' < q[common] ? Ordering::Less : Ordering::Greater)
                             : (p[common] < '"' ? Ordering::Less : Ordering::Greater);
}

}  // namespace

const std::string& CanonicalOrder::text_of(const Expression& e) {
  auto [it, inserted] = texts_.try_emplace(&e);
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
      const auto la = a.operands(), lb = b.operands();
      const std::size_t common = std::min(la.size(), lb.size());
      for (std::size_t i = 0; i < common; ++i)
        if (const Ordering o = compare(la[i], lb[i]); o != Ordering::Equal) return o;
      return from_int((la.size() > lb.size()) - (la.size() < lb.size()));
    }
    case 3: {
      if (const Ordering by_name = compare_bytes(a.function_name(), b.function_name()); by_name != Ordering::Equal)
        return by_name;
      if (has_noncommutative_argument(a) || has_noncommutative_argument(b)) return Ordering::Equal;
      const auto xa = a.function_args(), xb = b.function_args();
      const std::size_t common = std::min(xa.size(), xb.size());
      for (std::size_t i = 0; i < common; ++i)
        if (const Ordering o = compare(xa[i], xb[i]); o != Ordering::Equal) return o;
      return from_int((xa.size() > xb.size()) - (xa.size() < xb.size()));
    }
    default: {
      if (a.kind() != b.kind()) return from_int(rank_two_position(a.kind()) - rank_two_position(b.kind()));
      if (a.same_node(b)) return Ordering::Equal;
      if (a.is_pow())
        if (const std::optional<Ordering> by_name = compare_power_base_names(a, b)) return *by_name;
      return compare_bytes(text_of(a), text_of(b));
    }
  }
}

Ordering expression_order(const Expression& a, const Expression& b) { return CanonicalOrder().compare(a, b); }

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
  return compared_numbers_pass(e, [](const Expression& x) { return !std::isnan(number_as_double(x)); });
}

namespace {

// True when the comparisons of this expression read neither a Float nor a
// rational with a zero denominator: among such expressions the canonical
// order is a strict weak order (exact numbers by value, names and texts
// byte for byte, lists lexicographically).
bool orders_strictly(const Expression& e) {
  const auto exact = [](const Expression& x) {
    return !x.is_float() && !(x.is_rational() && sgn(x.rational_value().get_den()) == 0);
  };
  // A number, name or power, or a product or sum of such, without a walk.
  const auto flat_part = [&](const Expression& x) { return x.is_number() ? exact(x) : !x.is_compound() || x.is_pow(); };
  if (flat_part(e)) return true;
  if ((e.is_mul() || e.is_add()) && std::all_of(e.operands().begin(), e.operands().end(), flat_part)) return true;
  return compared_numbers_pass(e, exact);
}

// Stable merge sort of the index range [lo, hi) through the buffer. Under a
// strict weak order (`strict`), halves already in order need no merge.
template <class Less>
void merge_sort(std::vector<std::size_t>& idx, std::vector<std::size_t>& buffer, std::size_t lo, std::size_t hi,
                Less& less, bool strict) {
  if (hi - lo <= 1) return;
  const std::size_t mid = lo + (hi - lo) / 2;
  merge_sort(idx, buffer, lo, mid, less, strict);
  merge_sort(idx, buffer, mid, hi, less, strict);
  if (strict && !less(idx[mid], idx[mid - 1])) return;
  std::size_t i = lo, j = mid, k = lo;
  while (i < mid && j < hi) buffer[k++] = less(idx[j], idx[i]) ? idx[j++] : idx[i++];
  while (i < mid) buffer[k++] = idx[i++];
  while (j < hi) buffer[k++] = idx[j++];
  for (std::size_t t = lo; t < hi; ++t) idx[t] = buffer[t];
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
  const bool strict = std::all_of(items.begin(), items.end(), orders_strictly);
  std::vector<std::size_t> idx(n), buffer(n);
  std::iota(idx.begin(), idx.end(), std::size_t{0});
  merge_sort(idx, buffer, 0, n, less, strict);
  apply_order(items, idx);
  return strict;
}

}  // namespace quorvane::simplify
