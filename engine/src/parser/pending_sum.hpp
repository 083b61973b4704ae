#pragma once
// A chain a ± b ± c ... of terms whose canonical sum comes out the same
// whether it is built at once or one term at a time from the left. The
// terms wait and the sum is built once, instead of rebuilding the whole sum
// at every operator.
//
// A term waits when it is an exact number (an Integer, or a Rational of
// 64-bit parts), a settled factor, or a canonical product of settled
// factors behind an optional exact coefficient; settled factors must
// commute, order consistently and compare by structure, and none may be a
// square of sine or cosine. Then both builds gather the same exact totals,
// group the same like terms and sort the same list stably. What depends on
// the steps keeps a term from waiting: a numeric total with a Rational that
// passes through zero (the step-by-step total forgets that it was a
// Rational), like terms with a Rational coefficient (a group that vanishes
// and returns does the same), and a product of several factors that one
// build would group and the other not.
//
// A chain of unlike terms waits whatever its length: each term is placed in
// constant time (its like terms found through a hash of its factors, and
// symbols not even that while no other monomial has come), and the
// canonical sum at the end sorts them once, so that a chain of a million
// symbols costs a million placements and one sort instead of a million
// ordered insertions. Past a few terms a like term ends the wait: the sum
// chain merges it at once, where waiting would keep every term to the end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"

namespace quorvane::inline parser {

class PendingSum {
 public:
  // Adds the term when it may wait; false, and nothing changes, otherwise.
  bool add(const Expression& term);

  std::size_t size() const noexcept { return terms_.size(); }
  // The canonical sum of the terms, which it takes: the pending sum is
  // used up.
  Expression take_value();
  // A bound on the depth of the sum.
  std::uint32_t depth() const noexcept { return depth_ + 2; }

 private:
  // The like terms met so far: the term that opened the group (an index
  // into terms_), whether its coefficient is a Rational, the sum of the
  // coefficients (0 for a Rational one) and, once the table is in use, 32
  // bits of the hash of the rest, which place it there.
  struct Group {
    std::int64_t coefficient;
    std::uint32_t term : 31;
    std::uint32_t rational : 1;
    std::uint32_t tag;
  };
  // A slot of the table: 1 + the index of a group (0: empty) and its tag,
  // so that a search reads no group but the alike one.
  struct Slot {
    std::uint32_t group_plus_one;
    std::uint32_t tag;
  };

  static std::span<const Expression> rest_of(const Expression& term);
  static std::uint32_t tag_of(std::span<const Expression> rest) noexcept;
  static bool waits_as_monomial(const Expression& term);
  bool groups_alike(bool term_is_monomial, bool product_rest) const;
  bool group_monomial(const Expression& term);
  bool repeats_recent_symbol(const Expression& symbol);
  // Groups the term at this index of terms_ (terms_.size() for the one
  // being added).
  bool join_group(const Expression& term, std::size_t index);
  Group* find_group(std::span<const Expression> rest, std::uint32_t tag);
  void index_group(std::size_t group);

  std::vector<Expression> terms_;
  std::uint32_t depth_ = 0;
  std::optional<mpq_class> total_;  // of the number terms, once there is one
  bool rational_total_ = false;
  bool grouping_ = false;  // a monomial other than a symbol has come
  std::vector<const detail::SymbolName*> recent_symbols_;  // while not grouping, once the sum is long
  std::vector<Group> groups_;
  std::size_t surviving_groups_ = 0;  // groups whose coefficients have not cancelled
  // The groups by their tags in an open-addressing table kept at most half
  // full; empty while the few groups are searched one by one.
  std::vector<Slot> slots_;
  std::size_t monomial_count_ = 0;
  bool has_product_rest_ = false;  // a rest of several factors
};

}  // namespace quorvane::parser
