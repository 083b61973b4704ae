/*
 * Builds, reads, compares and prints the tagged value that stands for an expression. Numbers,
 * symbols and constants have no node, though a large number sits in a counted box; every other
 * kind points to a counted node that several trees may share. The raw constructors fill a node,
 * seal it and wrap it, while the shorthands go through the canonical add, mul and pow. Payloads
 * are read according to kind_ and sub_, so callers check the kind first. Equality settles what it
 * can from tags, depth and hash before it walks any children.
 */
#include "core/expression.hpp"

#include "core/counted_copies.hpp"
#include "core/debug_text_limit.hpp"
#include "core/dense_sum.hpp"
#include "core/deep_stack.hpp"
#include "core/expression_data.hpp"
#include "core/hashing.hpp"
#include "core/nodes.hpp"
#include "core/number_boxes.hpp"
#include "core/scoped_thread_flag.hpp"
#include "core/matrix.hpp"

#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quorvane::inline core {

using detail::Node;

// ---- Shared payloads

void Expression::retain_payload() const noexcept {
  // The kind decides who keeps the count. A symbol or constant must not get here: the else branch
  // would read its payload as a node.
  if (kind_ == ExprKind::Number) Number::retain_box(number_kind(), big_);
  else node_->refs.retain();
}

void Expression::release_payload() noexcept {
  // Gives back one reference. The payload is not cleared here, so the value must be overwritten or
  // dropped afterwards, not released again.
  if (kind_ == ExprKind::Number) Number::release_box(number_kind(), big_);
  else Node::release(node_);
}

// ---- Counted copies (core/counted_copies.hpp): the same counts, moved n
// at a time

CountedCopies::CountedCopies(const Expression& e, std::uint32_t copies) noexcept : value_(e) {
  // value_ already holds one reference of its own, so asking for 3 copies raises a node's count by
  // 4 in all. A leaf or a request for none takes no further references.
  if (!value_.is_compound() || copies == 0) return;
  value_.node_->refs.retain(copies);
  left_ = copies;
}

// Setting the source's left_ to 0 keeps its destructor from dropping the same references a second
// time.
CountedCopies::CountedCopies(CountedCopies&& other) noexcept
    : value_(std::move(other.value_)), left_(std::exchange(other.left_, 0)) {}

CountedCopies& CountedCopies::operator=(CountedCopies&& other) noexcept {
  // The old references go back before value_ is replaced, because give_back finds their node
  // through value_; afterwards it would lower the count of the wrong node.
  if (this != &other) {
    give_back();
    value_ = std::move(other.value_);
    left_ = std::exchange(other.left_, 0);
  }
  return *this;
}

CountedCopies::~CountedCopies() { give_back(); }

// The value keeps its own reference, so the count stays above zero.
void CountedCopies::give_back() noexcept {
  // The exchange zeroes left_ as it reads it, so a repeated call drops nothing.
  if (left_ != 0) value_.node_->refs.drop(std::exchange(left_, 0));
}

// ---- Leaves

Expression::Expression(const Number& n) noexcept
    : int_(n.int_), kind_(ExprKind::Number), sub_(static_cast<std::uint8_t>(n.kind_)), counted_(n.boxed()) {
  // Copying int_ carries the payload over in either form, a small integer or the pointer to a box.
  // Only a box has a count, and this value then needs a reference beside the one n keeps.
  if (counted_) retain_payload();
}

Expression::Expression(Number&& n) noexcept
    : int_(n.int_), kind_(ExprKind::Number), sub_(static_cast<std::uint8_t>(n.kind_)), counted_(n.boxed()) {
  // The box's reference passes to this value uncounted, so n has to forget the box; otherwise its
  // destructor would release a reference it no longer owns.
  n.clear();
}

// The name pointer is shared without taking a reference, which is why counted_ is false. The
// symbol's type goes into sub_, where hash() reads it.
Expression::Expression(const Symbol& s) noexcept
    : name_(s.shared_name()), kind_(ExprKind::Symbol), sub_(static_cast<std::uint8_t>(s.symbol_type())), counted_(false) {}

