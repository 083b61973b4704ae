#pragma once
// A span of time as whole seconds and nanoseconds below one second,
// compared as that pair. Arithmetic goes through float nanoseconds; the
// way back truncates and saturates, since an out-of-range float-to-integer
// cast is undefined.
#include <compare>
#include <cstdint>

namespace quorvane::inline performance {

using Nanoseconds128 = unsigned __int128;

struct Duration {
  std::uint64_t seconds = 0;
  std::uint32_t nanoseconds = 0;

  auto operator<=>(const Duration&) const = default;

  Nanoseconds128 total_nanoseconds() const noexcept {
    return static_cast<Nanoseconds128>(seconds) * 1000000000u + nanoseconds;
  }
  double float_nanoseconds() const noexcept { return static_cast<double>(total_nanoseconds()); }

  static Duration from_nanoseconds(Nanoseconds128 ns) noexcept {
    return {static_cast<std::uint64_t>(ns / 1000000000u), static_cast<std::uint32_t>(ns % 1000000000u)};
  }
  // Truncation toward zero; negative values and NaN give 0, values beyond
  // 2^64 - 1 nanoseconds give 2^64 - 1.
  static Duration from_float_nanoseconds(double ns) noexcept {
    const std::uint64_t whole = saturating_u64(ns);
    return {whole / 1000000000u, static_cast<std::uint32_t>(whole % 1000000000u)};
  }

  static std::uint64_t saturating_u64(double x) noexcept {
    if (!(x > 0.0)) return 0;
    if (x >= 18446744073709551616.0) return UINT64_MAX;
    return static_cast<std::uint64_t>(x);
  }
};

}  // namespace quorvane::performance
