#pragma once
// The shared immutable payload nodes of compound expressions. Internal to
// the core: other modules read payloads through Expression's accessors.
#include <atomic>
#include <cstdint>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "core/dense_sum.hpp"
#include "core/expression.hpp"
#include "core/expression_data.hpp"
#include "core/payload_pool.hpp"
#include "core/ref_counted.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline core::detail {

class DeadNodes;

struct Node : Pooled {
  RefCount refs;
  // Nesting depth, saturating at kMaxNodeDepth.
  std::uint32_t depth : 30 = 0;
  // Some part that commutativity looks at is noncommutative.
  std::uint32_t noncommutative : 1 = 0;
  // A sum, product or call that reaches an inexact number through sums,
  // products and call arguments (core/compared_numbers.hpp).
  std::uint32_t inexact_compared_number : 1 = 0;
  // The nodes of the tree counted as often as they occur (leaves included),
  // saturating at kMaxUnsharedSize: shared subtrees make it exponential in
  // the nodes actually stored.
  std::uint32_t unshared_size = 1;
  // Whether the tree's debug text follows its structure, once someone has
  // worked it out (see Expression::cached_text_structure): a property of
  // the immutable tree, so any thread may fill it in.
  mutable std::atomic<std::uint8_t> text_structure{0};
  // A call whose arguments are all exact numbers (sin(2), exp(1/3)).
  std::uint8_t exact_number_call : 1 = 0;
  // Such a call may stand among the nodes that the readers of values made
  // from exact input walk (core/exact_number_calls.hpp).
  std::uint8_t reaches_exact_number_call : 1 = 0;
  // A sum held as its coefficients (DenseSumNode).
  std::uint8_t dense_terms : 1 = 0;

 private:
  // 1 while the hash is still to be worked out; cleared, with release, once
  // hash_ holds it. Beside the flags above, in the room before the hash.
  mutable std::atomic<std::uint8_t> hash_pending_{0};
  mutable std::atomic<std::uint64_t> hash_{0};

 public:
  static constexpr std::uint32_t kMaxNodeDepth = (std::uint32_t{1} << 30) - 1;
  static constexpr std::uint32_t kMaxUnsharedSize = ~std::uint32_t{0};

  virtual ~Node() = default;
  // The structural hash. Sealing writes it, except that of a sum held as
  // coefficients and of a sum, product or set holding one whose hash is
  // still to come: those are worked out on the first read, from the
  // coefficients or from the items' hashes (a held sum's alone, so that
  // working one out never goes deeper), by any thread, each finding the
  // same value.
  std::uint64_t hash() const noexcept {
    if (hash_pending_.load(std::memory_order_acquire) == 0) return hash_.load(std::memory_order_relaxed);
    return worked_out_hash();
  }
  // Whether the hash is at hand, without working it out.
  bool hash_known() const noexcept { return hash_pending_.load(std::memory_order_acquire) == 0; }
  // At sealing: the hash, or that it is worked out on the first read.
  void seal_hash(std::uint64_t h) noexcept { hash_.store(h, std::memory_order_relaxed); }
  void leave_hash_pending() noexcept { hash_pending_.store(1, std::memory_order_relaxed); }
  // Calls visit(ctx, child) on every child expression, in declaration order.
  using Visitor = void (*)(void* ctx, Expression& child);
  virtual void visit(Visitor visit, void* ctx) const = 0;
  // Appends pointers to the child expressions, in declaration order.
  void children(std::vector<const Expression*>& out) const;
  // Compares everything but the child expressions (names, flags, kinds,
  // list shapes); equal shapes have child lists of equal length.
  virtual bool same_shape(const Node& other) const = 0;
  virtual std::uint64_t shape_hash() const = 0;
  virtual void fmt_debug(std::string& out) const = 0;

  // Sets depth, hash and the commutativity flag from the children; called
  // once, right after construction. The node kinds whose children lie in
  // plain members hide it with a version that reads them directly.
  void seal(ExprKind kind);
  bool noncommutative_part(ExprKind kind, bool any_child) const;

