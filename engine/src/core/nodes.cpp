#include "core/nodes.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <memory>

#include "core/compared_numbers.hpp"
#include "core/dense_sum.hpp"
#include "core/dense_sum_order.hpp"
#include "core/debug_list.hpp"
#include "core/float_text.hpp"
#include "core/hashing.hpp"
#include "core/plain_lists.hpp"
#include "core/quoted_text.hpp"

namespace quorvane::inline core::detail {

namespace {

template <class F>
struct VisitThunk {
  static void call(void* ctx, Expression& e) { (*static_cast<F*>(ctx))(e); }
};

// Calls f on each child of a const node (the visitor protocol hands out
// mutable references only so that release can detach children).
template <class F>
void for_each_child(const Node& n, F&& f) {
  n.visit(&VisitThunk<std::remove_reference_t<F>>::call, &f);
}

void append_bool(std::string& out, bool b) { out += b ? "true" : "false"; }

}  // namespace

// ---- Node

void Node::children(std::vector<const Expression*>& out) const {
  for_each_child(*this, [&](Expression& e) { out.push_back(&e); });
}

namespace {

// The kinds through which the canonical order reads the numbers of a tree.
bool passes_compared_numbers(ExprKind kind) noexcept {
  return kind == ExprKind::Add || kind == ExprKind::Mul || kind == ExprKind::Function;
}

// What a node learns from its children: the deepest child, the unshared
// size, whether any child has a noncommutative part, whether one reaches an
// inexact number that an ordering reads, and the structural hash.
class ChildSummary {
 public:
  // The fields a node gets from its children, for a node not yet made.
  struct Fields {
    std::uint32_t depth;
    std::uint32_t unshared_size;
    std::uint64_t hash;
    bool noncommutative;
    bool inexact_compared_number;
    bool reaches_exact_number_call;
  };

  ChildSummary(ExprKind kind, std::uint64_t shape) : hash_(node_hash_start(kind, shape)) {}

  // Inlined into each node kind's loop over its children, the hot path of
  // making nodes.
  [[gnu::always_inline]] void add(const Expression& e) noexcept {
    if (const Node* n = e.is_compound() ? e.node_for_equality() : nullptr) add_node(*n);
    else add_leaf(e);
  }
  // An item of a sum, product or set: as add, except that a held sum whose
  // hash is still to come leaves the hash to the first read. Any other
  // child has its hash worked out here, so that a hash left to be read
  // waits on held sums alone.
  [[gnu::always_inline]] void add_item(const Expression& e) noexcept {
    const Node* n = e.is_compound() ? e.node_for_equality() : nullptr;
    if (n == nullptr) return add_leaf(e);
    add_fields(*n);
    if (n->dense_terms && !n->hash_known()) defer_hash();
    else mix(n->hash());
  }
  // A child node, or the fields such a node would have.
  template <class N>
  [[gnu::always_inline]] void add_node(const N& n) noexcept {
    add_fields(n);
    hash_ = hash_mix(hash_, hash_of(n));
  }
  // `count` children whose fields, their hashes aside, are those given.
  void add_alike(const Fields& like, std::uint64_t count) noexcept {
    if (count != 0) add_fields(like, count);
  }
  void mix(std::uint64_t hash) noexcept { hash_ = hash_mix(hash_, hash); }
  // The node's hash is worked out on the first read, not from this summary.
  void defer_hash() noexcept { hash_deferred_ = true; }
  std::uint64_t hash() const noexcept { return hash_; }
  // An exact number child, given by its hash.
  void add_exact_leaf(std::uint64_t hash) noexcept {
    grow(1);
    hash_ = hash_mix(hash_, hash);
  }

  void apply(Node& node, ExprKind kind) const {
    write(node, kind, node.noncommutative_part(kind, any_noncommutative_));
    if (hash_deferred_) node.leave_hash_pending();
    else node.seal_hash(hash_);
  }
  // The fields of a node of this kind whose commutativity is as given.
  Fields fields(ExprKind kind, bool noncommutative) const noexcept {
    Fields out;
    write(out, kind, noncommutative);
    out.hash = hash_;
    return out;
  }
  // The fields of a sum or product, whose commutativity follows its children.
  Fields list_fields(ExprKind kind) const noexcept { return fields(kind, any_noncommutative_); }

 private:
  template <class Out>
  void write(Out& out, ExprKind kind, bool noncommutative) const noexcept {
    out.depth = deepest_ >= Node::kMaxNodeDepth ? Node::kMaxNodeDepth : deepest_ + 1;
    out.unshared_size = static_cast<std::uint32_t>(size_);
    out.noncommutative = noncommutative;
    out.inexact_compared_number = passes_compared_numbers(kind) && inexact_number_;
    // Sums and products reach what their operands reach; powers and calls
    // set theirs in their own seal.
    out.reaches_exact_number_call = (kind == ExprKind::Add || kind == ExprKind::Mul) && reaches_exact_number_call_;
  }

