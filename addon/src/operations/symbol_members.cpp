/*
 * Makes symbols of the four kinds, reads their name, type and commutativity, and gives the double
 * value of a mathematical constant.
 */
#include "operations/symbol_members.hpp"

#include <array>
#include <limits>

namespace quorvane_node::symbol_members {

Symbol scalar(const std::string& name) { return Symbol::scalar(name); }
Symbol matrix(const std::string& name) { return Symbol::matrix(name); }
Symbol operator_(const std::string& name) { return Symbol::operator_(name); }
Symbol quaternion(const std::string& name) { return Symbol::quaternion(name); }

std::string name(const Symbol& self) { return std::string(self.name()); }
SymbolType symbol_type(const Symbol& self) { return self.symbol_type(); }

quorvane::Commutativity commutativity(const Symbol& self) {
  // Derived from the symbol's kind on each call: scalars commute, while every other kind keeps its
  // order in a product.
  return self.is_scalar() ? quorvane::Commutativity::Commutative : quorvane::Commutativity::Noncommutative;
}

SymbolType new_symbol_type() { return SymbolType::Scalar; }

bool can_sort(const quorvane::Commutativity& self) { return self == quorvane::Commutativity::Commutative; }

double to_f64(const quorvane::MathConstant& self) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double inf = std::numeric_limits<double>::infinity();
  // The order must follow the enumerator values of MathConstant, which index the table directly.
  // Entries without a real value are NaN.
  static constexpr std::array<double, 9> kValues = {
      3.141592653589793, 2.718281828459045, nan, inf, -inf, nan, 1.618033988749895, 0.5772156649015329,
      1.839286755214161,
  };
  // The index is not range-checked, so a new constant needs its entry in the table.
  return kValues[static_cast<std::size_t>(self)];
}

}  // namespace quorvane_node::symbol_members
