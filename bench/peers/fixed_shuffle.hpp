#pragma once
// The fixed-seed shuffle of bench/js/algebra_speed.js, so that the
// JavaScript rows, their C++ counterparts and the peers' programs sum the
// same terms in the same order.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class T>
std::vector<T> shuffled(std::vector<T> items, std::uint64_t seed) {
  std::uint64_t s = seed;
  const auto next = [&] {
    s = (s * 1103515245 + 12345) % 2147483648;
    return static_cast<double>(s) / 2147483648.0;
  };
  for (std::size_t i = items.size() - 1; i > 0; --i) {
    const auto j = static_cast<std::size_t>(next() * static_cast<double>(i + 1));
    std::swap(items[i], items[j]);
  }
  return items;
}
