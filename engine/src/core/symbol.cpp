#include "core/symbol.hpp"

#include <bit>
#include <cstring>
#include <new>
#include <stdexcept>
#include <mutex>
#include <string>
#include <vector>

#include "core/hashing.hpp"
#include "core/quoted_text.hpp"

namespace quorvane::inline core {

namespace {

// SYMBOL_CACHE: every interned name, never emptied. Created on first use and
// deliberately never destroyed, so threads that outlive static destruction
// can still intern. The names sit in an open-addressing table, kept at most
// half full, each beside a tag of 32 bits of its hash, which also places
// it, so that a search reads no name but the one it finds and the table
// grows without reading any. The records come from blocks that are never
// given back, one after another, without an allocation each.
struct SymbolCache {
  struct Slot {
    const detail::SymbolName* name = nullptr;
    std::uint32_t tag = 0;
  };

  std::mutex lock;
  std::vector<Slot> slots = std::vector<Slot>(1024);
  std::size_t count = 0;
  char* block = nullptr;
  std::size_t block_left = 0;

  // Fibonacci hashing: the top bits of the product, which every bit of the
  // hash reaches.
  static std::uint32_t tag_of(std::uint64_t hash) noexcept {
    return static_cast<std::uint32_t>((hash * 0x9E3779B97F4A7C15ull) >> 32);
  }
  std::size_t first_slot(std::uint32_t tag) const noexcept { return tag >> (32 - std::countr_zero(slots.size())); }

  // The slot that holds the name, or the empty one where it belongs.
  Slot& slot_of(std::string_view name, std::uint64_t hash) {
    const std::uint32_t tag = tag_of(hash);
    const std::size_t mask = slots.size() - 1;
    for (std::size_t at = first_slot(tag);; at = (at + 1) & mask) {
      Slot& slot = slots[at];
      if (slot.name == nullptr || (slot.tag == tag && slot.name->hash == hash && slot.name->text() == name)) return slot;
    }
  }

  void grow() {
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    const std::size_t mask = slots.size() - 1;
    for (const Slot& s : old) {
      if (s.name == nullptr) continue;
      std::size_t at = first_slot(s.tag);
      while (slots[at].name != nullptr) at = (at + 1) & mask;
      slots[at] = s;
    }
  }

  // Room for a record of this many bytes, aligned for it.
  void* allocate(std::size_t bytes) {
    bytes = (bytes + alignof(detail::SymbolName) - 1) & ~(alignof(detail::SymbolName) - 1);
    if (bytes > kBlockBytes / 8) return ::operator new(bytes);
    if (block_left < bytes) {
      block = static_cast<char*>(::operator new(kBlockBytes));
      block_left = kBlockBytes;
    }
    void* out = block;
    block += bytes;
    block_left -= bytes;
    return out;
  }

  static constexpr std::size_t kBlockBytes = 64 * 1024;
};

constexpr std::size_t kMaxNames = std::size_t{1} << 31;

SymbolCache& symbol_cache() {
  static SymbolCache* cache = new SymbolCache();
  return *cache;
}

// The three most common names are served without the lock.
const detail::SymbolName* common_name(char c) {
  static const detail::SymbolName* const x = Symbol::intern_symbol("x");
  static const detail::SymbolName* const y = Symbol::intern_symbol("y");
  static const detail::SymbolName* const z = Symbol::intern_symbol("z");
  return c == 'x' ? x : c == 'y' ? y : z;
}

}  // namespace

std::string_view symbol_type_name(SymbolType type) noexcept {
  switch (type) {
    case SymbolType::Scalar: return "Scalar";
    case SymbolType::Matrix: return "Matrix";
    case SymbolType::Operator: return "Operator";
    case SymbolType::Quaternion: return "Quaternion";
  }
  return "Scalar";
}

const detail::SymbolName* Symbol::intern_symbol(std::string_view name) {
  const std::uint64_t hash = hash_text(name);
  SymbolCache& cache = symbol_cache();
  std::lock_guard<std::mutex> guard(cache.lock);
  if (const detail::SymbolName* found = cache.slot_of(name, hash).name) return found;
  // The tags of 32 bits place up to 2^32 slots, half of them used.
  if (cache.count >= kMaxNames) throw std::length_error("more than 2^31 symbol names");
  if (2 * (cache.count + 1) > cache.slots.size()) cache.grow();
  bool printable = true;
  for (unsigned char c : name) printable = printable && c >= 0x20 && c <= 0x7e;
  void* place = cache.allocate(sizeof(detail::SymbolName) + name.size());
  auto* shared = new (place) detail::SymbolName{hash, name.size(), printable};
  if (!name.empty()) std::memcpy(shared + 1, name.data(), name.size());
  cache.slot_of(name, hash) = {shared, SymbolCache::tag_of(hash)};
  ++cache.count;
  return shared;
}

Symbol::Symbol(std::string_view name)
    : name_(name.size() == 1 && (name[0] == 'x' || name[0] == 'y' || name[0] == 'z') ? common_name(name[0])
                                                                                       : intern_symbol(name)),
      type_(SymbolType::Scalar) {}

Symbol Symbol::with_type(std::string_view name, SymbolType type) {
  if (type == SymbolType::Scalar) return Symbol(name);
  return Symbol(intern_symbol(name), type);
}

void Symbol::fmt_debug(std::string& out) const {
  out += "Symbol { name: ";
  append_quoted(out, name_->text());
  out += ", symbol_type: ";
  out += symbol_type_name(type_);
  out += " }";
}

std::string Symbol::fmt_debug() const {
  std::string out;
  fmt_debug(out);
  return out;
}

}  // namespace quorvane::core
