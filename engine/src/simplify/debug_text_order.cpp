#include "simplify/debug_text_order.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string_view>

#include "core/math_constant.hpp"

namespace quorvane::inline simplify {

namespace {

// The nodes one comparison reads before it leaves the order to the texts.
constexpr int kNodeBudget = 512;

// The letter that the debug text of each of these kinds starts with; the
// letters differ, so between two of these kinds the first byte decides.
char leading_letter(ExprKind kind) noexcept {
  switch (kind) {
    case ExprKind::Number: return 'N';
    case ExprKind::Symbol: return 'S';
    case ExprKind::Constant: return 'C';
    case ExprKind::Add: return 'A';
    case ExprKind::Mul: return 'M';
    case ExprKind::Function: return 'F';
    case ExprKind::Pow: return 'P';
    default: return 0;
  }
}

// A name that the debug text quotes byte for byte: printable ASCII other
// than the quote and the backslash, which are escaped.
bool quoted_as_is(std::string_view name) noexcept {
  for (const char c : name)
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
  return true;
}

// The order of p followed by `end` against q followed by `end`, for p and q
// that differ and hold no `end`: the first difference lies within both.
Ordering compare_ended(std::string_view p, std::string_view q, char end) noexcept {
  const std::size_t common = std::min(p.size(), q.size());
  for (std::size_t i = 0; i < common; ++i)
    if (p[i] != q[i]) return static_cast<unsigned char>(p[i]) < static_cast<unsigned char>(q[i]) ? Ordering::Less : Ordering::Greater;
  const auto next_p = static_cast<unsigned char>(common < p.size() ? p[common] : end);
  const auto next_q = static_cast<unsigned char>(common < q.size() ? q[common] : end);
  return next_p < next_q ? Ordering::Less : Ordering::Greater;
}

// Reads two trees side by side as their texts would be written. Each
// answer other than Equal comes from a byte where the texts differ and
// neither has ended, so a list's first unequal element decides the list;
// Equal means the texts are the same.
class TextOrderReader {
 public:
  std::optional<Ordering> compare(const Expression& a, const Expression& b) noexcept {
    if (--budget_ < 0) return std::nullopt;
    if (a.kind() != b.kind()) {
      const char p = leading_letter(a.kind()), q = leading_letter(b.kind());
      if (p == 0 || q == 0) return std::nullopt;
      return p < q ? Ordering::Less : Ordering::Greater;
    }
    if (a.same_node(b)) return Ordering::Equal;
    switch (a.kind()) {
      case ExprKind::Number: return integers(a, b);
      case ExprKind::Symbol:
        if (a.symbol() == b.symbol()) return Ordering::Equal;
        return names(a.symbol_name(), b.symbol_name());
      case ExprKind::Constant:
        if (a.constant() == b.constant()) return Ordering::Equal;
        return compare_ended(constant_name(a.constant()), constant_name(b.constant()), ')');
      case ExprKind::Add:
      case ExprKind::Mul: return lists(a.operands(), b.operands());
      case ExprKind::Function:
        if (a.function_name() != b.function_name()) return names(a.function_name(), b.function_name());
        return lists(a.function_args(), b.function_args());
      case ExprKind::Pow: {
        const std::optional<Ordering> by_base = compare(a.base(), b.base());
        if (by_base != Ordering::Equal) return by_base;
        return compare(a.exponent(), b.exponent());
      }
      default: return std::nullopt;
    }
  }

 private:
  // "Integer(" and the digits, then the closing parenthesis.
  static std::optional<Ordering> integers(const Expression& a, const Expression& b) noexcept {
    if (!a.is_integer() || !b.is_integer()) return std::nullopt;
    if (a.integer_value() == b.integer_value()) return Ordering::Equal;
    std::array<char, 24> p{}, q{};
    const char* p_end = std::to_chars(p.data(), p.data() + p.size(), a.integer_value()).ptr;
    const char* q_end = std::to_chars(q.data(), q.data() + q.size(), b.integer_value()).ptr;
    return compare_ended({p.data(), static_cast<std::size_t>(p_end - p.data())},
                         {q.data(), static_cast<std::size_t>(q_end - q.data())}, ')');
  }

  // Two names, each followed by its closing quote; none when they are alike.
  static std::optional<Ordering> names(std::string_view p, std::string_view q) noexcept {
    if (p == q || !quoted_as_is(p) || !quoted_as_is(q)) return std::nullopt;
    return compare_ended(p, q, '"');
  }

  // "[", the elements parted by ", ", then "]": on equal elements the
  // shorter list's "]" meets the longer one's ", " and follows it.
  std::optional<Ordering> lists(std::span<const Expression> a, std::span<const Expression> b) noexcept {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
      if (const std::optional<Ordering> o = compare(a[i], b[i]); o != Ordering::Equal) return o;
    if (a.size() == b.size()) return Ordering::Equal;
    // An empty list's "]" meets the other's first element, whose text starts
    // with a capital letter, below "]", when its kind is one read here.
    if (common == 0 && leading_letter((a.empty() ? b : a)[0].kind()) == 0) return std::nullopt;
    return a.size() < b.size() ? Ordering::Greater : Ordering::Less;
  }

  int budget_ = kNodeBudget;
};

}  // namespace

std::optional<Ordering> debug_text_order(const Expression& a, const Expression& b) noexcept {
  return TextOrderReader().compare(a, b);
}

}  // namespace quorvane::simplify