  static void release(Node* node) noexcept;
  // Leaves the child as Integer 0 and hands over its node, if any.
  static Node* take_child(Expression& child) noexcept { return child.take_node(); }
  // Detaches every child, handing over the child nodes whose count drops
  // to zero; the node kinds with plain child members do it without visit.
  virtual void release_children(DeadNodes& dead) noexcept;
  // Called once the count is zero: releases the children, handing over
  // those whose count drops to zero, and frees the node. The node kinds
  // whose block the pool holds at a size they know do it in one pass,
  // without the destructors.
  virtual void dismantle(DeadNodes& dead) noexcept;

 protected:
  // Drops the child's reference, leaving the child as it stands: for a node
  // that frees its block next without running the child's destructor.
  static void release_in_place(Expression& child, DeadNodes& dead) noexcept;

 public:
  static Expression wrap(Node* node, ExprKind kind) noexcept { return Expression(node, kind); }

 protected:
  void seal_children(ExprKind kind, std::uint64_t shape, std::span<const Expression> children);

 private:
  std::uint64_t worked_out_hash() const noexcept;
  // The dead nodes are linked through the hash word, which nobody reads
  // once the count is zero.
  friend class DeadNodes;
};

// The terms of a sum, factors of a product or elements of a set, held in
// the same block as the node: one allocation a node, from the pool while
// the list is short.
struct ListNode final : Node {
  ExprKind kind;
  std::size_t count;

  // A sealed-ready node holding the items, moved in (each left as Integer 0).
  static ListNode* make(std::span<Expression> items, ExprKind kind);
  // A node of n items, each Integer 0, for a builder that writes its items
  // in place before it seals the node.
  static ListNode* make_blank(std::size_t n, ExprKind kind);
  Expression* blank_items() noexcept { return begin(); }
  ~ListNode() override;
  // The block's size follows from the count, which the sized delete of the
  // static type cannot know: the node frees its own block.
  static void operator delete(ListNode* node, std::destroying_delete_t) noexcept;

  std::span<const Expression> items() const noexcept { return {begin(), count}; }
  // As Node::seal, leaving the hash to the first read where an item is a
  // held sum whose hash is still to come (an item pending through its own
  // items has its hash worked out here).
  void seal(ExprKind k);
  // The hash from the items' hashes.
  std::uint64_t hash_of_items() const noexcept;
  void visit(Visitor visit, void* ctx) const override;
  void dismantle(DeadNodes& dead) noexcept override;
  bool same_shape(const Node& other) const override;
  std::uint64_t shape_hash() const override;
  void fmt_debug(std::string& out) const override;

 private:
  ListNode(ExprKind k, std::size_t n) noexcept : kind(k), count(n) {}
  static std::size_t block_size(std::size_t n) noexcept { return sizeof(ListNode) + n * sizeof(Expression); }
  Expression* begin() const noexcept {
    return reinterpret_cast<Expression*>(reinterpret_cast<char*>(const_cast<ListNode*>(this)) + sizeof(ListNode));
  }
};

// The number of items of a sum, product or set, whichever node holds it.
std::size_t list_count(const Node& list) noexcept;

// A sum of terms c·x^k held as its coefficients (core/dense_sum.hpp), in
// one block: the node, the read-only GMP records of the coefficients, their
// limbs and the exponents, by rising exponent. The canonical order of the
// terms and the list of their trees are worked out on the first read and
// kept; any thread may work them out, and the first to publish wins.
struct DenseSumNode final : Node {
  Symbol symbol;
  std::uint32_t count;
  std::uint32_t degree;
  std::size_t limb_count;
  // The bits of the widest coefficient's magnitude, which the products
  // that read the coefficients size their work by.
  std::size_t widest_bits = 0;

  // A sealed node of the terms, given by rising exponent.
  static DenseSumNode* make(const Symbol& x, std::span<const DenseSumTerm> terms);
  // The same, given the terms' largest exponent and limbs.
  static DenseSumNode* make(const Symbol& x, std::span<const DenseSumTerm> terms, DenseSumExtent extent);
  ~DenseSumNode() override;
  static void operator delete(DenseSumNode* node, std::destroying_delete_t) noexcept;