Expression::Expression(MathConstant c) noexcept
    : int_(0), kind_(ExprKind::Constant), sub_(static_cast<std::uint8_t>(c)), counted_(false) {}

Number Expression::number() const noexcept {
  // The new Number releases its box when it dies, so a boxed value takes one more reference here.
  // A small integer is copied without touching a count.
  Number n;
  n.int_ = int_;
  n.kind_ = number_kind();
  if (counted_) Number::retain_box(n.kind_, n.box_);
  return n;
}

// The cast is unchecked: the number kind must be the big integer one. The reference points into
// the shared box and lasts only as long as something holds that box.
const mpz_class& Expression::big_integer_value() const noexcept {
  return static_cast<const detail::BigIntegerBox*>(big_)->value;
}

const mpq_class& Expression::rational_value() const noexcept {
  return static_cast<const detail::RationalBox*>(big_)->value;
}

Expression Expression::rational(std::int64_t numerator, std::int64_t denominator) {
  // GMP raises a division by zero when it canonicalizes a zero denominator, so this case has to
  // leave first.
  if (denominator == 0) return undefined();
  mpq_class q;
  mpz_set_si(q.get_num_mpz_t(), numerator);
  mpz_set_si(q.get_den_mpz_t(), denominator);
  // Brings the fraction to lowest terms with a positive denominator, as lowest_terms_rational
  // expects: 6/-4 becomes -3/2.
  q.canonicalize();
  return Expression(Number::lowest_terms_rational(std::move(q)));
}

Expression Expression::big_rational(mpq_class value) { return Expression(Number::rational(std::move(value))); }

Expression Expression::big_integer(const mpz_class& value) { return Expression(Number::from_mpz(value)); }

// ---- Raw constructors

namespace {

template <class N, class... Args>
Expression make_node(ExprKind kind, Args&&... args) {
  auto* node = new N(std::forward<Args>(args)...);
  // Sealing comes after the constructor has put the children in place and before wrapping, so no
  // Expression made here refers to an unsealed node.
  node->seal(kind);
  return Node::wrap(node, kind);
}

Expression make_list(ExprKind kind, std::span<Expression> items) {
  auto* node = detail::ListNode::make(items, kind);
  node->seal(kind);
  return Node::wrap(node, kind);
}

}  // namespace

// Nothing here combines or orders the terms; a caller who needs the canonical form uses add()
// instead.
Expression Expression::raw_add(std::vector<Expression> terms) { return make_list(ExprKind::Add, terms); }

Expression Expression::raw_mul(std::vector<Expression> factors) { return make_list(ExprKind::Mul, factors); }

Expression Expression::raw_mul_from(std::span<Expression> factors) { return make_list(ExprKind::Mul, factors); }

Expression Expression::set(std::vector<Expression> elements) { return make_list(ExprKind::Set, elements); }

Expression Expression::dense_sum(const Symbol& x, std::span<const DenseSumTerm> terms) {
  // The trailing 1 becomes sub_, the mark by which operands() and operand_count() tell a sum held
  // as coefficients from an ordinary list node. Without it they would read the node as the wrong
  // type.
  return Expression(detail::DenseSumNode::make(x, terms), ExprKind::Add, 1);
}

Expression Expression::dense_sum(const Symbol& x, std::span<const DenseSumTerm> terms, DenseSumExtent extent) {
  // The extent is passed on unchecked, so it has to belong to exactly these terms.
  return Expression(detail::DenseSumNode::make(x, terms, extent), ExprKind::Add, 1);
}

Expression Expression::raw_pow(Expression base, Expression exponent) {
  return make_node<detail::PowNode>(ExprKind::Pow, std::move(base), std::move(exponent));
}

// The call is stored as written and nothing is evaluated: sin(0) stays a call. The name is copied,
// so the view need not outlive this function.
Expression Expression::function(std::string_view name, std::vector<Expression> args) {
  return make_node<detail::FunctionNode>(ExprKind::Function, std::string(name), std::move(args));
}