  // The fields of `times` children alike, their hashes aside.
  template <class N>
  [[gnu::always_inline]] void add_fields(const N& n, std::uint64_t times = 1) noexcept {
    reaches_exact_number_call_ = reaches_exact_number_call_ || n.reaches_exact_number_call;
    deepest_ = std::max<std::uint32_t>(deepest_, n.depth);
    grow(std::uint64_t{n.unshared_size} * times);
    any_noncommutative_ = any_noncommutative_ || n.noncommutative;
    inexact_number_ = inexact_number_ || n.inexact_compared_number;
  }
  static std::uint64_t hash_of(const Node& n) noexcept { return n.hash(); }
  static std::uint64_t hash_of(const Fields& f) noexcept { return f.hash; }

  // A number, symbol or constant.
  [[gnu::always_inline]] void add_leaf(const Expression& e) noexcept {
    if (e.is_integer()) {
      add_exact_leaf(Number::hash_of_integer(e.integer_value()));
      return;
    }
    grow(1);
    any_noncommutative_ = any_noncommutative_ || e.has_noncommutative_part();
    inexact_number_ = inexact_number_ || (e.is_number() && !is_exact_for_order(e));
    hash_ = hash_mix(hash_, e.hash());
  }

  // Saturating; the size stays below 2^32 and the nodes added below
  // 2^64 − 2^32 (a count times a size), so the sum cannot wrap.
  void grow(std::uint64_t nodes) noexcept { size_ = std::min<std::uint64_t>(size_ + nodes, Node::kMaxUnsharedSize); }

  std::uint32_t deepest_ = 0;
  std::uint64_t size_ = 1;
  bool any_noncommutative_ = false;
  bool inexact_number_ = false;
  bool reaches_exact_number_call_ = false;
  bool hash_deferred_ = false;
  std::uint64_t hash_;
};

}  // namespace

// The nodes whose count dropped to zero and whose children remain to be
// released, as a stack linked through the nodes themselves: no memory is
// taken, however many there are. Their blocks go back to the pool through
// it, on the thread that frees the tree.
class DeadNodes {
 public:
  void free_block(void* block, std::size_t size) noexcept { pool_.deallocate(block, size); }
  // Detaches the child; its node joins the dead when this held its last
  // reference.
  void release(Expression& child) noexcept {
    if (Node* n = Node::take_child(child); n && n->refs.release()) push(n);
  }
  bool empty() const noexcept { return top_ == nullptr; }
  void push(Node* n) noexcept {
    n->hash_.store(reinterpret_cast<std::uintptr_t>(top_), std::memory_order_relaxed);
    top_ = n;
  }
  Node* pop() noexcept {
    Node* n = top_;
    top_ = reinterpret_cast<Node*>(static_cast<std::uintptr_t>(n->hash_.load(std::memory_order_relaxed)));
    return n;
  }

