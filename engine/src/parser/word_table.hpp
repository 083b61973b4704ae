#pragma once
// A fixed table from words to values for the parser's name maps: built once
// from a list of entries, then only read. Open addressing over a
// power-of-two array with a byte hash, so that a look-up of a short word
// costs a few instructions and no allocation.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvane::inline parser {

template <class Value>
class WordTable {
 public:
  // Room for `capacity` distinct words.
  explicit WordTable(std::size_t capacity) : slots_(std::bit_ceil(2 * capacity + 1)), mask_(slots_.size() - 1) {}

  // Adds a word, or replaces the value of a word already present.
  void set(std::string_view word, Value value) {
    Slot& slot = slots_[slot_of(word)];
    slot.word = word;
    slot.value = value;
    slot.used = true;
  }

  const Value* find(std::string_view word) const noexcept {
    const Slot& slot = slots_[slot_of(word)];
    return slot.used ? &slot.value : nullptr;
  }

 private:
  struct Slot {
    std::string_view word;
    Value value{};
    bool used = false;
  };

  // FNV-1a over the bytes.
  static std::uint32_t hash(std::string_view word) noexcept {
    std::uint32_t h = 2166136261u;
    for (const char c : word) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
  }

  // The slot that holds the word, or the free slot where it would go.
  std::size_t slot_of(std::string_view word) const noexcept {
    std::size_t i = hash(word) & mask_;
    while (slots_[i].used && slots_[i].word != word) i = (i + 1) & mask_;
    return i;
  }

  std::vector<Slot> slots_;
  std::size_t mask_;
};

}  // namespace quorvane::parser
