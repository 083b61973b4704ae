#pragma once
#include <cstdint>
#include <string_view>

namespace quorvane::inline core {

// The named constants an expression may hold.
enum class MathConstant : std::uint8_t {
  Pi,
  E,
  I,
  Infinity,
  NegativeInfinity,
  Undefined,
  GoldenRatio,
  EulerGamma,
  TribonacciConstant,
};

// The constant's name as its debug text shows it.
std::string_view constant_name(MathConstant c) noexcept;

}  // namespace quorvane::core