 private:
  Node* top_ = nullptr;
  PoolReturns pool_;
};

void Node::seal(ExprKind kind) {
  ChildSummary summary(kind, shape_hash());
  for_each_child(*this, [&](Expression& e) { summary.add(e); });
  summary.apply(*this, kind);
}

void Node::seal_children(ExprKind kind, std::uint64_t shape, std::span<const Expression> children) {
  ChildSummary summary(kind, shape);
  for (const Expression& e : children) summary.add(e);
  summary.apply(*this, kind);
}

std::uint64_t Node::worked_out_hash() const noexcept {
  // Only held sums and the lists sealed over them leave their hash to the
  // first read.
  const std::uint64_t h = dense_terms ? static_cast<const DenseSumNode&>(*this).hash_of_terms()
                                      : static_cast<const ListNode&>(*this).hash_of_items();
  hash_.store(h, std::memory_order_relaxed);
  hash_pending_.store(0, std::memory_order_release);
  return h;
}

void Node::release_children(DeadNodes& dead) noexcept {
  for_each_child(*this, [&](Expression& e) { dead.release(e); });
}

void Node::dismantle(DeadNodes& dead) noexcept {
  release_children(dead);
  delete this;
}

void Node::release_in_place(Expression& child, DeadNodes& dead) noexcept {
  if (!child.counted_) return;
  if (!child.is_compound()) child.release_payload();
  else if (child.node_->refs.release()) dead.push(child.node_);
}

void Node::release(Node* node) noexcept {
  if (!node->refs.release()) return;
  // Iterative teardown: children whose last reference this node held are
  // collected instead of being released recursively.
  DeadNodes dead;
  Node* current = node;
  for (;;) {
    current->dismantle(dead);
    if (dead.empty()) break;
    current = dead.pop();
  }
}

// ---- ListNode (Add, Mul, Set)

static_assert(sizeof(ListNode) % alignof(Expression) == 0, "the items follow the node aligned");

ListNode* ListNode::make(std::span<Expression> items, ExprKind kind) {
  const std::size_t n = items.size();
  void* block = pool_allocate(block_size(n));
  auto* node = ::new (block) ListNode(kind, n);
  Expression* out = node->begin();
  for (std::size_t i = 0; i < n; ++i) ::new (out + i) Expression(std::move(items[i]));
  return node;
}

ListNode* ListNode::make_blank(std::size_t n, ExprKind kind) {
  void* block = pool_allocate(block_size(n));
  auto* node = ::new (block) ListNode(kind, n);
  Expression* out = node->begin();
  for (std::size_t i = 0; i < n; ++i) ::new (out + i) Expression();
  return node;
}

ListNode::~ListNode() {
  Expression* item = begin();
  for (std::size_t i = 0; i < count; ++i) item[i].~Expression();
}

void ListNode::operator delete(ListNode* node, std::destroying_delete_t) noexcept {
  const std::size_t bytes = block_size(node->count);
  node->~ListNode();
  pool_deallocate(node, bytes);
}

void ListNode::visit(Visitor v, void* ctx) const {
  for (const Expression& e : items()) v(ctx, const_cast<Expression&>(e));
}

// The items and the node end together with the block: nothing reads them
// after this pass, so they are not cleared nor destroyed one by one.
void ListNode::dismantle(DeadNodes& dead) noexcept {
  const std::size_t n = count;
  Expression* item = begin();
  for (std::size_t i = 0; i < n; ++i) release_in_place(item[i], dead);
  dead.free_block(this, block_size(n));
}

void ListNode::seal(ExprKind k) {
  ChildSummary summary(k, shape_hash());
  for (const Expression& e : items()) summary.add_item(e);
  summary.apply(*this, k);
}

// Mixes the items' hashes as the summary of seal does.
std::uint64_t ListNode::hash_of_items() const noexcept {
  std::uint64_t h = node_hash_start(kind, shape_hash());
  for (const Expression& e : items()) h = hash_mix(h, e.hash());
  return h;
}

bool ListNode::same_shape(const Node& other) const { return count == list_count(other); }

std::uint64_t ListNode::shape_hash() const { return count; }

void ListNode::fmt_debug(std::string& out) const {
  out += kind == ExprKind::Add ? "Add(" : kind == ExprKind::Mul ? "Mul(" : "Set(";
  append_debug_list(out, items());
  out += ')';
}

std::size_t list_count(const Node& list) noexcept {
  if (list.dense_terms) return static_cast<const DenseSumNode&>(list).count;
  return static_cast<const ListNode&>(list).count;
}

// ---- Lists of plain items

static_assert(PlainList::kMaxDepth == Node::kMaxNodeDepth && PlainList::kMaxSize == Node::kMaxUnsharedSize,
              "plain lists saturate as nodes do");

}  // namespace quorvane::core::detail

namespace quorvane::inline core {

std::optional<PlainItem> PlainItem::of(const Expression& e) noexcept {
  if (const detail::Node* n = e.is_compound() ? e.node_for_equality() : nullptr) {
    if (n->noncommutative || n->inexact_compared_number || n->reaches_exact_number_call) return std::nullopt;
    return PlainItem{n->depth, n->unshared_size, e.hash()};
  }
  if (e.has_noncommutative_part() || (e.is_number() && !is_exact_for_order(e))) return std::nullopt;
  return PlainItem{0, 1, e.hash()};
}

namespace detail {

BlankList blank_list(std::size_t count, ExprKind kind) {
  assert((kind == ExprKind::Add || kind == ExprKind::Mul) && count >= 2);
  ListNode* node = ListNode::make_blank(count, kind);
  return {node, node->blank_items()};
}

Expression seal_plain_list(ListNode* node, const PlainItem& fields) noexcept {
  node->depth = fields.depth;
  node->unshared_size = fields.unshared_size;
  node->seal_hash(fields.hash);
#ifndef NDEBUG
  // The fields are those the generic summary gives, and the items plain.
  ChildSummary summary(node->kind, node->shape_hash());
  for (const Expression& item : node->items()) summary.add(item);
  const ChildSummary::Fields generic = summary.list_fields(node->kind);
  assert(generic.depth == fields.depth && generic.unshared_size == fields.unshared_size && generic.hash == fields.hash);
  assert(!generic.noncommutative && !generic.inexact_compared_number && !generic.reaches_exact_number_call);
#endif
  return Node::wrap(node, node->kind);
}

void release_list(ListNode* node) noexcept { Node::release(node); }

}  // namespace detail

// ---- DenseSumNode

namespace detail {
// Never destroyed: worker threads may build terms during static destruction.
constinit std::atomic<std::uint64_t> g_dense_sums_built{0};
}  // namespace detail

std::uint64_t dense_sums_built() noexcept { return detail::g_dense_sums_built.load(std::memory_order_relaxed); }

std::size_t dense_sum_bytes(const Expression& sum, std::size_t bytes_per_node) noexcept {
  return static_cast<const detail::DenseSumNode&>(*sum.node_for_equality()).bytes(bytes_per_node);
}

Expression dense_sum_term(const Symbol& x, const DenseSumTerm& term) {
  const mpz_srcptr c = term.coefficient;
  const auto number = [&] {
    if (mpz_fits_slong_p(c)) return Expression::integer(mpz_get_si(c));
    return Expression::number(Number::big_integer(mpz_class(c)));
  };
  if (term.exponent == 0) return number();
  Expression power = term.exponent == 1 ? Expression::symbol(x)
                                        : Expression::raw_pow(Expression::symbol(x), Expression::integer(term.exponent));
  if (mpz_cmp_ui(c, 1) == 0) return power;
  Expression factors[] = {number(), std::move(power)};
  return Expression::raw_mul_from(factors);
}

}  // namespace quorvane::core

