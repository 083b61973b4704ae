#pragma once
#include <cstdint>
#include <optional>

namespace quorvane::inline formatter {

struct LaTeXContext {
  // Wraps the LaTeX of every sum in \left( and \right).
  bool parenthesize_sums = false;
};

// Float precisions above this are clamped to it.
inline constexpr std::uint32_t kMaxFloatPrecision = 65535;

struct SimpleContext {
  // Digits after the decimal point of floats; shortest form when absent.
  std::optional<std::uint32_t> float_precision;
  bool use_implicit_multiplication = false;  // not read by the formatter
  bool use_fractions = false;                // not read by the formatter
  // Unicode relation signs and "×" instead of the ASCII forms.
  bool use_unicode = false;
};

struct WolframContext {
  bool use_full_names = false;  // not read by the formatter
};

}  // namespace quorvane::formatter