Expression Expression::complex(Expression real, Expression imag) {
  return make_node<detail::ComplexNode>(ExprKind::Complex, ComplexData{std::move(real), std::move(imag)});
}

Expression Expression::matrix(std::vector<std::vector<Expression>> rows) {
  // Only this overload runs optimize(); a Matrix passed in directly is stored in the form it
  // already has.
  return matrix(Matrix::dense(std::move(rows)).optimize());
}

Expression Expression::matrix(Matrix m) { return make_node<detail::MatrixNode>(ExprKind::Matrix, std::move(m)); }

Expression Expression::relation(Expression left, Expression right, RelationType type) {
  return make_node<detail::RelationNode>(ExprKind::Relation, RelationData{std::move(left), std::move(right), type});
}

Expression Expression::piecewise(PiecewiseData data) {
  return make_node<detail::PiecewiseNode>(ExprKind::Piecewise, std::move(data));
}

Expression Expression::interval(Expression start, Expression end, bool start_inclusive, bool end_inclusive) {
  return make_node<detail::IntervalNode>(
      ExprKind::Interval, IntervalData{std::move(start), std::move(end), start_inclusive, end_inclusive});
}

Expression Expression::calculus(CalculusData data) {
  return make_node<detail::CalculusNode>(ExprKind::Calculus, std::move(data));
}

Expression Expression::method_call(Expression object, std::string method_name, std::vector<Expression> args) {
  return make_node<detail::MethodCallNode>(
      ExprKind::MethodCall, MethodCallData{std::move(object), std::move(method_name), std::move(args)});
}

Expression Expression::integral(Expression integrand, Symbol variable) {
  // An absent pair of bounds is what marks the integral as indefinite; definite_integral fills the
  // same field.
  return calculus(IntegralForm{std::move(integrand), variable, std::nullopt});
}

Expression Expression::definite_integral(Expression integrand, Symbol variable, Expression lower, Expression upper) {
  return calculus(IntegralForm{std::move(integrand), variable, std::make_pair(std::move(lower), std::move(upper))});
}

Expression Expression::limit(Expression expression, Symbol variable, Expression point) {
  // The direction is fixed to both sides; a one-sided limit has to be built through calculus()
  // with its own LimitForm.
  return calculus(LimitForm{std::move(expression), variable, std::move(point), LimitDirection::Both});
}

Expression Expression::derivative(Expression expression, Symbol variable, std::uint32_t order) {
  return calculus(DerivativeForm{std::move(expression), variable, order});
}

// ---- Smart constructor shorthands

Expression Expression::add(Expression a, Expression b) {
  // The operands are moved into a reserved vector because an initializer list would copy them,
  // raising and lowering reference counts for nothing.
  std::vector<Expression> terms;
  terms.reserve(2);
  terms.push_back(std::move(a));
  terms.push_back(std::move(b));
  return add(std::move(terms));
}

Expression Expression::mul(Expression a, Expression b) {
  std::vector<Expression> factors;
  factors.reserve(2);
  factors.push_back(std::move(a));
  factors.push_back(std::move(b));
  return mul(std::move(factors));
}

Expression Expression::neg(Expression a) { return mul(integer(-1), std::move(a)); }

Expression Expression::sub(Expression a, Expression b) { return add(std::move(a), neg(std::move(b))); }

Expression Expression::undefined_call() { return function("undefined", {}); }

Expression Expression::reciprocal(Expression a) { return pow(std::move(a), integer(-1)); }

Expression Expression::div(Expression numerator, Expression denominator) {
  // The denominator is not tested here: a quotient is a product with a power of -1, so x/2 is x
  // times 2^-1 and a zero denominator is left to pow().
  return mul(std::move(numerator), reciprocal(std::move(denominator)));
}

// ---- Accessors

bool Expression::is_function(std::string_view name) const noexcept {
  return kind_ == ExprKind::Function && as<detail::FunctionNode>().name == name;
}