namespace quorvane::inline core::detail {

static_assert(sizeof(DenseSumNode) % alignof(__mpz_struct) == 0, "the coefficients follow the node aligned");

namespace {

DenseSumExtent extent_of(std::span<const DenseSumTerm> terms) noexcept {
  DenseSumExtent extent;
  for (const DenseSumTerm& t : terms) {
    extent.degree = std::max(extent.degree, t.exponent);
    extent.limbs += dense_coefficient_limbs(t.coefficient);
  }
  return extent;
}

}  // namespace

DenseSumNode* DenseSumNode::make(const Symbol& x, std::span<const DenseSumTerm> terms) {
  return make(x, terms, extent_of(terms));
}

DenseSumNode* DenseSumNode::make(const Symbol& x, std::span<const DenseSumTerm> terms, DenseSumExtent extent) {
  // The block is sized by the caller's extent; the terms rise.
  assert(extent == extent_of(terms));
  assert(std::is_sorted(terms.begin(), terms.end(),
                        [](const DenseSumTerm& a, const DenseSumTerm& b) { return a.exponent <= b.exponent; }));
  const auto n = static_cast<std::uint32_t>(terms.size());
  void* block = pool_allocate(block_size(n, extent.limbs));
  auto* node = ::new (block) DenseSumNode(x, n, extent.limbs, extent.degree);
  node->dense_terms = 1;
  __mpz_struct* coefficients = node->coefficients();
  mp_limb_t* to = node->limbs();
  std::uint32_t* exponents = node->exponents();
  std::size_t widest = 0;
  std::uint32_t lone_powers = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    const mpz_srcptr c = terms[i].coefficient;
    lone_powers += terms[i].exponent != 0 && dense_coefficient_is_one(c);
    const std::size_t size = dense_coefficient_limbs(c);
    const mp_limb_t* const from = c->_mp_d;
    widest = std::max(widest, (size - 1) * GMP_NUMB_BITS + static_cast<std::size_t>(std::bit_width(from[size - 1])));
    // Coefficients of a few limbs, the most common, are copied without a
    // call.
    switch (size) {
      case 4: to[3] = from[3]; [[fallthrough]];
      case 3: to[2] = from[2]; [[fallthrough]];
      case 2: to[1] = from[1]; [[fallthrough]];
      case 1: to[0] = from[0]; break;
      default: std::memcpy(to, from, size * sizeof(mp_limb_t));
    }
    // The read-only record GMP's MPZ_ROINIT_N makes; the size is already
    // without high zero limbs.
    coefficients[i] = __mpz_struct{0, c->_mp_size, to};
    to += size;
    exponents[i] = terms[i].exponent;
  }
  node->widest_bits = widest;
  node->seal(lone_powers);
  return node;
}

DenseSumNode::~DenseSumNode() {
  if (ListNode* list = list_.load(std::memory_order_acquire)) Node::release(list);
  delete[] order_.load(std::memory_order_acquire);
}

void DenseSumNode::operator delete(DenseSumNode* node, std::destroying_delete_t) noexcept {
  const std::size_t bytes = block_size(node->count, node->limb_count);
  node->~DenseSumNode();
  pool_deallocate(node, bytes);
}

DenseSumTerms DenseSumNode::terms() const noexcept {
  return DenseSumTerms(symbol, degree, widest_bits, {exponents(), count}, {coefficients(), count});
}

DenseSumTerms DenseSumNode::terms_in_order() const {
  const std::uint32_t* order = order_.load(std::memory_order_acquire);
  if (order == nullptr) {
    auto built = std::make_unique_for_overwrite<std::uint32_t[]>(count);
    canonical_term_order(terms(), built.get());
    std::uint32_t* expected = nullptr;
    // Another thread may have published its order first: this one is dropped.
    if (order_.compare_exchange_strong(expected, built.get(), std::memory_order_acq_rel, std::memory_order_acquire))
      order = built.release();
    else order = expected;
  }
  return DenseSumTerms(symbol, degree, widest_bits, {exponents(), count}, {coefficients(), count}, order);
}

