#pragma once
// A count of the 64-bit words of the arbitrary-precision numbers made on a
// thread while a meter lives there. Every BigInteger and Rational is made
// whole, so a chain that changes a long number at each step (a sum
// 111…1 + 1 + 1 + …, a product divided by 2 again and again) costs the
// number's length per step; a caller that builds such chains from input
// reads the meter to bound that work.
#include <cstdint>

#include "core/scoped_thread_flag.hpp"

namespace quorvane::inline core {

class NumberWorkMeter {
 public:
  NumberWorkMeter() noexcept;

  std::uint64_t words() const noexcept { return words_; }

  // Counts the words of a number just made into the meter of the thread,
  // if there is one.
  static void charge(std::uint64_t words) noexcept;

 private:
  std::uint64_t words_ = 0;
  ScopedThreadValue<std::uint64_t*> scope_;
};

}  // namespace quorvane::core
