#pragma once
#include <gmpxx.h>

#include "core/ref_counted.hpp"

namespace quorvane::detail {

// Shared immutable arbitrary-precision payloads of Number.
struct BigIntegerBox {
  RefCount refs;
  mpz_class value;
};

struct RationalBox {
  RefCount refs;
  mpq_class value;
};

}  // namespace quorvane::detail
