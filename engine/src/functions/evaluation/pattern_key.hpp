#pragma once
// The shape of an expression as a cache key: its kind and, for the kinds
// that need one, a 64-bit detail (a value, a count or a name hash).
#include <cstdint>

namespace quorvane::inline functions {

enum class PatternKind : std::uint8_t {
  Integer,        // detail: the value
  Rational,
  Float,
  Complex,
  Symbol,         // detail: the name hash
  Constant,
  Negation,
  Sum,            // detail: the number of terms
  Product,        // detail: the number of factors
  Quotient,
  Square,
  SquareRoot,
  Exponential,
  Logarithm,
  Trigonometric,
  Power,          // detail: the integer exponent
  Function,       // detail: the name hash
};

// Whether keys of this kind carry their detail.
constexpr bool carries_detail(PatternKind kind) noexcept {
  switch (kind) {
    case PatternKind::Integer:
    case PatternKind::Symbol:
    case PatternKind::Sum:
    case PatternKind::Product:
    case PatternKind::Power:
    case PatternKind::Function: return true;
    default: return false;
  }
}

struct PatternKey {
  PatternKind kind = PatternKind::Integer;
  std::int64_t detail = 0;

  // Same kind and, where the kind carries one, the same detail; the detail
  // of any other kind is never compared.
  friend bool operator==(const PatternKey& a, const PatternKey& b) noexcept {
    if (a.kind != b.kind) return false;
    return !carries_detail(a.kind) || a.detail == b.detail;
  }
};

}  // namespace quorvane::functions