  // The terms by rising exponent.
  DenseSumTerms terms() const noexcept;
  // The terms in the canonical order of their trees, worked out on the
  // first call.
  DenseSumTerms terms_in_order() const;
  // The list of the terms' trees, built on the first call.
  const ListNode& materialised() const;
  // The block's bytes, and those of the order of the terms and of the list
  // of their trees once built.
  std::size_t bytes(std::size_t bytes_per_node) const noexcept;
  // Sets depth, sizes and flags as the list of the terms' trees gets them,
  // from the symbol, the first terms and the count of the terms c·x^k
  // (k ≥ 1) whose coefficient is 1; the hash is left to the first read.
  void seal(std::uint32_t lone_powers);
  // The hash the list of the terms' trees gets, from the coefficients and
  // the symbol alone.
  std::uint64_t hash_of_terms() const noexcept;
  void visit(Visitor visit, void* ctx) const override;
  void release_children(DeadNodes& dead) noexcept override;
  bool same_shape(const Node& other) const override;
  std::uint64_t shape_hash() const override { return count; }
  void fmt_debug(std::string& out) const override;

 private:
  DenseSumNode(const Symbol& x, std::uint32_t n, std::size_t limbs, std::uint32_t top) noexcept
      : symbol(x), count(n), degree(top), limb_count(limbs) {}
  static std::size_t block_size(std::size_t n, std::size_t limbs) noexcept {
    return sizeof(DenseSumNode) + n * sizeof(__mpz_struct) + limbs * sizeof(mp_limb_t) + n * sizeof(std::uint32_t);
  }
  __mpz_struct* coefficients() const noexcept {
    return reinterpret_cast<__mpz_struct*>(reinterpret_cast<char*>(const_cast<DenseSumNode*>(this)) + sizeof(DenseSumNode));
  }
  mp_limb_t* limbs() const noexcept { return reinterpret_cast<mp_limb_t*>(coefficients() + count); }
  std::uint32_t* exponents() const noexcept { return reinterpret_cast<std::uint32_t*>(limbs() + limb_count); }

  mutable std::atomic<std::uint32_t*> order_{nullptr};
  mutable std::atomic<ListNode*> list_{nullptr};
};

struct PowNode final : Node {
  Expression base;
  Expression exponent;
  PowNode(Expression b, Expression e) : base(std::move(b)), exponent(std::move(e)) {}
  void seal(ExprKind k);
  void visit(Visitor visit, void* ctx) const override;
  void dismantle(DeadNodes& dead) noexcept override;
  bool same_shape(const Node&) const override { return true; }
  std::uint64_t shape_hash() const override { return 0x505; }
  void fmt_debug(std::string& out) const override;
};

struct FunctionNode final : Node {
  std::string name;
  std::vector<Expression> args;
  FunctionNode(std::string n, std::vector<Expression> a) : name(std::move(n)), args(std::move(a)) {}
  void seal(ExprKind k) {
    seal_children(k, shape_hash(), args);
    bool exact_numbers = !args.empty();
    for (const Expression& a : args) exact_numbers = exact_numbers && a.is_number() && !a.is_float();
    exact_number_call = exact_numbers;
    reaches_exact_number_call = exact_numbers || (args.size() == 1 && args[0].is_function() &&
                                                  args[0].node_for_equality()->exact_number_call);
  }
  void visit(Visitor visit, void* ctx) const override;
  void release_children(DeadNodes& dead) noexcept override;
  bool same_shape(const Node& other) const override;
  std::uint64_t shape_hash() const override;
  void fmt_debug(std::string& out) const override;
};

// A node holding one payload record (Complex, Matrix, Relation, Piecewise,
// Interval, Calculus, MethodCall); the record-specific parts are
// specialised in nodes.cpp.
template <class Record>
struct RecordNode final : Node {
  Record data;
  explicit RecordNode(Record r) : data(std::move(r)) {}
  void visit(Visitor visit, void* ctx) const override;
  bool same_shape(const Node& other) const override;
  std::uint64_t shape_hash() const override;
  void fmt_debug(std::string& out) const override;
};

using ComplexNode = RecordNode<ComplexData>;
using MatrixNode = RecordNode<Matrix>;
using RelationNode = RecordNode<RelationData>;
using PiecewiseNode = RecordNode<PiecewiseData>;
using IntervalNode = RecordNode<IntervalData>;
using CalculusNode = RecordNode<CalculusData>;
using MethodCallNode = RecordNode<MethodCallData>;

}  // namespace quorvane::core::detail
