/*
 * Defines what equality means for two small value types, domains and pattern keys, through tables
 * of pairs with the expected answer. For domains the comparison is structural, so mathematically
 * equal sets can differ. For pattern keys one field is ignored for certain kinds. Code that uses
 * these types as keys or compares records relies on exactly these rules.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "functions/evaluation/pattern_key.hpp"
#include "functions/properties/domain.hpp"

namespace quorvane {
namespace {

using E = Expression;

// Unions compare member by member in order and descend into nested unions, so {unit, reals}
// differs from {reals, unit}. A bound that is NaN makes a domain unequal even to an identical
// copy, because NaN does not equal itself.
TEST(DomainEquality, KindThenBoundsThenMembersInOrder) {
  const Domain unit = Domain::interval(E::integer(0), E::integer(1));
  const Domain reals = Domain::real();
  const struct {
    Domain a, b;
    bool equal;
  } cases[] = {
      {Domain::real(), Domain::real(), true},
      {Domain::real(), Domain::complex(), false},
      {unit, Domain::interval(E::integer(0), E::integer(1)), true},
      {unit, Domain::interval(E::integer(2), E::integer(1)), false},
      {unit, Domain::interval(E::integer(0), E::integer(2)), false},
      // One number in two forms is two bounds.
      {unit, Domain::interval(E::integer(0), E::floating(1.0)), false},
      {Domain::interval(E::floating(NAN), E::integer(1)), Domain::interval(E::floating(NAN), E::integer(1)), false},
      {Domain::union_of({unit, reals}), Domain::union_of({unit, reals}), true},
      {Domain::union_of({unit, reals}), Domain::union_of({reals, unit}), false},
      {Domain::union_of({unit}), Domain::union_of({unit, reals}), false},
      {Domain::union_of({Domain::union_of({unit})}), Domain::union_of({Domain::union_of({unit})}), true},
      {Domain::union_of({Domain::union_of({unit})}), Domain::union_of({Domain::union_of({reals})}), false},
      {Domain::union_of({}), Domain::real(), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.start.fmt_debug();
    // The swapped comparison checks symmetry, which matters for unions of different length, where
    // a loop over one side alone could miss the surplus member.
    EXPECT_EQ(c.b == c.a, c.equal);
  }
}

TEST(PatternKeyEquality, DetailCountsOnlyForKindsThatCarryIt) {
  // Integer keys -1 and 1 differ because the detail counts for them, while Rational keys 1 and 2
  // are equal because it does not. A hash for this type has to ignore the detail in the same
  // cases.
  const struct {
    PatternKey a, b;
    bool equal;
  } cases[] = {
      {{PatternKind::Symbol, 7}, {PatternKind::Symbol, 7}, true},
      {{PatternKind::Symbol, 7}, {PatternKind::Symbol, 8}, false},
      {{PatternKind::Integer, -1}, {PatternKind::Integer, 1}, false},
      {{PatternKind::Function, 3}, {PatternKind::Function, 3}, true},
      // Kinds without a detail are equal whatever the field holds.
      {{PatternKind::Rational, 1}, {PatternKind::Rational, 2}, true},
      {{PatternKind::Trigonometric, 0}, {PatternKind::Trigonometric, 9}, true},
      {{PatternKind::Sum, 2}, {PatternKind::Product, 2}, false},
      {{PatternKind::Float, 0}, {PatternKind::Complex, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << static_cast<int>(c.a.kind);
  int carrying = 0;
  // Walks the enumerators by number from 0 to Function, adding 1 for each kind that carries a
  // detail. A kind placed after Function would not be visited, so the bound must move with the
  // enumeration.
  for (int k = 0; k <= static_cast<int>(PatternKind::Function); ++k) carrying += carries_detail(static_cast<PatternKind>(k));
  EXPECT_EQ(carrying, 6);
}

}  // namespace
}  // namespace quorvane
