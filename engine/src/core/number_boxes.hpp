#pragma once
#include <gmpxx.h>

#include "core/payload_pool.hpp"
#include "core/ref_counted.hpp"

namespace quorvane::inline core::detail {

// Shared immutable arbitrary-precision payloads of Number.
struct BigIntegerBox : Pooled {
  RefCount refs;
  mpz_class value;
};

struct RationalBox : Pooled {
  RefCount refs;
  mpq_class value;
};

}  // namespace quorvane::core::detail
