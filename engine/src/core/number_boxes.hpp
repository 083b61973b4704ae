#pragma once
#include <atomic>
#include <cstdint>

#include <gmpxx.h>

#include "core/decimal_text.hpp"
#include "core/payload_pool.hpp"
#include "core/ref_counted.hpp"

namespace quorvane::inline core::detail {

// The hash of an immutable payload, computed on first use and kept: a
// number of many limbs is hashed once, not each time a sum or product that
// holds it is built. Threads that race compute the same value.
class KeptHash {
 public:
  template <class Compute>
  std::uint64_t get(Compute compute) const noexcept {
    if (known_.load(std::memory_order_acquire)) return value_.load(std::memory_order_relaxed);
    const std::uint64_t h = compute();
    value_.store(h, std::memory_order_relaxed);
    known_.store(true, std::memory_order_release);
    return h;
  }

 private:
  mutable std::atomic<std::uint64_t> value_{0};
  mutable std::atomic<bool> known_{false};
};

// Shared immutable arbitrary-precision payloads of Number.
struct BigIntegerBox : Pooled {
  RefCount refs;
  KeptHash hash;
  mpz_class value;
  DecimalText text;
};

struct RationalBox : Pooled {
  RefCount refs;
  KeptHash hash;
  // Known at construction to be in lowest terms with a positive
  // denominator, so that readers need not reduce it again.
  bool lowest_terms = false;
  mpq_class value;
  DecimalText numerator_text, denominator_text;
};

}  // namespace quorvane::core::detail
