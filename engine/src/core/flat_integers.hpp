#pragma once
// A list of integers held in one block of limbs, each read through a
// read-only GMP record: a long list (the digits of a product of
// polynomials, the coefficients of a derivative) costs a few allocations in
// all, where a list of mpz_class allocates for every integer.
#include <algorithm>
#include <cstdlib>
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
  void reserve(std::size_t count, std::size_t limbs) {
    places_.reserve(places_.size() + count);
    limbs_.reserve(limbs_.size() + limbs);
  }
  // Appends an integer whose magnitude is written into the `most` limbs
  // returned, valid until the next append; close() then gives its size.
  mp_limb_t* open(std::size_t most) {
    const std::size_t at = limbs_.size();
    limbs_.resize(at + most);
    places_.emplace_back(at, 0);
    return limbs_.data() + at;
  }
  // The integer opened last takes `size` limbs (its high zero limbs are
  // dropped), negated when `negative`.
  void close(std::size_t size, bool negative) noexcept {
    auto& [at, signed_size] = places_.back();
    signed_size = signed_size_at(at, size, negative);
    limbs_.resize(at + std::abs(signed_size));
  }
  // Appends `count` clear limbs, into which integers are written in place
  // and then taken by place(); valid until the next append.
  mp_limb_t* extend(std::size_t count) {
    const std::size_t at = limbs_.size();
    limbs_.resize(at + count);
    return limbs_.data() + at;
  }
  // Appends the integer whose magnitude is the `size` limbs from limb `at`
  // on (its high zero limbs are dropped), negated when `negative`. Places
  // rise with the integers, each past the last one's limbs.
  void place(std::size_t at, std::size_t size, bool negative) {
    places_.emplace_back(at, signed_size_at(at, size, negative));
  }
  void append(mpz_srcptr value) {
    const std::size_t size = mpz_size(value);
    mp_limb_t* to = open(size);
    std::copy_n(mpz_limbs_read(value), size, to);
    close(size, mpz_sgn(value) < 0);
  }
  // Drops the integers that are zero at the end.
  void trim() noexcept {
    while (!places_.empty() && places_.back().second == 0) {
      limbs_.resize(places_.back().first);
      places_.pop_back();
    }
  }

  std::size_t size() const noexcept { return places_.size(); }
  // The integers, once all are appended: valid while this list lives and
  // takes no more.
  std::span<const __mpz_struct> values() {
    if (records_.size() != places_.size()) {
      records_.resize(places_.size());
      // The sizes are kept without high zero limbs: the records are made
      // as they stand.
      for (std::size_t i = 0; i < places_.size(); ++i) {
        const __mpz_struct record[1] = MPZ_ROINIT_N(limbs_.data() + places_[i].first, static_cast<int>(places_[i].second));
        records_[i] = record[0];
      }
    }
    return records_;
  }

 private:
  std::vector<mp_limb_t> limbs_;
  // Where each integer's limbs start, and its signed size.
  std::vector<std::pair<std::size_t, mp_size_t>> places_;
  std::vector<__mpz_struct> records_;

  mp_size_t signed_size_at(std::size_t at, std::size_t size, bool negative) const noexcept {
    while (size > 0 && limbs_[at + size - 1] == 0) --size;
    return negative ? -static_cast<mp_size_t>(size) : static_cast<mp_size_t>(size);
  }
};

}  // namespace quorvane::core