std::span<const Expression> Expression::operands() const noexcept {
  // Valid for sums, products and sets only. For a sum held as coefficients this asks for its terms
  // as trees, so a caller who needs just their number should use operand_count(), which reads a
  // stored count.
  if (sub_ != 0) return as<detail::DenseSumNode>().materialised().items();
  return as<detail::ListNode>().items();
}

std::size_t Expression::operand_count() const noexcept {
  return sub_ != 0 ? as<detail::DenseSumNode>().count : as<detail::ListNode>().count;
}

// Both need a sum held as coefficients, which holds_dense_terms() tells; an ordinary sum has a
// different node type.
DenseSumTerms Expression::dense_terms() const noexcept { return as<detail::DenseSumNode>().terms(); }
DenseSumTerms Expression::dense_terms_in_order() const { return as<detail::DenseSumNode>().terms_in_order(); }

// From here to method_call_data() the kind must already be known to match, since each accessor
// reads the node as one fixed type. The references point into the shared node and do not keep it
// alive.
const Expression& Expression::base() const noexcept { return as<detail::PowNode>().base; }
const Expression& Expression::exponent() const noexcept { return as<detail::PowNode>().exponent; }
const std::string& Expression::function_name() const noexcept { return as<detail::FunctionNode>().name; }
std::span<const Expression> Expression::function_args() const noexcept { return as<detail::FunctionNode>().args; }
const ComplexData& Expression::complex_data() const noexcept { return as<detail::ComplexNode>().data; }
const Matrix& Expression::matrix_data() const noexcept { return as<detail::MatrixNode>().data; }
const RelationData& Expression::relation_data() const noexcept { return as<detail::RelationNode>().data; }
const PiecewiseData& Expression::piecewise_data() const noexcept { return as<detail::PiecewiseNode>().data; }
const IntervalData& Expression::interval_data() const noexcept { return as<detail::IntervalNode>().data; }
const CalculusData& Expression::calculus_data() const noexcept { return as<detail::CalculusNode>().data; }
const MethodCallData& Expression::method_call_data() const noexcept { return as<detail::MethodCallNode>().data; }

// ---- Structure

std::uint32_t Expression::depth() const noexcept { return is_compound() ? node_->depth : 0; }

// The mark sits in the node, so every expression sharing the node sees it. False means only that
// nothing is recorded, and it is the constant answer for leaves.
bool Expression::known_simplified() const noexcept { return is_compound() && node_->refs.marked(); }

void Expression::mark_simplified() const noexcept {
  if (is_compound()) node_->refs.mark();
}


// The hash of this number read in place: a Number that shares the box
// without counting it, and lets it go without releasing it.
std::uint64_t Expression::number_view_hash() const noexcept {
  Number view;
  view.int_ = int_;
  view.kind_ = number_kind();
  const std::uint64_t h = view.hash();
  view.clear();
  return h;
}

std::uint64_t Expression::hash() const noexcept {
  // Equal values must hash equally, because shallow_equal takes different hashes as proof of a
  // difference. The small integer path must therefore agree with Number::hash().
  switch (kind_) {
    case ExprKind::Number:
      if (number_kind() == NumberKind::Integer) return Number::hash_of_integer(int_);
      return number_view_hash();
    case ExprKind::Symbol: return hash_mix(name_->hash, sub_ + 0x5000);
    case ExprKind::Constant: return hash_mix(0xc057, sub_);
    default: return node_->hash();
  }
}

