#include "simplify/debug_text_order.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "core/bounded_debug_text.hpp"
#include "core/math_constant.hpp"
#include "core/quoted_text.hpp"

namespace quorvane::inline simplify {

namespace {

// How the debug text of each kind starts. The heads of two kinds differ
// within both, so between different kinds the heads decide.
std::string_view text_head(ExprKind kind) noexcept {
  switch (kind) {
    case ExprKind::Number: return "Number(";
    case ExprKind::Symbol: return "Symbol(";
    case ExprKind::Add: return "Add(";
    case ExprKind::Mul: return "Mul(";
    case ExprKind::Pow: return "Pow(";
    case ExprKind::Function: return "Function { ";
    case ExprKind::Constant: return "Constant(";
    case ExprKind::Set: return "Set(";
    case ExprKind::Complex: return "Complex(";
    case ExprKind::Matrix: return "Matrix(";
    case ExprKind::Relation: return "Relation(";
    case ExprKind::Piecewise: return "Piecewise(";
    case ExprKind::Interval: return "Interval(";
    case ExprKind::Calculus: return "Calculus(";
    case ExprKind::MethodCall: return "MethodCall(";
  }
  return {};
}

Ordering byte_order(std::string_view p, std::string_view q) noexcept {
  const int c = p.compare(q);
  return c < 0 ? Ordering::Less : c > 0 ? Ordering::Greater : Ordering::Equal;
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

// The children that the texts of two compound nodes of one kind list in
// turn, and what decides once `common` of them are level.
struct Frame {
  const Expression* a;
  const Expression* b;
  std::size_t next;
  std::size_t common;
  Ordering at_end;
};

// The children of a sum, product, set or call, or base and exponent.
const Expression& child(const Expression& e, std::size_t i) noexcept {
  switch (e.kind()) {
    case ExprKind::Pow: return i == 0 ? e.base() : e.exponent();
    case ExprKind::Function: return e.function_args()[i];
    default: return e.operands()[i];
  }
}

// A stack of frames held in place while shallow, so that the common short
// comparisons allocate nothing.
class FrameStack {
 public:
  bool empty() const noexcept { return size_ == 0; }
  Frame& top() noexcept { return size_ <= kInPlace ? in_place_[size_ - 1] : spilled_[size_ - kInPlace - 1]; }
  void push(const Frame& frame) {
    if (size_ < kInPlace) in_place_[size_] = frame;
    else spilled_.push_back(frame);
    ++size_;
  }
  void pop() noexcept {
    if (size_ > kInPlace) spilled_.pop_back();
    --size_;
  }

 private:
  static constexpr std::size_t kInPlace = 24;
  // Left unset: a frame is written before it is read.
  std::array<Frame, kInPlace> in_place_;
  std::vector<Frame> spilled_;
  std::size_t size_ = 0;
};

// "Integer(" and the digits, then the closing parenthesis.
Ordering integers(std::int64_t x, std::int64_t y) noexcept {
  if (x == y) return Ordering::Equal;
  std::array<char, 24> p{}, q{};
  const char* p_end = std::to_chars(p.data(), p.data() + p.size(), x).ptr;
  const char* q_end = std::to_chars(q.data(), q.data() + q.size(), y).ptr;
  return compare_ended({p.data(), static_cast<std::size_t>(p_end - p.data())},
                       {q.data(), static_cast<std::size_t>(q_end - q.data())}, ')');
}

// What the texts of two nodes write before their children, read from the
// nodes alone: an order (Equal for texts known to be the same), or the
// children in turn, or the nodes' own texts, or their quoted names.
struct Opening {
  enum class Then { Decided, Children, OwnTexts, QuotedNames };
  Then then;
  Ordering order = Ordering::Equal;
  std::size_t size_a = 0, size_b = 0;
};

Opening decided(Ordering order) noexcept { return {Opening::Then::Decided, order}; }
Opening children(std::size_t size_a, std::size_t size_b) noexcept {
  return {Opening::Then::Children, Ordering::Equal, size_a, size_b};
}

Opening opening(const Expression& a, const Expression& b) noexcept {
  if (a.kind() != b.kind()) return decided(byte_order(text_head(a.kind()), text_head(b.kind())));
  if (a.same_node(b)) return decided(Ordering::Equal);
  switch (a.kind()) {
    case ExprKind::Number:
      if (a.is_integer() && b.is_integer()) return decided(integers(a.integer_value(), b.integer_value()));
      return {Opening::Then::OwnTexts};
    case ExprKind::Symbol:
      if (a.symbol() == b.symbol()) return decided(Ordering::Equal);
      if (a.symbol_name() != b.symbol_name() && quoted_as_is(a.symbol_name()) && quoted_as_is(b.symbol_name()))
        return decided(compare_ended(a.symbol_name(), b.symbol_name(), '"'));
      return {Opening::Then::OwnTexts};
    case ExprKind::Constant:
      if (a.constant() == b.constant()) return decided(Ordering::Equal);
      return decided(compare_ended(constant_name(a.constant()), constant_name(b.constant()), ')'));
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Set: return children(a.operands().size(), b.operands().size());
    case ExprKind::Function: {
      const std::string_view p = a.function_name(), q = b.function_name();
      if (p == q) return children(a.function_args().size(), b.function_args().size());
      if (quoted_as_is(p) && quoted_as_is(q)) return decided(compare_ended(p, q, '"'));
      return {Opening::Then::QuotedNames};
    }
    case ExprKind::Pow: return children(2, 2);
    default: return {Opening::Then::OwnTexts};
  }
}

// The order of two child lists once `common` children are level: equal
// lists are equal, and on a common prefix the shorter list's "]" meets the
// longer one's ", " (or, for an empty list, the capital that starts the
// other's first element) and follows it.
Ordering order_at_end(std::size_t size_a, std::size_t size_b) noexcept {
  return size_a == size_b ? Ordering::Equal : size_a < size_b ? Ordering::Greater : Ordering::Less;
}

// The nodes a comparison reads by recursion before it leaves the trees to
// the reader below: the factors and terms that canonical ordering meets
// most (powers of one base, calls of one name) are decided within a few
// nodes, and the bound keeps the recursion shallow.
constexpr std::uint32_t kRecursiveNodes = 24;

// The reader's answer for two small trees, read by recursion without its
// frames; none where a node needs its own text or the trees hold more than
// `nodes` nodes side by side.
std::optional<Ordering> small_tree_order(const Expression& a, const Expression& b, std::uint32_t& nodes) {
  if (nodes == 0) return std::nullopt;
  --nodes;
  const Opening o = opening(a, b);
  if (o.then == Opening::Then::Decided) return o.order;
  if (o.then != Opening::Then::Children) return std::nullopt;
  const std::size_t common = std::min(o.size_a, o.size_b);
  for (std::size_t i = 0; i < common; ++i) {
    const std::optional<Ordering> c = small_tree_order(child(a, i), child(b, i), nodes);
    if (c != Ordering::Equal) return c;
  }
  return order_at_end(o.size_a, o.size_b);
}

// Reads two trees side by side as their texts would be written. Each
// answer other than Equal comes from a byte where the texts differ and
// neither has ended, so a list's first unequal element decides the list;
// Equal means the texts are the same.
class TextOrderReader {
 public:
  std::optional<Ordering> compare(const Expression& a, const Expression& b) {
    if (const std::optional<Ordering> o = open(a, b); o != Ordering::Equal) return o;
    while (!frames_.empty()) {
      Frame& frame = frames_.top();
      if (frame.next == frame.common) {
        const Ordering at_end = frame.at_end;
        frames_.pop();
        if (at_end != Ordering::Equal) return at_end;
        continue;
      }
      const std::size_t i = frame.next++;
      // `open` may push, which leaves `frame` behind.
      if (const std::optional<Ordering> o = open(child(*frame.a, i), child(*frame.b, i)); o != Ordering::Equal) return o;
    }
    return Ordering::Equal;
  }

 private:
  // Compares what the texts of a and b write before their children; Equal
  // with a frame pushed when the children decide.
  std::optional<Ordering> open(const Expression& a, const Expression& b) {
    if (!spend(1)) return std::nullopt;
    const Opening o = opening(a, b);
    switch (o.then) {
      case Opening::Then::Decided: return o.order;
      case Opening::Then::Children: return list(a, b, o.size_a, o.size_b);
      case Opening::Then::QuotedNames: return names(a.function_name(), b.function_name());
      case Opening::Then::OwnTexts: break;
    }
    return own_texts(a, b);
  }

  std::optional<Ordering> list(const Expression& a, const Expression& b, std::size_t size_a, std::size_t size_b) {
    const Ordering at_end = order_at_end(size_a, size_b);
    const std::size_t common = std::min(size_a, size_b);
    if (common == 0) return at_end;
    frames_.push({&a, &b, 0, common, at_end});
    return Ordering::Equal;
  }

  // Two different names, each followed by its closing quote, one at least
  // not quoted as it is.
  std::optional<Ordering> names(std::string_view p, std::string_view q) {
    std::string quoted_p, quoted_q;
    append_quoted(quoted_p, p);
    append_quoted(quoted_q, q);
    if (!spend(quoted_p.size() + quoted_q.size())) return std::nullopt;
    return byte_order(quoted_p, quoted_q);
  }

  // The texts of the two subtrees alone: self-delimiting, they order as
  // the whole texts do.
  std::optional<Ordering> own_texts(const Expression& a, const Expression& b) {
    const std::optional<std::string> p = debug_text_within(a, remaining_);
    if (!p || !spend(p->size())) return std::nullopt;
    const std::optional<std::string> q = debug_text_within(b, remaining_);
    if (!q || !spend(q->size())) return std::nullopt;
    return byte_order(*p, *q);
  }

  bool spend(std::uint64_t units) noexcept {
    if (units > remaining_) return false;
    remaining_ -= units;
    return true;
  }

  std::uint64_t remaining_ = kTextOrderWork;
  FrameStack frames_;
};

}  // namespace

Ordering integer_text_order(std::int64_t x, std::int64_t y) noexcept { return integers(x, y); }

std::optional<Ordering> debug_text_order(const Expression& a, const Expression& b) {
  std::uint32_t nodes = kRecursiveNodes;
  if (const std::optional<Ordering> o = small_tree_order(a, b, nodes)) return o;
  return TextOrderReader().compare(a, b);
}

}  // namespace quorvane::simplify