const ListNode& DenseSumNode::materialised() const {
  if (const ListNode* list = list_.load(std::memory_order_acquire)) return *list;
  const DenseSumTerms all = terms_in_order();
  std::vector<Expression> items;
  items.reserve(count);
  for (std::size_t i = 0; i < all.size(); ++i) items.push_back(dense_sum_term(symbol, all[i]));
  ListNode* built = ListNode::make(items, ExprKind::Add);
  built->seal(ExprKind::Add);
  g_dense_sums_built.fetch_add(1, std::memory_order_relaxed);
  ListNode* expected = nullptr;
  if (list_.compare_exchange_strong(expected, built, std::memory_order_acq_rel, std::memory_order_acquire)) return *built;
  // Another thread published its list first: this one is dropped.
  Node::release(built);
  return *expected;
}

namespace {

// The hashes of x^k for k below a bound, for the last symbol whose powers
// this thread hashed (keyed by the hash the power's summary starts from,
// which the symbol alone sets): the sums of one symbol built one after
// another hash the same powers. Plain data, so it lives as long as the
// thread with nothing to destroy.
struct PowerHashes {
  static constexpr std::uint32_t kCount = 1024;
  std::uint64_t start = 0;
  std::uint32_t known = 0;
  std::uint64_t of[kCount];
};
thread_local constinit PowerHashes t_power_hashes{};

// The hash of x^k from that of its summary before the exponent.
std::uint64_t power_hash(std::uint64_t start, std::uint32_t k) noexcept {
  return hash_mix(start, Number::hash_of_integer(k));
}

// The table of the hashes of x^k for k ≤ degree, filled in as far as
// needed, where a sum of that many terms fills in at most two a term;
// none for sums too sparse or of too high a degree.
const std::uint64_t* power_hashes(std::uint64_t start, std::uint32_t degree, std::uint32_t terms) noexcept {
  if (degree >= PowerHashes::kCount || degree / 2 > terms) return nullptr;
  PowerHashes& table = t_power_hashes;
  if (table.start != start) {
    table.start = start;
    table.known = 0;
  }
  for (; table.known <= degree; ++table.known) table.of[table.known] = power_hash(start, table.known);
  return table.of;
}

}  // namespace

// Each term's fields are worked out as its node would get them: x^k from
// the symbol and the Integer k, c·x^k from the number and the power. The
// fields of a constant, of x, of a power of x, of c·x and of c·x^k are
// worked out once and counted.
void DenseSumNode::seal(std::uint32_t lone_powers) {
  const Expression x(symbol);
  const bool noncommutative_x = x.has_noncommutative_part();
  ChildSummary power_summary(ExprKind::Pow, 0x505);
  power_summary.add(x);
  power_summary.add_exact_leaf(0);
  const ChildSummary::Fields power = power_summary.fields(ExprKind::Pow, noncommutative_x);
  const ChildSummary product_start(ExprKind::Mul, 2);
  ChildSummary scaled_x_summary = product_start, scaled_power_summary = product_start;
  scaled_x_summary.add_exact_leaf(0);
  scaled_x_summary.add(x);
  scaled_power_summary.add_exact_leaf(0);
  scaled_power_summary.add_node(power);
  // The fields of each kind of term, and how many terms are of it.
  enum Kind { kConstant, kX, kPower, kScaledX, kScaledPower, kKinds };
  const ChildSummary::Fields kinds[kKinds] = {
      {0, 1, 0, false, false, false},
      {0, 1, 0, noncommutative_x, false, false},
      power,
      scaled_x_summary.list_fields(ExprKind::Mul),
      scaled_power_summary.list_fields(ExprKind::Mul),
  };
  // By rising exponent, the constant can stand only first and x only
  // first or after the constant.
  const std::uint32_t* exponent = exponents();
  const bool constant = count > 0 && exponent[0] == 0;
  const std::uint32_t x_at = constant ? 1 : 0;
  const bool has_x = x_at < count && exponent[x_at] == 1;
  const bool x_alone = has_x && dense_coefficient_is_one(coefficients() + x_at);
  std::uint64_t counts[kKinds] = {};
  counts[kConstant] = constant;
  counts[kX] = x_alone;
  counts[kScaledX] = has_x && !x_alone;
  counts[kPower] = lone_powers - x_alone;
  counts[kScaledPower] = count - counts[kConstant] - counts[kX] - counts[kScaledX] - counts[kPower];
  ChildSummary sum(ExprKind::Add, shape_hash());
  for (int kind = 0; kind < kKinds; ++kind) sum.add_alike(kinds[kind], counts[kind]);
  sum.defer_hash();
  sum.apply(*this, ExprKind::Add);
}

