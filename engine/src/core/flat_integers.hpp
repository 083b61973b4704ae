#pragma once
// A list of integers held in one block of limbs, each read through a
// read-only GMP record: a long list (the digits of a product of
// polynomials, the coefficients of a derivative) costs a few allocations in
// all, where a list of mpz_class allocates for every integer.
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include <gmp.h>

namespace quorvane::inline core {

class FlatIntegers {
 public:
  FlatIntegers() = default;
  FlatIntegers(FlatIntegers&&) noexcept = default;
  FlatIntegers& operator=(FlatIntegers&&) noexcept = default;
  // The records point into the limbs: a copy would read the original's.
  FlatIntegers(const FlatIntegers&) = delete;
  FlatIntegers& operator=(const FlatIntegers&) = delete;

  // Room ahead for `count` integers of `limbs` limbs in all.
  void reserve(std::size_t count, std::size_t limbs);
  // Appends an integer whose magnitude is written into the `most` limbs
  // returned, valid until the next append; close() then gives its size.
  mp_limb_t* open(std::size_t most);
  // The integer opened last takes `size` limbs (its high zero limbs are
  // dropped), negated when `negative`.
  void close(std::size_t size, bool negative) noexcept;
  void append(mpz_srcptr value);
  // Drops the integers that are zero at the end.
  void trim() noexcept;

  std::size_t size() const noexcept { return places_.size(); }
  // The integers, once all are appended: valid while this list lives and
  // takes no more.
  std::span<const __mpz_struct> values();

 private:
  std::vector<mp_limb_t> limbs_;
  // Where each integer's limbs start, and its signed size.
  std::vector<std::pair<std::size_t, mp_size_t>> places_;
  std::vector<__mpz_struct> records_;
};

}  // namespace quorvane::core
