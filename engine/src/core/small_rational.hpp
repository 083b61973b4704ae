#pragma once
#include <cstdint>
#include <optional>

#include <gmpxx.h>

namespace quorvane::inline core {

// A rational with 64-bit numerator and denominator, always in lowest terms
// with a positive denominator; zero is 0/1. Arithmetic that would leave the
// 64-bit range gives none.
class SmallRational {
 public:
  SmallRational() noexcept = default;
  static SmallRational integer(std::int64_t n) noexcept { return SmallRational(n, 1); }
  // numerator/denominator reduced; none for a zero denominator or a value
  // whose reduced parts do not fit 64 bits.
  static std::optional<SmallRational> make(std::int64_t numerator, std::int64_t denominator) noexcept;

  std::int64_t numer() const noexcept { return num_; }
  std::int64_t denom() const noexcept { return den_; }
  bool is_zero() const noexcept { return num_ == 0; }
  bool is_one() const noexcept { return num_ == 1 && den_ == 1; }

  std::optional<SmallRational> plus(const SmallRational& other) const noexcept;
  std::optional<SmallRational> times(const SmallRational& other) const noexcept;
  std::optional<SmallRational> negated() const noexcept;

  bool operator==(const SmallRational& other) const noexcept = default;

 private:
  SmallRational(std::int64_t n, std::int64_t d) noexcept : num_(n), den_(d) {}
  static std::optional<SmallRational> reduce(__int128 numerator, __int128 denominator) noexcept;

  std::int64_t num_ = 0;
  std::int64_t den_ = 1;
};

// The value of an arbitrary-precision rational when its numerator and
// denominator both fit 64 bits.
std::optional<SmallRational> try_bigrational_to_ratio(const mpq_class& r);

}  // namespace quorvane::core
