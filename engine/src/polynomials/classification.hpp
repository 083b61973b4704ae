#pragma once
// Whether an expression is a polynomial, in general or in one variable,
// and the class that combines that with its variables and degree. Every
// test reads the tree as written and never enters function arguments.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline polynomials {

using SymbolSet = std::unordered_set<Symbol, SymbolHash>;

namespace expression_classes {
struct IntegerConstant {};
struct RationalConstant {};
struct Univariate {
  Symbol variable;
  std::int64_t degree;
};
struct Multivariate {
  std::vector<Symbol> variables;
  std::int64_t degree;  // the sum of the per-variable degrees
};
// Kept for the order of the classes; classify never produces it.
struct Reserved {};
struct Transcendental {};
struct NonPolynomial {};
}  // namespace expression_classes

// The polynomial class of an expression, in the order of its seven values.
class ExpressionClass {
 public:
  using Variant = std::variant<expression_classes::IntegerConstant, expression_classes::RationalConstant,
                               expression_classes::Univariate, expression_classes::Multivariate,
                               expression_classes::Reserved, expression_classes::Transcendental,
                               expression_classes::NonPolynomial>;
  template <class V>
  ExpressionClass(V v) : v_(std::move(v)) {}

  std::size_t tag() const noexcept { return v_.index(); }
  const Variant& variant() const noexcept { return v_; }
  // Equal tags, and for the polynomial classes equal degrees and variables
  // (in list order).
  bool operator==(const ExpressionClass& other) const;

 private:
  Variant v_;
};

bool is_polynomial_impl(const Expression& e);
// x^(1/2) and x^y are polynomials in x here: only an exponent that involves
// x and is not a non-negative Integer is refused.
bool is_polynomial_in_impl(const Expression& e, const Symbol& x);
// The symbols met through sums, products and both parts of powers.
void collect_vars_impl(const Expression& e, SymbolSet& into);
// collect_vars_impl as a list in one fixed order (name, then type).
std::vector<Symbol> polynomial_variables(const Expression& e);
bool has_only_integer_coefficients(const Expression& e);
// A call of ln, sin, cos, tan, cot, sec, csc, exp, log, sinh, cosh, tanh,
// arcsin, arccos or arctan met through sums, products and powers.
bool contains_transcendental(const Expression& e);
ExpressionClass classify(const Expression& e);
// One variable and only machine-integer coefficients.
bool is_intpoly_compatible(const Expression& e);

}  // namespace quorvane::polynomials