// Each term's hash is mixed as its node's summary would mix it.
std::uint64_t DenseSumNode::hash_of_terms() const noexcept {
  const Expression x(symbol);
  const std::uint64_t x_hash = x.hash();
  ChildSummary power_start(ExprKind::Pow, 0x505);
  power_start.add(x);
  const std::uint64_t power_hash_start = power_start.hash();
  const std::uint64_t product_hash_start = node_hash_start(ExprKind::Mul, 2);
  const std::uint64_t* powers = power_hashes(power_hash_start, degree, count);
  const DenseSumTerms in_order = terms_in_order();
  std::uint64_t h = node_hash_start(ExprKind::Add, shape_hash());
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto [k, c] = in_order[i];
    if (k == 0) {
      h = hash_mix(h, Number::hash_of_whole(c));
      continue;
    }
    const std::uint64_t x_power = k == 1 ? x_hash : powers != nullptr ? powers[k] : power_hash(power_hash_start, k);
    h = hash_mix(h, dense_coefficient_is_one(c) ? x_power
                                                 : hash_mix(hash_mix(product_hash_start, Number::hash_of_whole(c)), x_power));
  }
  return h;
}

std::size_t DenseSumNode::bytes(std::size_t bytes_per_node) const noexcept {
  const ListNode* list = list_.load(std::memory_order_acquire);
  const std::size_t order = order_.load(std::memory_order_acquire) == nullptr ? 0 : count * sizeof(std::uint32_t);
  return block_size(count, limb_count) + order + (list == nullptr ? 0 : bytes_per_node * list->unshared_size);
}

void DenseSumNode::visit(Visitor v, void* ctx) const { materialised().visit(v, ctx); }

void DenseSumNode::release_children(DeadNodes& dead) noexcept {
  ListNode* list = list_.exchange(nullptr, std::memory_order_acq_rel);
  if (list != nullptr && list->refs.release()) dead.push(list);
}

bool DenseSumNode::same_shape(const Node& other) const { return count == list_count(other); }

void DenseSumNode::fmt_debug(std::string& out) const { materialised().fmt_debug(out); }

// ---- PowNode

void PowNode::seal(ExprKind k) {
  ChildSummary summary(k, shape_hash());
  summary.add(base);
  summary.add(exponent);
  summary.apply(*this, k);
  reaches_exact_number_call = base.is_compound() && base.node_for_equality()->reaches_exact_number_call;
}

void PowNode::visit(Visitor v, void* ctx) const {
  v(ctx, const_cast<Expression&>(base));
  v(ctx, const_cast<Expression&>(exponent));
}

// As ListNode::dismantle; the block is the one Pooled gave for the type.
void PowNode::dismantle(DeadNodes& dead) noexcept {
  release_in_place(base, dead);
  release_in_place(exponent, dead);
  dead.free_block(this, sizeof(PowNode));
}

void PowNode::fmt_debug(std::string& out) const {
  out += "Pow(";
  base.fmt_debug(out);
  out += ", ";
  exponent.fmt_debug(out);
  out += ')';
}

// ---- FunctionNode

void FunctionNode::visit(Visitor v, void* ctx) const {
  for (const Expression& e : args) v(ctx, const_cast<Expression&>(e));
}

void FunctionNode::release_children(DeadNodes& dead) noexcept {
  for (Expression& e : args) dead.release(e);
}

bool FunctionNode::same_shape(const Node& other) const {
  const auto& o = static_cast<const FunctionNode&>(other);
  return name == o.name && args.size() == o.args.size();
}

std::uint64_t FunctionNode::shape_hash() const { return hash_text(name) ^ args.size(); }

void FunctionNode::fmt_debug(std::string& out) const {
  out += "Function { name: ";
  append_quoted(out, name);
  out += ", args: ";
  append_debug_list(out, args);
  out += " }";
}

// ---- Complex

template <>
void RecordNode<ComplexData>::visit(Visitor v, void* ctx) const {
  v(ctx, const_cast<Expression&>(data.real));
  v(ctx, const_cast<Expression&>(data.imag));
}
template <>
bool RecordNode<ComplexData>::same_shape(const Node&) const {
  return true;
}
template <>
std::uint64_t RecordNode<ComplexData>::shape_hash() const {
  return 0xc0;
}
template <>
void RecordNode<ComplexData>::fmt_debug(std::string& out) const {
  out += "Complex(ComplexData { real: ";
  data.real.fmt_debug(out);
  out += ", imag: ";
  data.imag.fmt_debug(out);
  out += " })";
}

// ---- Matrix

