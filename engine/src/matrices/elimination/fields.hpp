#pragma once
// The kinds of arithmetic that row reduction and Berkowitz's algorithm run
// in: exact rationals, a quadratic extension of them, doubles, complex
// doubles with a zero tolerance, and multiplied-out expressions. Each field gives the same small set of operations, so one
// elimination serves rank, null spaces and eigenvectors alike.
#include <complex>
#include <memory>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "matrices/elimination/expanded_arithmetic.hpp"

namespace quorvane::inline matrices {

// Exact numbers a + b·√d in the quadratic extension by one rational d that
// is not a square (negative d included): the field of the eigenvalues that
// a quadratic factor of an exact characteristic polynomial brings in.
struct QuadraticField {
  struct Value {
    mpq_class a, b;
  };
  mpq_class d;
  Value zero() const { return {0, 0}; }
  Value one() const { return {1, 0}; }
  bool is_zero(const Value& v) const { return sgn(v.a) == 0 && sgn(v.b) == 0; }
  double magnitude(const Value& v) const { return is_zero(v) ? 0.0 : 1.0; }
  Value add(const Value& x, const Value& y) const { return {x.a + y.a, x.b + y.b}; }
  Value neg(const Value& x) const { return {-x.a, -x.b}; }
  Value mul(const Value& x, const Value& y) const { return {x.a * y.a + x.b * y.b * d, x.a * y.b + x.b * y.a}; }
  // x/y = x·(y.a − y.b·√d)/(y.a² − y.b²·d); the norm is non-zero for y ≠ 0.
  Value div(const Value& x, const Value& y) const {
    const mpq_class norm = y.a * y.a - y.b * y.b * d;
    const Value product = mul(x, {y.a, -y.b});
    return {product.a / norm, product.b / norm};
  }
  Value eliminate(const Value& p, const Value& b, const Value& x, const Value& y) const {
    return add(x, neg(mul(div(b, p), y)));
  }
  bool failed() const { return false; }
};

// The arithmetic of a number type with the usual operators; the entry x
// of a row reduced by the pivot row is x − (b/p)·y (pivot p, the row's own
// entry b under it, y the pivot row's entry above x).
template <class T>
struct OperatorArithmetic {
  using Value = T;
  Value zero() const { return Value(0); }
  Value one() const { return Value(1); }
  Value add(const Value& a, const Value& b) const { return a + b; }
  Value mul(const Value& a, const Value& b) const { return a * b; }
  Value div(const Value& a, const Value& b) const { return a / b; }
  Value neg(const Value& a) const { return -a; }
  Value eliminate(const Value& p, const Value& b, const Value& x, const Value& y) const { return x - b / p * y; }
  bool failed() const { return false; }
};

// Any non-zero pivot serves; the first one is taken.
struct ExactField : OperatorArithmetic<mpq_class> {
  bool is_zero(const Value& v) const { return sgn(v) == 0; }
  double magnitude(const Value& v) const { return is_zero(v) ? 0.0 : 1.0; }
};

// Doubles as a ring (no elimination).
struct FloatField : OperatorArithmetic<double> {};

// Entries at or below `tolerance` in magnitude count as zero; pivots are
// chosen by largest magnitude.
struct ComplexField : OperatorArithmetic<std::complex<double>> {
  double tolerance;
  explicit ComplexField(double t) : tolerance(t) {}
  bool is_zero(const Value& v) const { return std::abs(v) <= tolerance; }
  double magnitude(const Value& v) const { return std::abs(v); }
};

// Fraction-free: a row is reduced as p·x − b·y, so no denominators appear
// and the zero test of a multiplied-out entry is exact. Beyond the term
// bound the field reports failure.
class ExpressionField {
 public:
  using Value = Expression;
  Value zero() const { return Expression::integer(0); }
  Value one() const { return Expression::integer(1); }
  bool is_zero(const Value& v) const;
  double magnitude(const Value& v) const { return is_zero(v) ? 0.0 : 1.0; }
  Value eliminate(const Value& p, const Value& b, const Value& x, const Value& y) const {
    return arithmetic_->cross(p, x, b, y);
  }
  Value add(const Value& a, const Value& b) const { return arithmetic_->sum(a, b); }
  Value mul(const Value& a, const Value& b) const { return arithmetic_->product(a, b); }
  // The quotient through the simplifier (back substitution only).
  Value div(const Value& a, const Value& b) const;
  Value neg(const Value& a) const { return arithmetic_->negate(a); }
  bool failed() const { return arithmetic_->overflowed(); }

 private:
  std::shared_ptr<ExpandedArithmetic> arithmetic_ = std::make_shared<ExpandedArithmetic>();
};

}  // namespace quorvane::matrices
