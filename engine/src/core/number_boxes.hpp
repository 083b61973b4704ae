#pragma once
#include <gmpxx.h>

#include "core/decimal_text.hpp"
#include "core/payload_pool.hpp"
#include "core/ref_counted.hpp"

namespace quorvane::inline core::detail {

// Shared immutable arbitrary-precision payloads of Number.
struct BigIntegerBox : Pooled {
  RefCount refs;
  mpz_class value;
  DecimalText text;
};

struct RationalBox : Pooled {
  RefCount refs;
  mpq_class value;
  DecimalText numerator_text, denominator_text;
};

}  // namespace quorvane::core::detail
