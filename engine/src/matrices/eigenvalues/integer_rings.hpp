#pragma once
// The ring of machine words for Berkowitz's algorithm on small integer
// matrices: it notes the first overflow, so the caller can take the exact
// multi-modular path instead.
#include <cstdint>

namespace quorvane::inline matrices {

// 64-bit integers; after an overflow the values are meaningless and
// failed() is true.
class WordRing {
 public:
  using Value = std::int64_t;
  Value zero() const { return 0; }
  Value one() const { return 1; }
  Value add(Value a, Value b) const {
    Value r;
    if (__builtin_add_overflow(a, b, &r)) overflowed_ = true;
    return r;
  }
  Value mul(Value a, Value b) const {
    Value r;
    if (__builtin_mul_overflow(a, b, &r)) overflowed_ = true;
    return r;
  }
  Value neg(Value a) const { return mul(a, -1); }
  bool failed() const { return overflowed_; }

 private:
  mutable bool overflowed_ = false;
};

}  // namespace quorvane::matrices
