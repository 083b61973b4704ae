#include "core/symbol.hpp"

#include <mutex>
#include <string>
#include <unordered_map>

#include "core/hashing.hpp"
#include "core/quoted_text.hpp"

namespace quorvane::inline core {

namespace {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return static_cast<std::size_t>(hash_text(s)); }
};

// SYMBOL_CACHE: every interned name, never emptied. Created on first use and
// deliberately never destroyed, so threads that outlive static destruction
// can still intern.
struct SymbolCache {
  std::mutex lock;
  std::unordered_map<std::string, const detail::SymbolName*, TextHash, std::equal_to<>> names;
};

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
  SymbolCache& cache = symbol_cache();
  std::lock_guard<std::mutex> guard(cache.lock);
  auto it = cache.names.find(name);
  if (it != cache.names.end()) return it->second;
  bool printable = true;
  for (unsigned char c : name) printable = printable && c >= 0x20 && c <= 0x7e;
  auto* shared = new detail::SymbolName{std::string(name), hash_text(name), printable};
  cache.names.emplace(std::string(name), shared);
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
  append_quoted(out, name_->text);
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
