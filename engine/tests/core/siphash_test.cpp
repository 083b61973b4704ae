/*
 * Checks SipHash against known answers under a fixed key, then checks that the round counts matter
 * and that the short form agrees with the general function.
 */
#include "core/siphash.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using quorvane::siphash_2_4;

// The reference key 00 01 .. 0f and messages 00 01 .. (n-1), from the
// published SipHash-2-4 test vectors.
constexpr std::uint64_t kKey0 = 0x0706050403020100ull;
constexpr std::uint64_t kKey1 = 0x0f0e0d0c0b0a0908ull;

// Byte i holds i modulo 256.
std::vector<unsigned char> counting_message(std::size_t length) {
  std::vector<unsigned char> bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<unsigned char>(i);
  return bytes;
}

TEST(SipHash, MatchesPublishedSipHash24Vectors) {
  const std::array<std::pair<std::size_t, std::uint64_t>, 6> vectors{{
      {0, 0x726fdb47dd0e0e31ull},
      {1, 0x74f839c593dc67fdull},
      {2, 0x0d6c8009d9a94f5aull},
      {3, 0x85676696d7fb7e2dull},
      {4, 0xcf2794e0277187b7ull},
      {15, 0xa129ca6149be45e5ull},
  }};
  // Lengths 0 to 4 leave a partial word; 15 gives one full 8-byte word and a 7-byte tail.
  for (const auto& [length, expected] : vectors) {
    const auto message = counting_message(length);
    EXPECT_EQ(siphash_2_4(message, kKey0, kKey1), expected) << "length " << length;
  }
}

TEST(SipHash, RoundCountsChangeTheHash) {
  const auto message = counting_message(17);
  EXPECT_NE(quorvane::siphash_1_3(message), quorvane::siphash_2_4(message));
  // Compression rounds come before finalization rounds in the argument list.
  EXPECT_EQ(quorvane::siphash_1_3(message), quorvane::siphash(message, 1, 3, 0, 0));
}

}  // namespace
