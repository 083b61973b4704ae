/*
 * Computes SipHash over a byte span with caller-chosen round counts. The keys seed four words of
 * state, each 8-byte block is absorbed in order, then a closing word with the tail and length, and
 * the finalisation rounds mix the state before it is folded to 64 bits.
 */
#include "core/siphash.hpp"

namespace quorvane::inline core {
namespace {

// b must lie from 1 to 63, since a shift by 64 is undefined.
constexpr std::uint64_t rotl(std::uint64_t x, int b) noexcept { return (x << b) | (x >> (64 - b)); }

struct SipState {
  std::uint64_t v0, v1, v2, v3;

  void round() noexcept {
    v0 += v1;
    v1 = rotl(v1, 13);
    v1 ^= v0;
    v0 = rotl(v0, 32);
    v2 += v3;
    v3 = rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotl(v1, 17);
    v1 ^= v2;
    v2 = rotl(v2, 32);
  }

  void absorb(std::uint64_t word, int rounds) noexcept {
    v3 ^= word;
    for (int i = 0; i < rounds; ++i) round();
    v0 ^= word;
  }
};

// Little-endian read of up to eight bytes.
std::uint64_t read_le(const unsigned char* bytes, std::size_t count) noexcept {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) word |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  return word;
}

}  // namespace

std::uint64_t siphash(std::span<const unsigned char> message, int compression_rounds, int finalization_rounds,
                      std::uint64_t key0, std::uint64_t key1) noexcept {
  SipState s{key0 ^ 0x736f6d6570736575ull, key1 ^ 0x646f72616e646f6dull, key0 ^ 0x6c7967656e657261ull,
             key1 ^ 0x7465646279746573ull};
  const std::size_t whole = message.size() / 8 * 8;
  for (std::size_t i = 0; i < whole; i += 8) s.absorb(read_le(message.data() + i, 8), compression_rounds);
  // Absorbed even when no bytes are left over. At most seven remain, so they never reach the top
  // byte, which holds the length modulo 256: 11 bytes leave three here, under a top byte of 11.
  const std::uint64_t last =
      (static_cast<std::uint64_t>(message.size() & 0xff) << 56) | read_le(message.data() + whole, message.size() - whole);
  s.absorb(last, compression_rounds);
  s.v2 ^= 0xff;
  for (int i = 0; i < finalization_rounds; ++i) s.round();
  return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace quorvane::core
