/*
 * Packs many integers into one shared limb buffer, each known by its offset and signed size, and
 * presents them as read-only GMP integers. A number is written by open, filling the limbs, then
 * close.
 */
#include "core/flat_integers.hpp"

#include <algorithm>

namespace quorvane::inline core {

void FlatIntegers::reserve(std::size_t count, std::size_t limbs) {
  places_.reserve(places_.size() + count);
  limbs_.reserve(limbs_.size() + limbs);
}

mp_limb_t* FlatIntegers::open(std::size_t most) {
  const std::size_t at = limbs_.size();
  limbs_.resize(at + most);
  places_.emplace_back(at, 0);
  // The pointer lasts only until limbs_ grows again.
  return limbs_.data() + at;
}

void FlatIntegers::close(std::size_t size, bool negative) noexcept {
  auto& [at, signed_size] = places_.back();
  while (size > 0 && limbs_[at + size - 1] == 0) --size;
  // Gives back unused limbs: three opened at offset 5 with a zero top limb leave size 2 and an end
  // of 7.
  limbs_.resize(at + size);
  signed_size = negative ? -static_cast<mp_size_t>(size) : static_cast<mp_size_t>(size);
}

void FlatIntegers::append(mpz_srcptr value) {
  const std::size_t size = mpz_size(value);
  mp_limb_t* to = open(size);
  std::copy_n(mpz_limbs_read(value), size, to);
  close(size, mpz_sgn(value) < 0);
}

void FlatIntegers::trim() noexcept {
  // Zeros before the last nonzero number stay, keeping positions unchanged.
  while (!places_.empty() && places_.back().second == 0) {
    limbs_.resize(places_.back().first);
    places_.pop_back();
  }
}

std::span<const __mpz_struct> FlatIntegers::values() {
  if (records_.size() != places_.size()) {
    records_.resize(places_.size());
    for (std::size_t i = 0; i < places_.size(); ++i)
      mpz_roinit_n(&records_[i], limbs_.data() + places_[i].first, places_[i].second);
  }
  return records_;
}

}  // namespace quorvane::core