namespace {

// Two sums held as coefficients are equal when their terms are, term by
// term by rising exponent.
[[gnu::noinline]] bool same_dense_terms(const DenseSumTerms& a, const DenseSumTerms& b) noexcept {
  if (a.size() != b.size() || !(a.symbol() == b.symbol())) return false;
  // The exponents go first because comparing them is a plain integer test, while coefficients are
  // arbitrarily long integers.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].exponent != b[i].exponent || mpz_cmp(a[i].coefficient, b[i].coefficient) != 0) return false;
  return true;
}

// Compares what can be compared without descending; sets `descend` when the
// two are distinct nodes of the same shape whose children remain to compare.
bool shallow_equal(const Expression& a, const Expression& b, bool& descend) noexcept {
  // Cleared first so that every early return leaves it defined. It matters only with a true
  // result, where false means equal and true means not yet decided.
  descend = false;
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case ExprKind::Number: return a.number() == b.number();
    case ExprKind::Symbol: return a.symbol() == b.symbol();
    case ExprKind::Constant: return a.constant() == b.constant();
    default: break;
  }
  // A shared node settles equality at once, and unequal depths rule it out, both without needing a
  // hash.
  if (a.same_node(b)) return true;
  if (a.depth() != b.depth()) return false;
  // Two held sums compare their terms, which costs no more than working
  // out a hash still to come; a hash at hand on both tells most apart.
  if (a.holds_dense_terms() && b.holds_dense_terms()) {
    if (a.node_for_equality()->hash_known() && b.node_for_equality()->hash_known() && a.hash() != b.hash()) return false;
    return same_dense_terms(a.dense_terms(), b.dense_terms());
  }
  // A sum held as coefficients may meet the same sum held as a list here, so the two forms need
  // the same depth and hash to be found equal.
  if (a.hash() != b.hash()) return false;
  descend = true;
  return true;
}

}  // namespace

namespace {

// Direct recursion for small trees (the common case). Each call spends one
// unit of `budget`; when it runs out the answer is abandoned (false with
// `budget` at 0) and the caller turns to the walk that remembers pairs.
bool equal_recursive(const Expression& a, const Expression& b, std::size_t& budget) noexcept;

bool equal_spans(std::span<const Expression> a, std::span<const Expression> b, std::size_t& budget) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!equal_recursive(a[i], b[i], budget)) return false;
  return true;
}

bool equal_recursive(const Expression& a, const Expression& b, std::size_t& budget) noexcept {
  bool descend;
  if (!shallow_equal(a, b, descend)) return false;
  if (!descend) return true;
  // Only pairs that need a descent are charged; leaves, shared nodes and pairs of sums held as
  // coefficients cost nothing.
  if (budget == 0) return false;
  --budget;
  switch (a.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul:
    case ExprKind::Set: return equal_spans(a.operands(), b.operands(), budget);
    case ExprKind::Pow:
      return equal_recursive(a.base(), b.base(), budget) && equal_recursive(a.exponent(), b.exponent(), budget);
    case ExprKind::Function:
      return a.function_name() == b.function_name() && equal_spans(a.function_args(), b.function_args(), budget);
    default: break;
  }
  // The remaining kinds are compared through the node interface. What the children do not show,
  // such as a relation's type, is left to same_shape and the hash.
  const Node& na = *a.node_for_equality();
  const Node& nb = *b.node_for_equality();
  if (!na.same_shape(nb)) return false;
  std::vector<const Expression*> kids_a, kids_b;
  na.children(kids_a);
  nb.children(kids_b);
  if (kids_a.size() != kids_b.size()) return false;
  for (std::size_t i = 0; i < kids_a.size(); ++i)
    if (!equal_recursive(*kids_a[i], *kids_b[i], budget)) return false;
  return true;
}

// Multiplying one side keeps the order of the pair in the hash; a bare exclusive or would give (a,
// b) and (b, a) the same value.
struct NodePairHash {
  std::size_t operator()(const std::pair<const Node*, const Node*>& p) const noexcept {
    return std::hash<const Node*>()(p.first) * 0x9E3779B97F4A7C15ULL ^ std::hash<const Node*>()(p.second);
  }
};

