#pragma once
// The decimal digits of a big immutable value, written out once when first
// asked for and kept with the value: the canonical order compares powers by
// their debug texts, and a value of a million bits takes milliseconds to
// write, so each sort writing it again makes a few thousand comparisons of
// such powers cost seconds. Small values are written each time (cheaper
// than keeping them).
#include <atomic>
#include <string>

#include <gmpxx.h>

namespace quorvane::inline core::detail {

class DecimalText {
 public:
  DecimalText() = default;
  DecimalText(const DecimalText&) = delete;
  DecimalText& operator=(const DecimalText&) = delete;
  ~DecimalText() { delete text_.load(std::memory_order_acquire); }

  // Appends the digits of v (the value this text belongs to) to out.
  void append(const mpz_class& v, std::string& out) const;

 private:
  // Values of fewer limbs than this are written each time.
  static constexpr std::size_t kKeptFromLimbs = 64;
  mutable std::atomic<const std::string*> text_{nullptr};
};

}  // namespace quorvane::core::detail
