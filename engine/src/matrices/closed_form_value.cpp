/*
 * Computes the complex double value of an expression tree by recursion: leaves give numbers and
 * constants, inner nodes combine the values of their children, and one child without a value
 * leaves the whole tree without one. Each finished node is checked for finiteness before its
 * parent uses it. The two functions at the end go the other way, recognising float values and
 * turning a complex double back into an expression.
 */
#include "matrices/closed_form_value.hpp"

#include <cmath>
#include <string_view>

#include "core/expression_data.hpp"
#include "core/math_constant.hpp"

namespace quorvane::inline matrices {

namespace {

using Complex = std::complex<double>;
using Value = std::optional<Complex>;

// Deeper trees are not walked (each level is one stack frame).
constexpr int kMaxClosedFormDepth = 200;

Value constant_value(MathConstant c) {
  switch (c) {
    case MathConstant::Pi: return Complex(M_PI, 0.0);
    case MathConstant::E: return Complex(M_E, 0.0);
    case MathConstant::I: return Complex(0.0, 1.0);
    case MathConstant::GoldenRatio: return Complex((1.0 + std::sqrt(5.0)) / 2.0, 0.0);
    default: return std::nullopt;
  }
}

Value call_value(std::string_view name, Complex z) {
  if (name == "exp") return std::exp(z);
  // The logarithm of zero has no finite value, so it is ruled out before std::log is called. A
  // negative real is fine: ln(-1) gives pi times i.
  if (name == "ln") return z == 0.0 ? Value{} : std::log(z);
  if (name == "sqrt") return std::sqrt(z);
  if (name == "sin") return std::sin(z);
  if (name == "cos") return std::cos(z);
  if (name == "tan") return std::tan(z);
  if (name == "sinh") return std::sinh(z);
  if (name == "cosh") return std::cosh(z);
  if (name == "tanh") return std::tanh(z);
  if (name == "abs") return Complex(std::abs(z), 0.0);
  return std::nullopt;
}

// A real power of a positive real base stays real (std::pow of complex
// numbers would leave a rounding residue in the imaginary part).
Complex power_value(Complex base, Complex exponent) {
  // An integer exponent also keeps a negative base real: (-2)^3 gives exactly -8. With (-8)^(1/3)
  // neither condition holds, so the complex power below gives the principal root, about 1 +
  // 1.732i, not -2.
  if (base.imag() == 0.0 && exponent.imag() == 0.0 && (base.real() > 0.0 || exponent.real() == std::nearbyint(exponent.real())))
    return Complex(std::pow(base.real(), exponent.real()), 0.0);
  return std::pow(base, exponent);
}

Value value_at(const Expression& e, int depth) {
  // The root has depth 0, so a node at depth 200 is still evaluated and one at 201 gives none.
  if (depth > kMaxClosedFormDepth) return std::nullopt;
  Value out;
  switch (e.kind()) {
    case ExprKind::Number: out = Complex(e.number().to_float(), 0.0); break;
    case ExprKind::Constant: out = constant_value(e.constant()); break;
    case ExprKind::Complex: {
      const Value re = value_at(e.complex_data().real, depth + 1), im = value_at(e.complex_data().imag, depth + 1);
      // Written as a sum and not as Complex(re, im) because each part is itself a complex value.
      if (re && im) out = *re + Complex(0.0, 1.0) * *im;
      break;
    }
    case ExprKind::Add:
    case ExprKind::Mul: {
      const bool sum = e.kind() == ExprKind::Add;
      // The neutral element of the operation, which is also the value of a node without operands.
      Complex acc = sum ? 0.0 : 1.0;
      for (const Expression& part : e.operands()) {
        const Value v = value_at(part, depth + 1);
        if (!v) return std::nullopt;
        acc = sum ? acc + *v : acc * *v;
      }
      out = acc;
      break;
    }
    case ExprKind::Pow: {
      const Value base = value_at(e.base(), depth + 1), exponent = value_at(e.exponent(), depth + 1);
      // Zero to a negative power would divide by zero, so it has no value. 0^0 passes this test
      // and gives 1, as std::pow defines it.
      if (base && exponent && !(*base == 0.0 && exponent->real() < 0.0)) out = power_value(*base, *exponent);
      break;
    }
    case ExprKind::Function: {
      if (e.function_args().size() != 1) return std::nullopt;
      const Value arg = value_at(e.function_args()[0], depth + 1);
      if (arg) out = call_value(e.function_name(), *arg);
      break;
    }
    default: return std::nullopt;
  }
  // Checking at every level stops an overflow from vanishing further up: in exp(1000)^(-1) the
  // inner call is infinite, so the result is none and not 0.
  if (!out || !std::isfinite(out->real()) || !std::isfinite(out->imag())) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::complex<double>> closed_form_value(const Expression& e) { return value_at(e, 0); }

bool is_float_value(const Expression& e) {
  return e.is_float() || (e.kind() == ExprKind::Complex && e.complex_data().real.is_float());
}

Expression complex_float_expression(std::complex<double> z) {
  // Only an exactly zero imaginary part is dropped; a small rounding residue still makes a Complex
  // node.
  if (z.imag() == 0.0) return Expression::floating(z.real());
  return Expression::complex(Expression::floating(z.real()), Expression::floating(z.imag()));
}

}  // namespace quorvane::matrices
