#pragma once
#include <cstddef>
#include <cstdint>

namespace quorvane::inline core {

// The place of x^exponent (exponent ≥ 2) among the powers of one base in
// the canonical order of a product, as a plain number: their texts differ
// in the exponents' decimal digits, where the shorter of two texts with
// one prefix comes first, so a digit becomes digit + 1 in base 11 and an
// absent digit 0.
constexpr std::int64_t exponent_text_rank(std::uint32_t exponent) {
  // 11^(9 - i): the weight of the i-th digit from the left of ten.
  constexpr std::int64_t kWeight[10] = {2357947691, 214358881, 19487171, 1771561, 161051, 14641, 1331, 121, 11, 1};
  std::size_t written = 1;
  for (std::uint32_t rest = exponent / 10; rest != 0; rest /= 10) ++written;
  std::int64_t key = 0;
  for (std::uint32_t rest = exponent; written > 0; rest /= 10) key += (rest % 10 + 1) * kWeight[--written];
  return key;
}

}  // namespace quorvane::core
