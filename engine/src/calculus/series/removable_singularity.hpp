#pragma once
// Taylor coefficients of a quotient N/D whose terms cannot be evaluated at
// the point (sin(x)/x at 0): the coefficients of N and D are divided as
// power series, which needs D to vanish to an order m that N matches.
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

// The largest order to which the denominator may vanish at the point.
inline constexpr std::uint32_t kMaxRemovableOrder = 16;
// The division of symbolic coefficients: the distinct nodes of the
// coefficients read, summed over all the coefficients built.
inline constexpr std::uint64_t kMaxSymbolicQuotientNodes = 250'000;

// True when a value at the point holds undefined(), an infinity, a zero to
// a negative power or a call at one of its poles: no value that holds. The
// value is best taken with its zero-times-pole products kept.
bool is_singular_value(const Expression& value);

// The same test over many values that share their parts: a value shown
// regular (no such node inside, and an evaluation that fails nowhere) makes
// every node inside it regular too, since the walk and the evaluation passed
// through them, and a later value met among them is answered at once. The
// nodes walked in values not shown regular (an evaluation failing on a
// domain) are counted; past kMaxSingularityNodes a value counts as
// singular, its regularity not shown.
inline constexpr std::uint64_t kMaxSingularityNodes = 4'000'000;

class RegularValues {
 public:
  bool singular(const Expression& value);

 private:
  std::unordered_set<const void*> regular_;
  std::uint64_t walked_ = 0;
};

// True when a call or power in e has no value at x = a, even where a zero
// factor would hide it (x·cot(x) at 0).
bool singular_at_point(const Expression& e, const Symbol& x, const Expression& a);

// c₀ … c_n of f about a, or nothing when f is no quotient, a coefficient
// of N or D is itself singular or undecided, or N/D has a pole at a.
std::optional<std::vector<Expression>> quotient_series_coefficients(const Expression& f, const Symbol& x,
                                                                    const Expression& a, std::uint32_t n);

}  // namespace quorvane::calculus