// Explicit-stack walk for deep or large trees. A pair of nodes is compared
// once: trees that share subtrees (a DAG whose unshared size is
// exponential) cost the number of distinct pairs, not the unshared size.
bool equal_iterative(const Expression& x, const Expression& y) {
  // The two stacks move in step, and each pair on them has passed shallow_equal with descend set,
  // so both entries are compound nodes. The caller ensures this for the first pair.
  std::vector<const Expression*> left{&x}, right{&y};
  std::vector<const Expression*> kids_a, kids_b;
  std::unordered_set<std::pair<const Node*, const Node*>, NodePairHash> compared;
  bool descend;
  while (!left.empty()) {
    const Node& a = *left.back()->node_for_equality();
    const Node& b = *right.back()->node_for_equality();
    left.pop_back();
    right.pop_back();
    // A pair met before can be skipped even if its children are still waiting, since any
    // difference among them ends the whole walk with false.
    if (!compared.insert({&a, &b}).second) continue;
    if (!a.same_shape(b)) return false;
    kids_a.clear();
    kids_b.clear();
    a.children(kids_a);
    b.children(kids_b);
    if (kids_a.size() != kids_b.size()) return false;
    for (std::size_t i = 0; i < kids_a.size(); ++i) {
      if (!shallow_equal(*kids_a[i], *kids_b[i], descend)) return false;
      if (descend) {
        left.push_back(kids_a[i]);
        right.push_back(kids_b[i]);
      }
    }
  }
  return true;
}

// The depth bound limits how far the recursion nests, the node bound how much work it repeats on
// shared subtrees. Take two separately built trees f(t, t), each level using the one below twice:
// 12 levels need 4095 descents and finish, while 13 need 8191, run out and go to the walk, which
// expands 13 pairs.
constexpr std::uint32_t kRecursiveEqualityDepth = 512;
constexpr std::size_t kRecursiveEqualityNodes = 4096;

}  // namespace

bool Expression::operator==(const Expression& other) const noexcept {
  bool descend;
  if (!shallow_equal(*this, other, descend)) return false;
  if (!descend) return true;
  if (depth() <= kRecursiveEqualityDepth) {
    std::size_t budget = kRecursiveEqualityNodes;
    const bool equal = equal_recursive(*this, other, budget);
    // A true answer holds even with the budget spent. A false one is trusted only while budget
    // remains, because at 0 it may just mean that the recursion gave up.
    if (equal || budget > 0) return equal;
  }
  // The walk allocates its stacks and its set, and an exception leaving this noexcept operator
  // would end the program. False then means the comparison could not be completed.
  try {
    return equal_iterative(*this, other);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// ---- Debug text

void Expression::fmt_debug(std::string& out) const {
  // Checked before anything is appended, and with the unshared size, because the text writes out a
  // shared subtree at each place it occurs.
  check_debug_text_room(out, is_compound() ? node_->unshared_size : 1);
  switch (kind_) {
    case ExprKind::Number:
      out += "Number(";
      number().fmt_debug(out);
      out += ')';
      return;
    case ExprKind::Symbol:
      out += "Symbol(";
      symbol().fmt_debug(out);
      out += ')';
      return;
    case ExprKind::Constant:
      out += "Constant(";
      out += constant_name(constant());
      out += ')';
      return;
    default:
      break;
  }
  if (!fits_on_this_stack(node_->depth)) {
    // The limit on the text is a per-thread value, so the capture reads it here, before the switch
    // of stacks, and the scope sets it again for the nested calls.
    run_on_deep_stack([&, end = debug_text_end()] {
      ScopedThreadValue<DebugTextEnd> scope(debug_text_end(), end);
      node_->fmt_debug(out);
    });
    return;
  }
  node_->fmt_debug(out);
}

std::string Expression::fmt_debug() const {
  std::string out;
  fmt_debug(out);
  return out;
}

std::uint8_t Expression::cached_text_structure() const noexcept {
  // Relaxed order is enough because the byte stands alone and no other data is published through
  // it. A leaf has nowhere to keep it: the store is dropped and the read gives 0.
  return is_compound() ? node_->text_structure.load(std::memory_order_relaxed) : 0;
}

void Expression::cache_text_structure(std::uint8_t value) const noexcept {
  if (is_compound()) node_->text_structure.store(value, std::memory_order_relaxed);
}

}  // namespace quorvane::core
