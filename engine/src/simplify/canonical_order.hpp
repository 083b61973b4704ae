#pragma once
// The canonical order of terms and factors: numbers, then symbols, then the
// other kinds, then function calls, then products, then sums; ties of the
// other kinds are broken by their debug texts.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/expression.hpp"
#include "simplify/ordering.hpp"

namespace quorvane::inline simplify {

// Compares two expressions in the canonical order. Within one sort it keeps
// the debug texts it needed, so each is built at most once.
class CanonicalOrder {
 public:
  // `elements_commute`: every expression compared is known to be
  // commutative, which spares the commutativity walks of function calls.
  explicit CanonicalOrder(bool elements_commute = false) : elements_commute_(elements_commute) {}

  Ordering compare(const Expression& a, const Expression& b);

 private:
  const std::string& text_of(const Expression& e);
  // Two sums of which one or both hold their terms as coefficients.
  Ordering compare_term_by_term(const Expression& a, const Expression& b);
  bool has_noncommutative_argument(const Expression& call);

  bool elements_commute_;
  // Keyed by the address of the expression; valid while the compared
  // expressions are alive and not moved. Made at the first text needed:
  // most sorts need none.
  std::optional<std::unordered_map<const Expression*, std::string>> texts_;
};

// True when no comparison of this expression meets a NaN, so that among
// such commutative expressions the order is a strict weak order and a
// stable sort has exactly one result.
bool orders_consistently(const Expression& e);

// One comparison, without a cache.
Ordering expression_order(const Expression& a, const Expression& b);

// What ordering e among the operands of a canonical sum or product reads of
// it, as callers that bound their work estimate it: 1 + its depth, since a
// comparison follows the first difference down the tree; a sum or product,
// spliced in operand by operand, counts its own operands.
std::uint64_t ordering_work(const Expression& e);

// The longest list that sort_canonical sorts by insertion.
inline constexpr std::size_t kInsertionSortLimit = 20;

// Sorts the list in place, stable and ascending in the canonical order: an
// insertion sort for short lists, a merge sort for longer ones. Memory-safe
// and terminating whatever the comparison answers. Every element must be
// commutative (the canonical constructors sort only such lists). Returns
// whether sorting the result again is known to leave it as it is: always
// for the insertion sort, which leaves no neighbour out of order, as the
// comparison is antisymmetric; for the merge sort only when the order is a
// strict weak order among the items (NaNs, and floats beside exact
// numbers, break that), so when they read no Float.
bool sort_canonical(std::vector<Expression>& items);

// Puts a list of scalar symbols into the canonical order (by name, byte
// for byte) when no two of them share a name, and says whether it did;
// otherwise, and for a list that holds anything else, the list stays as it
// is. Each name is read once, for a key of its first eight bytes that
// decides most comparisons, so a long list sorts without reading the names
// again.
bool sort_distinct_symbols(std::vector<Expression>& symbols);

}  // namespace quorvane::simplify
