/*
 * Pins down how solver results, errors and settings print, count and compare. The debug text
 * matters most, because EXPECT_RESULT compares results by nothing else. The equality checks show
 * which differences count, such as the order of roots.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support.hpp"

using namespace solver_test;

namespace {

TEST(SolverResult, DebugTextCountAndValidity) {
  // A raw sum with no operands makes the one row expected to be invalid, although it still counts
  // as one solution.
  const Expression sum_without_terms = Expression::raw_add({});
  const struct {
    SolverResult r;
    const char* debug;
    // No value means endlessly many solutions, as opposed to 0 for none.
    std::optional<std::uint64_t> count;
    bool valid;
  } cases[] = {
      {single(num(2)), "Single(Number(Integer(2)))", 1, true},
      {multiple({num(1), num(-1)}), "Multiple([Number(Integer(1)), Number(Integer(-1))])", 2, true},
      {multiple({}), "Multiple([])", 0, true},
      {none(), "NoSolution", 0, true},
      {all(), "InfiniteSolutions", std::nullopt, true},
      {SolverResult::parametric({num(0)}), "Parametric([Number(Integer(0))])", 1, true},
      {partial({sum_without_terms}), "Partial([Add([])])", 1, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.r.fmt_debug(), c.debug);
    EXPECT_EQ(c.r.solution_count(), c.count) << c.debug;
    EXPECT_EQ(c.r.is_valid_solution(), c.valid) << c.debug;
  }
  EXPECT_NE(none(), all());
  EXPECT_NE(multiple({num(1), num(2)}), multiple({num(2), num(1)}));
  // An integer 2 and a float 2.0 are different solutions, as no numeric conversion takes place in
  // the comparison.
  EXPECT_NE(single(num(2)), single(flt(2.0)));
}

TEST(SolverError, DebugTextQuotesTheMessage) {
  EXPECT_EQ(SolverError::invalid_equation("Cannot invert zero matrix").fmt_debug(),
            "InvalidEquation(\"Cannot invert zero matrix\")");
  EXPECT_EQ((SolverError{SolverErrorKind::ComplexityLimit, "a \"b\"\\"}).fmt_debug(),
            "ComplexityLimit(\"a \\\"b\\\"\\\\\")");
}

TEST(SolverConfig, DefaultsAreEqualAndNaNNeverIs) {
  EXPECT_EQ(SolverConfig{}, SolverConfig{});
  SolverConfig nan;
  // NaN compares unequal to itself, which makes a configuration holding it unequal to itself too.
  nan.tolerance = std::nan("");
  EXPECT_FALSE(nan == nan);
}

}  // namespace
