#pragma once
// The complex value of an expression with its symbols bound to numbers, for
// checking a result by its defining property at sample points. Sums,
// products, powers, numbers, complex numbers, the constants e, π and i, and
// the calls sqrt, exp, ln, log, sin and cos are understood; anything else
// gives none.
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <optional>
#include <string>

#include "core/expression.hpp"
#include "core/expression_data.hpp"

namespace test_support {

using Complex = std::complex<double>;
using Bindings = std::map<std::string, Complex, std::less<>>;

inline std::optional<Complex> complex_value(const quorvane::Expression& e, const Bindings& at) {
  using quorvane::ExprKind;
  if (e.is_integer()) return Complex(static_cast<double>(e.integer_value()));
  if (e.is_big_integer()) return Complex(e.big_integer_value().get_d());
  if (e.is_rational()) return Complex(e.rational_value().get_d());
  if (e.is_float()) return Complex(e.float_value());
  if (e.is_symbol()) {
    const auto it = at.find(e.symbol_name());
    if (it == at.end()) return std::nullopt;
    return it->second;
  }
  if (e.is_constant()) {
    switch (e.constant()) {
      case quorvane::MathConstant::Pi: return Complex(std::numbers::pi);
      case quorvane::MathConstant::E: return Complex(std::numbers::e);
      case quorvane::MathConstant::I: return Complex(0, 1);
      default: return std::nullopt;
    }
  }
  if (e.is(ExprKind::Complex)) {
    const auto re = complex_value(e.complex_data().real, at);
    const auto im = complex_value(e.complex_data().imag, at);
    if (!re || !im) return std::nullopt;
    return *re + Complex(0, 1) * *im;
  }
  if (e.is_add() || e.is_mul()) {
    Complex total = e.is_add() ? 0.0 : 1.0;
    for (const quorvane::Expression& part : e.operands()) {
      const auto v = complex_value(part, at);
      if (!v) return std::nullopt;
      total = e.is_add() ? total + *v : total * *v;
    }
    return total;
  }
  if (e.is_pow()) {
    const auto base = complex_value(e.base(), at);
    const auto exponent = complex_value(e.exponent(), at);
    if (!base || !exponent) return std::nullopt;
    // Integer powers exactly, so that negative bases stay real.
    if (e.exponent().is_integer() && std::abs(e.exponent().integer_value()) < 64) {
      Complex r = 1;
      const std::int64_t n = e.exponent().integer_value();
      for (std::int64_t k = 0; k < std::abs(n); ++k) r *= *base;
      return n < 0 ? 1.0 / r : r;
    }
    return std::pow(*base, *exponent);
  }
  if (e.is_function() && e.function_args().size() == 1) {
    const auto a = complex_value(e.function_args()[0], at);
    if (!a) return std::nullopt;
    const std::string& f = e.function_name();
    if (f == "sqrt") return std::sqrt(*a);
    if (f == "exp") return std::exp(*a);
    if (f == "ln" || f == "log") return std::log(*a);
    if (f == "sin") return std::sin(*a);
    if (f == "cos") return std::cos(*a);
  }
  return std::nullopt;
}

}  // namespace test_support
