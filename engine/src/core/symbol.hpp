#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvane::inline core {

// The kind of quantity a symbol stands for; every kind but Scalar makes an
// expression noncommutative.
enum class SymbolType : std::uint8_t { Scalar, Matrix, Operator, Quaternion };

std::string_view symbol_type_name(SymbolType type) noexcept;

namespace detail {
// An interned name: one immutable record per distinct text, its bytes right
// behind it, alive until the process ends.
struct SymbolName {
  std::uint64_t hash;
  std::size_t size;
  // Every byte is printable ASCII (0x20 to 0x7e), known once per name so
  // that walks over long names need not read them again.
  bool printable;

  std::string_view text() const noexcept { return {reinterpret_cast<const char*>(this + 1), size}; }
};
}  // namespace detail

// A variable: an interned name and its kind. Copying is free; equality
// compares the name texts and the kinds.
class Symbol {
 public:
  // A Scalar symbol (the same as Symbol::scalar).
  explicit Symbol(std::string_view name);
  static Symbol scalar(std::string_view name) { return Symbol(name); }
  static Symbol matrix(std::string_view name) { return Symbol(intern_symbol(name), SymbolType::Matrix); }
  static Symbol operator_(std::string_view name) { return Symbol(intern_symbol(name), SymbolType::Operator); }
  static Symbol quaternion(std::string_view name) { return Symbol(intern_symbol(name), SymbolType::Quaternion); }
  static Symbol with_type(std::string_view name, SymbolType type);

  // The process-wide shared name for a text; the table only grows.
  static const detail::SymbolName* intern_symbol(std::string_view name);

  std::string_view name() const noexcept { return name_->text(); }
  SymbolType symbol_type() const noexcept { return type_; }
  bool is_scalar() const noexcept { return type_ == SymbolType::Scalar; }
  const detail::SymbolName* shared_name() const noexcept { return name_; }

  bool operator==(const Symbol& other) const noexcept {
    return type_ == other.type_ && (name_ == other.name_ || name_->text() == other.name_->text());
  }
  std::uint64_t hash() const noexcept { return name_->hash * 31 + static_cast<std::uint64_t>(type_); }

  // Symbol { name: "x", symbol_type: Scalar }
  std::string fmt_debug() const;
  void fmt_debug(std::string& out) const;

  Symbol(const detail::SymbolName* name, SymbolType type) noexcept : name_(name), type_(type) {}

 private:
  const detail::SymbolName* name_;
  SymbolType type_;
};

// One fixed order of symbols: by name, then by type. Lists gathered in hash
// sets are sorted by it so that they do not depend on the hash seed.
inline bool symbol_order(const Symbol& a, const Symbol& b) noexcept {
  if (a.name() != b.name()) return a.name() < b.name();
  return a.symbol_type() < b.symbol_type();
}

struct SymbolHash {
  std::size_t operator()(const Symbol& s) const noexcept { return static_cast<std::size_t>(s.hash()); }
};

}  // namespace quorvane::core
