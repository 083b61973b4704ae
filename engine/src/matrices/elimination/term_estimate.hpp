#pragma once
// Upper bounds on multiplied-out symbolic matrix work, taken from the term
// counts of the entries before any of it is done: a product of factors of
// a and b terms has at most a·b terms, a sum at most the terms of its
// parts. Running an algorithm over these counts instead of the entries
// bounds every intermediate result and the total term work of the real
// run, so that a call beyond the bounds is refused at once.
#include <cstddef>
#include <memory>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline matrices {

// The term work (terms multiplied plus terms added) of one symbolic matrix
// operation; a few seconds of multiplied-out arithmetic.
inline constexpr double kMaxSymbolicTermWork = 1.2e6;

// The term counts of multiplied-out entries (0 for a zero entry).
std::vector<std::vector<double>> term_counts(const std::vector<std::vector<Expression>>& expanded_rows);

// A ring of term counts that the ring algorithms (Berkowitz, row echelon)
// run over in place of their entries. It records the largest count met and
// the term work, and fails once either passes its bound
// (kMaxSymbolicResultTerms terms, kMaxSymbolicTermWork).
class TermCountRing {
 public:
  using Value = double;
  Value zero() const { return 0.0; }
  Value one() const { return 1.0; }
  bool is_zero(Value v) const { return v == 0.0; }
  double magnitude(Value v) const { return v == 0.0 ? 0.0 : 1.0; }
  Value add(Value a, Value b) const;
  Value mul(Value a, Value b) const;
  Value neg(Value a) const { return a; }
  // A quotient keeps the dividend's terms at best; its cost is unknown.
  Value div(Value a, Value b) const { return mul(a, b); }
  Value eliminate(Value p, Value b, Value x, Value y) const { return add(mul(p, x), mul(b, y)); }
  bool failed() const;

 private:
  struct Tally {
    double largest = 0.0;
    double work = 0.0;
  };
  Value noted(Value v) const;
  std::shared_ptr<Tally> tally_ = std::make_shared<Tally>();
};

// Whether the determinant by minors of the leading rows (every minor kept,
// as the symbolic determinant computes it) stays within both bounds for
// entries of these term counts.
bool minor_expansion_fits(const std::vector<std::vector<double>>& counts);

// Whether fraction-free row reduction (rank, null spaces) stays within both
// bounds for entries of these term counts.
bool row_echelon_fits(std::vector<std::vector<double>> counts);

}  // namespace quorvane::matrices