template <>
void RecordNode<Matrix>::visit(Visitor v, void* ctx) const {
  data.for_each_stored([&](const Expression& e) { v(ctx, const_cast<Expression&>(e)); });
}
template <>
bool RecordNode<Matrix>::same_shape(const Node& other) const {
  const Matrix& a = data;
  const Matrix& b = static_cast<const RecordNode<Matrix>&>(other).data;
  if (a.form() != b.form()) return false;
  return std::visit(
      [&](const auto& ra) -> bool {
        using R = std::decay_t<decltype(ra)>;
        const R& rb = *b.get_if<R>();
        if constexpr (std::is_same_v<R, MatrixData>) {
          if (ra.rows.size() != rb.rows.size()) return false;
          for (std::size_t i = 0; i < ra.rows.size(); ++i)
            if (ra.rows[i].size() != rb.rows[i].size()) return false;
          return true;
        } else if constexpr (std::is_same_v<R, IdentityMatrixData>) {
          return ra.size == rb.size;
        } else if constexpr (std::is_same_v<R, ZeroMatrixData>) {
          return ra.rows == rb.rows && ra.cols == rb.cols;
        } else if constexpr (std::is_same_v<R, DiagonalMatrixData>) {
          return ra.diagonal_elements.size() == rb.diagonal_elements.size();
        } else if constexpr (std::is_same_v<R, ScalarMatrixData>) {
          return ra.size == rb.size;
        } else if constexpr (std::is_same_v<R, PermutationMatrixData>) {
          return ra.permutation == rb.permutation;
        } else {
          return ra.size == rb.size && ra.elements.size() == rb.elements.size();
        }
      },
      a.variant());
}
template <>
std::uint64_t RecordNode<Matrix>::shape_hash() const {
  auto [r, c] = data.dimensions();
  return hash_mix(hash_mix(static_cast<std::uint64_t>(data.form()), r), c);
}
template <>
void RecordNode<Matrix>::fmt_debug(std::string& out) const {
  out += "Matrix(";
  data.fmt_debug(out);
  out += ')';
}

// ---- Relation

template <>
void RecordNode<RelationData>::visit(Visitor v, void* ctx) const {
  v(ctx, const_cast<Expression&>(data.left));
  v(ctx, const_cast<Expression&>(data.right));
}
template <>
bool RecordNode<RelationData>::same_shape(const Node& other) const {
  return data.relation_type == static_cast<const RecordNode<RelationData>&>(other).data.relation_type;
}
template <>
std::uint64_t RecordNode<RelationData>::shape_hash() const {
  return static_cast<std::uint64_t>(data.relation_type);
}
template <>
void RecordNode<RelationData>::fmt_debug(std::string& out) const {
  out += "Relation(RelationData { left: ";
  data.left.fmt_debug(out);
  out += ", right: ";
  data.right.fmt_debug(out);
  out += ", relation_type: ";
  out += relation_type_name(data.relation_type);
  out += " })";
}

// ---- Piecewise

template <>
void RecordNode<PiecewiseData>::visit(Visitor v, void* ctx) const {
  for (const auto& [value, condition] : data.pieces) {
    v(ctx, const_cast<Expression&>(value));
    v(ctx, const_cast<Expression&>(condition));
  }
  if (data.default_value) v(ctx, const_cast<Expression&>(*data.default_value));
}
template <>
bool RecordNode<PiecewiseData>::same_shape(const Node& other) const {
  const auto& o = static_cast<const RecordNode<PiecewiseData>&>(other).data;
  return data.pieces.size() == o.pieces.size() && data.default_value.has_value() == o.default_value.has_value();
}
template <>
std::uint64_t RecordNode<PiecewiseData>::shape_hash() const {
  return data.pieces.size() * 2 + data.default_value.has_value();
}
template <>
void RecordNode<PiecewiseData>::fmt_debug(std::string& out) const {
  out += "Piecewise(PiecewiseData { pieces: [";
  for (std::size_t i = 0; i < data.pieces.size(); ++i) {
    if (i) out += ", ";
    out += '(';
    data.pieces[i].first.fmt_debug(out);
    out += ", ";
    data.pieces[i].second.fmt_debug(out);
    out += ')';
  }
  out += "], default: ";
  if (data.default_value) {
    out += "Some(";
    data.default_value->fmt_debug(out);
    out += ')';
  } else {
    out += "None";
  }
  out += " })";
}

// ---- Interval

template <>
void RecordNode<IntervalData>::visit(Visitor v, void* ctx) const {
  v(ctx, const_cast<Expression&>(data.start));
  v(ctx, const_cast<Expression&>(data.end));
}
template <>
bool RecordNode<IntervalData>::same_shape(const Node& other) const {
  const auto& o = static_cast<const RecordNode<IntervalData>&>(other).data;
  return data.start_inclusive == o.start_inclusive && data.end_inclusive == o.end_inclusive;
}
template <>
std::uint64_t RecordNode<IntervalData>::shape_hash() const {
  return data.start_inclusive * 2 + data.end_inclusive;
}
template <>
void RecordNode<IntervalData>::fmt_debug(std::string& out) const {
  out += "Interval(IntervalData { start: ";
  data.start.fmt_debug(out);
  out += ", end: ";
  data.end.fmt_debug(out);
  out += ", start_inclusive: ";
  append_bool(out, data.start_inclusive);
  out += ", end_inclusive: ";
  append_bool(out, data.end_inclusive);
  out += " })";
}

