/*
 * Gives each constant its text by a switch over string literals, so the views returned stay valid
 * for the whole program.
 */
#include "core/math_constant.hpp"

namespace quorvane::inline core {

std::string_view constant_name(MathConstant c) noexcept {
  switch (c) {
    case MathConstant::Pi: return "Pi";
    case MathConstant::E: return "E";
    case MathConstant::I: return "I";
    case MathConstant::Infinity: return "Infinity";
    case MathConstant::NegativeInfinity: return "NegativeInfinity";
    case MathConstant::Undefined: return "Undefined";
    case MathConstant::GoldenRatio: return "GoldenRatio";
    case MathConstant::EulerGamma: return "EulerGamma";
    case MathConstant::TribonacciConstant: return "TribonacciConstant";
  }
  // Reached only by a value that is none of the enumerators, such as a cast integer.
  return "Undefined";
}

}  // namespace quorvane::core
