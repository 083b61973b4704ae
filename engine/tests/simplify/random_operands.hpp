#pragma once
// Random operands for the simplifier tests, over the shapes that steer the
// canonical constructors, and the comparison of two trees bit for bit.
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "builders.hpp"

namespace quorvane::testing {

// Random operands over the shapes that steer the canonical constructors:
// like terms and powers of one base, every kind of number, noncommuting
// symbols, matrices, nested sums and products, sin² and cos², undefined().
class OperandSource {
 public:
  explicit OperandSource(std::uint32_t seed) : rng_(seed) {}

  Expression next() {
    Expression e = pick(4) == 0 ? special(2) : simple();
    // Parsed operands are canonical; operands built by hand need not be.
    return pick(3) == 0 ? e : e.simplify();
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  Expression name() {
    static const char* names[] = {"a", "b", "x", "y", "z", "v1", "v2", "v10", "w"};
    return sym(names[pick(9)]);
  }

  Expression number() {
    switch (pick(16)) {
      case 0: return num(0);
      case 1: return num(pick(7) - 3);
      case 2: return num(std::numeric_limits<std::int64_t>::max());
      case 3: return num(std::numeric_limits<std::int64_t>::min());
      case 4: return flt(0.5 * (pick(7) - 3));
      case 5: return flt(1e-11);
      case 6: return flt(std::nan(""));
      case 7: return flt(-0.0);
      case 8: return flt(std::numeric_limits<double>::infinity());
      case 9: return rat(pick(5) - 2, pick(3) + 2);
      case 10: return big("1180591620717411303424");
      case 11: return big("-1180591620717411303424");
      case 12: return raw_big("5");
      case 13: return Expression::big_rational(mpq_class(mpz_class("36893488147419103232"), 3));
      case 14: return flt(1.0 + 1e-12);
      default: return num(pick(5) + 1);
    }
  }

  // A term a parsed chain would typically hold: a name, a multiple or
  // power of it, a product of two names.
  Expression simple() {
    switch (pick(6)) {
      case 0: return name();
      case 1: return raw_mul({num(pick(5) - 2), name()});
      case 2: return raw_pow(name(), num(pick(5) - 2));
      case 3: return raw_mul({name(), name()});
      case 4: return raw_mul({number(), name(), name()});
      default: return Expression::symbol("v" + std::to_string(pick(40)));
    }
  }

  Expression special(int depth) {
    if (depth == 0) return pick(2) ? number() : name();
    switch (pick(17)) {
      case 0: return number();
      case 1: return matrix_sym(pick(2) ? "A" : "B");
      case 15: return raw_mul({num(pick(3) - 1), matrix_sym(pick(2) ? "A" : "B")});
      case 2: return Expression::symbol(Symbol::operator_("H"));
      case 3: return raw_pow(call(pick(2) ? "sin" : "cos", {pick(2) ? sym("x") : sym("y")}), num(2));
      case 4: return raw_add({special(depth - 1), special(depth - 1)});
      case 5: return raw_mul({number(), raw_add({name(), special(depth - 1)})});
      case 6: return raw_mul({special(depth - 1), special(depth - 1), special(depth - 1)});
      case 7: return raw_pow(special(depth - 1), special(depth - 1));
      case 8: return call("f", {special(depth - 1)});
      case 9: return call("g", {special(depth - 1), name()});
      case 10: return call("undefined", {});
      case 11: return Expression::matrix({{num(1), num(pick(3))}, {name(), num(2)}});
      case 12: return raw_pow(call("sqrt", {name()}), num(2));
      case 13: return raw_pow(raw_mul({name(), name()}), num(pick(5) - 2));
      case 14: return call("exp", {call("ln", {name()})});
      default: return raw_pow(name(), pick(2) ? flt(0.5) : rat(1, 2));
    }
  }

  std::mt19937 rng_;
};

// The same tree: floats bit for bit, record kinds by their debug texts.
inline bool same_tree(const Expression& a, const Expression& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case ExprKind::Number:
      if (a.is_float() && b.is_float()) return std::bit_cast<std::uint64_t>(a.float_value()) == std::bit_cast<std::uint64_t>(b.float_value());
      return a == b;
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Set:
      return std::equal(a.operands().begin(), a.operands().end(), b.operands().begin(), b.operands().end(), same_tree);
    case ExprKind::Pow: return same_tree(a.base(), b.base()) && same_tree(a.exponent(), b.exponent());
    case ExprKind::Function:
      return a.function_name() == b.function_name() &&
             std::equal(a.function_args().begin(), a.function_args().end(), b.function_args().begin(),
                        b.function_args().end(), same_tree);
    default: return a.fmt_debug() == b.fmt_debug() && (a.is_compound() || a == b);
  }
}

}  // namespace quorvane::testing