// ---- Calculus

template <>
void RecordNode<CalculusData>::visit(Visitor v, void* ctx) const {
  auto call = [&](const Expression& e) { v(ctx, const_cast<Expression&>(e)); };
  std::visit(
      [&](const auto& f) {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, DerivativeForm>) {
          call(f.expression);
        } else if constexpr (std::is_same_v<F, IntegralForm>) {
          call(f.integrand);
          if (f.bounds) {
            call(f.bounds->first);
            call(f.bounds->second);
          }
        } else if constexpr (std::is_same_v<F, LimitForm>) {
          call(f.expression);
          call(f.point);
        } else {
          call(f.expression);
          call(f.start);
          call(f.end);
        }
      },
      data.form());
}
template <>
bool RecordNode<CalculusData>::same_shape(const Node& other) const {
  const CalculusData& b = static_cast<const RecordNode<CalculusData>&>(other).data;
  if (data.kind() != b.kind() || !(data.variable() == b.variable())) return false;
  if (const auto* d = data.get_if<DerivativeForm>()) return d->order == b.get_if<DerivativeForm>()->order;
  if (const auto* i = data.get_if<IntegralForm>()) return i->bounds.has_value() == b.get_if<IntegralForm>()->bounds.has_value();
  if (const auto* l = data.get_if<LimitForm>()) return l->direction == b.get_if<LimitForm>()->direction;
  return true;
}
template <>
std::uint64_t RecordNode<CalculusData>::shape_hash() const {
  return hash_mix(static_cast<std::uint64_t>(data.kind()), data.variable().hash());
}
template <>
void RecordNode<CalculusData>::fmt_debug(std::string& out) const {
  out += "Calculus(";
  std::visit(
      [&](const auto& f) {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, DerivativeForm>) {
          out += "Derivative { expression: ";
          f.expression.fmt_debug(out);
          out += ", variable: ";
          f.variable.fmt_debug(out);
          out += ", order: ";
          out += std::to_string(f.order);
        } else if constexpr (std::is_same_v<F, IntegralForm>) {
          out += "Integral { integrand: ";
          f.integrand.fmt_debug(out);
          out += ", variable: ";
          f.variable.fmt_debug(out);
          out += ", bounds: ";
          if (f.bounds) {
            out += "Some((";
            f.bounds->first.fmt_debug(out);
            out += ", ";
            f.bounds->second.fmt_debug(out);
            out += "))";
          } else {
            out += "None";
          }
        } else if constexpr (std::is_same_v<F, LimitForm>) {
          out += "Limit { expression: ";
          f.expression.fmt_debug(out);
          out += ", variable: ";
          f.variable.fmt_debug(out);
          out += ", point: ";
          f.point.fmt_debug(out);
          out += ", direction: ";
          out += limit_direction_name(f.direction);
        } else {
          out += std::is_same_v<F, SumForm> ? "Sum { expression: " : "Product { expression: ";
          f.expression.fmt_debug(out);
          out += ", variable: ";
          f.variable.fmt_debug(out);
          out += ", start: ";
          f.start.fmt_debug(out);
          out += ", end: ";
          f.end.fmt_debug(out);
        }
      },
      data.form());
  out += " })";
}

// ---- MethodCall

template <>
void RecordNode<MethodCallData>::visit(Visitor v, void* ctx) const {
  v(ctx, const_cast<Expression&>(data.object));
  for (const Expression& e : data.args) v(ctx, const_cast<Expression&>(e));
}
template <>
bool RecordNode<MethodCallData>::same_shape(const Node& other) const {
  const auto& o = static_cast<const RecordNode<MethodCallData>&>(other).data;
  return data.method_name == o.method_name && data.args.size() == o.args.size();
}
template <>
std::uint64_t RecordNode<MethodCallData>::shape_hash() const {
  return hash_text(data.method_name) ^ data.args.size();
}
template <>
void RecordNode<MethodCallData>::fmt_debug(std::string& out) const {
  out += "MethodCall(MethodCallData { object: ";
  data.object.fmt_debug(out);
  out += ", method_name: ";
  append_quoted(out, data.method_name);
  out += ", args: ";
  append_debug_list(out, data.args);
  out += " })";
}

// Which children count for commutativity: a matrix is noncommutative
// itself, a power looks at its base only, a derivative at its expression
// only, every other node at all its children.
bool Node::noncommutative_part(ExprKind kind, bool any_child) const {
  switch (kind) {
    case ExprKind::Matrix: return true;
    case ExprKind::Pow: return static_cast<const PowNode&>(*this).base.has_noncommutative_part();
    case ExprKind::Calculus:
      if (const auto* d = static_cast<const RecordNode<CalculusData>&>(*this).data.get_if<DerivativeForm>())
        return d->expression.has_noncommutative_part();
      return any_child;
    default: return any_child;
  }
}

}  // namespace quorvane::core::detail
