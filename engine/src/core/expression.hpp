#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "core/expression_allocator.hpp"
#include "core/math_constant.hpp"
#include "core/number.hpp"
#include "core/symbol.hpp"

namespace quorvane::inline core {

class Matrix;
class DenseSumTerms;
struct DenseSumTerm;
struct DenseSumExtent;
struct ComplexData;
struct RelationData;
struct PiecewiseData;
struct IntervalData;
struct MethodCallData;
class CalculusData;
enum class RelationType : std::uint8_t;

// The variants of an expression, in declaration order.
enum class ExprKind : std::uint8_t {
  Number,
  Symbol,
  Add,
  Mul,
  Pow,
  Function,
  Constant,
  Set,
  Complex,
  Matrix,
  Relation,
  Piecewise,
  Interval,
  Calculus,
  MethodCall,
};

enum class Commutativity : std::uint8_t { Commutative, Noncommutative };

namespace detail {
struct Node;
}
class CountedCopies;

// Trees deeper than this are refused by the layers that walk them
// recursively (the parser, the bindings, the formatters).
inline constexpr std::uint32_t kMaxExpressionDepth = 10000;

// The immutable expression tree. Numbers, symbols and constants live inline;
// every compound payload is one shared immutable node with an atomic count,
// so copying is at most one count increment. Releasing a tree is iterative,
// so any depth is safe to drop.
class Expression {
 public:
  // Integer 0.
  Expression() noexcept : int_(0), kind_(ExprKind::Number), sub_(0), counted_(false) {}
  // Copying, moving and dropping leaves and moved-from values touch no
  // count; only a shared payload takes the out-of-line path.
  Expression(const Expression& other) noexcept
      : int_(other.int_), kind_(other.kind_), sub_(other.sub_), counted_(other.counted_) {
    if (counted_) retain_payload();
  }
  Expression(Expression&& other) noexcept
      : int_(other.int_), kind_(other.kind_), sub_(other.sub_), counted_(other.counted_) {
    other.clear();
  }
  // Both assignments take the new value before dropping the old one, which
  // may own the source.
  Expression& operator=(const Expression& other) noexcept {
    Expression copy(other);
    swap(copy);
    return *this;
  }
  Expression& operator=(Expression&& other) noexcept {
    Expression taken(std::move(other));
    swap(taken);
    return *this;
  }
  ~Expression() {
    if (counted_) release_payload();
  }
  void swap(Expression& other) noexcept {
    std::swap(int_, other.int_);
    std::swap(kind_, other.kind_);
    std::swap(sub_, other.sub_);
    std::swap(counted_, other.counted_);
  }

  explicit Expression(const Number& n) noexcept;
  // Takes over the number's value, leaving it Integer 0.
  explicit Expression(Number&& n) noexcept;
  explicit Expression(const Symbol& s) noexcept;
  explicit Expression(MathConstant c) noexcept;

  // ---- Leaves
  static Expression integer(std::int64_t value) noexcept { return Expression(Number::integer(value)); }
  static Expression floating(double value) noexcept { return Expression(Number::from_float(value)); }
  static Expression number(const Number& n) noexcept { return Expression(n); }
  static Expression number(Number&& n) noexcept { return Expression(std::move(n)); }
  static Expression symbol(std::string_view name) { return Expression(Symbol(name)); }
  static Expression symbol(const Symbol& s) noexcept { return Expression(s); }
  static Expression constant(MathConstant c) noexcept { return Expression(c); }
  static Expression pi() noexcept { return Expression(MathConstant::Pi); }
  static Expression e() noexcept { return Expression(MathConstant::E); }
  static Expression i() noexcept { return Expression(MathConstant::I); }
  static Expression infinity() noexcept { return Expression(MathConstant::Infinity); }
  static Expression negative_infinity() noexcept { return Expression(MathConstant::NegativeInfinity); }
  static Expression undefined() noexcept { return Expression(MathConstant::Undefined); }
  // The call undefined() without arguments, the result of failed matrix and
  // power operations (not the constant above).
  static Expression undefined_call();
  // The reduced Rational num/den, never demoted to Integer. A zero
  // denominator gives the constant Undefined.
  static Expression rational(std::int64_t numerator, std::int64_t denominator);
  // A Rational holding the value as given.
  static Expression big_rational(mpq_class value);
  // Integer when the value fits 64 bits, else BigInteger.
  static Expression big_integer(const mpz_class& value);

  // ---- Raw constructors: allocate the node, no simplification.
  static Expression raw_add(std::vector<Expression> terms);
  static Expression raw_mul(std::vector<Expression> factors);
  // The same product of factors moved out of a buffer that the caller
  // keeps for the next one; each factor there is left as Integer 0.
  static Expression raw_mul_from(std::span<Expression> factors);
  static Expression raw_pow(Expression base, Expression exponent);
  // The sum of two or more terms c·x^k, given by rising exponent, held as
  // its coefficients (core/dense_sum.hpp): the same expression as raw_add
  // of those terms' trees in their canonical order.
  static Expression dense_sum(const Symbol& x, std::span<const DenseSumTerm> terms);
  // The same, given the terms' largest exponent and limbs.
  static Expression dense_sum(const Symbol& x, std::span<const DenseSumTerm> terms, DenseSumExtent extent);
  static Expression set(std::vector<Expression> elements);
  static Expression function(std::string_view name, std::vector<Expression> args);
  static Expression complex(Expression real, Expression imag);
  // The dense matrix of the rows, put into its most special form.
  static Expression matrix(std::vector<std::vector<Expression>> rows);
  static Expression matrix(Matrix m);
  static Expression relation(Expression left, Expression right, RelationType type);
  static Expression piecewise(PiecewiseData data);
  static Expression interval(Expression start, Expression end, bool start_inclusive, bool end_inclusive);
  static Expression calculus(CalculusData data);
  static Expression method_call(Expression object, std::string method_name, std::vector<Expression> args);
  static Expression integral(Expression integrand, Symbol variable);
  static Expression definite_integral(Expression integrand, Symbol variable, Expression lower, Expression upper);
  // A limit with direction Both.
  static Expression limit(Expression expression, Symbol variable, Expression point);
  static Expression derivative(Expression expression, Symbol variable, std::uint32_t order);

  // ---- Smart constructors: canonical forms through the simplifier.
  static Expression add(std::vector<Expression> terms);
  static Expression mul(std::vector<Expression> factors);
  static Expression pow(Expression base, Expression exponent);
  static Expression div(Expression numerator, Expression denominator);
  static Expression add(Expression a, Expression b);
  static Expression mul(Expression a, Expression b);
  static Expression sub(Expression a, Expression b);
  static Expression neg(Expression a);
  // a^(-1) through the canonical power (undefined() for a zero a).
  static Expression reciprocal(Expression a);

  // ---- Variant tests
  ExprKind kind() const noexcept { return kind_; }
  bool is(ExprKind k) const noexcept { return kind_ == k; }
  bool is_number() const noexcept { return kind_ == ExprKind::Number; }
  bool is_symbol() const noexcept { return kind_ == ExprKind::Symbol; }
  bool is_add() const noexcept { return kind_ == ExprKind::Add; }
  bool is_mul() const noexcept { return kind_ == ExprKind::Mul; }
  bool is_pow() const noexcept { return kind_ == ExprKind::Pow; }
  bool is_function() const noexcept { return kind_ == ExprKind::Function; }
  bool is_function(std::string_view name) const noexcept;
  bool is_constant() const noexcept { return kind_ == ExprKind::Constant; }
  bool is_constant(MathConstant c) const noexcept {
    return kind_ == ExprKind::Constant && static_cast<MathConstant>(sub_) == c;
  }
  bool is_compound() const noexcept { return kind_ != ExprKind::Number && kind_ != ExprKind::Symbol && kind_ != ExprKind::Constant; }

  // ---- Numbers (preconditions: is_number())
  NumberKind number_kind() const noexcept { return static_cast<NumberKind>(sub_); }
  Number number() const noexcept;
  bool is_integer() const noexcept { return is_number() && number_kind() == NumberKind::Integer; }
  bool is_integer(std::int64_t value) const noexcept { return is_integer() && int_ == value; }
  bool is_float() const noexcept { return is_number() && number_kind() == NumberKind::Float; }
  bool is_big_integer() const noexcept { return is_number() && number_kind() == NumberKind::BigInteger; }
  bool is_rational() const noexcept { return is_number() && number_kind() == NumberKind::Rational; }
  std::int64_t integer_value() const noexcept { return int_; }
  double float_value() const noexcept { return float_; }
  const mpz_class& big_integer_value() const noexcept;
  const mpq_class& rational_value() const noexcept;

  // ---- Symbols and constants
  Symbol symbol() const noexcept { return Symbol(name_, static_cast<SymbolType>(sub_)); }
  std::string_view symbol_name() const noexcept { return name_->text(); }
  // Every byte of the name is printable ASCII; constant time.
  bool symbol_name_printable() const noexcept { return name_->printable; }
  SymbolType symbol_type() const noexcept { return static_cast<SymbolType>(sub_); }
  bool is_symbol(const Symbol& s) const noexcept { return is_symbol() && symbol() == s; }
  MathConstant constant() const noexcept { return static_cast<MathConstant>(sub_); }

  // ---- Compound payloads (each accessor requires its variant)
  // Terms of Add, factors of Mul, elements of Set.
  // The terms of a sum held as coefficients are built on the first call
  // (their number is bounded by the paths that make such sums).
  std::span<const Expression> operands() const noexcept;
  // The number of operands, read without building the terms of such a sum.
  std::size_t operand_count() const noexcept;
  // A sum held as the coefficients of its terms c·x^k.
  bool holds_dense_terms() const noexcept { return kind_ == ExprKind::Add && sub_ != 0; }
  // Those terms by rising exponent (requires holds_dense_terms()).
  DenseSumTerms dense_terms() const noexcept;
  // Those terms in the canonical order of their trees, the order of the
  // operands, worked out on the first call.
  DenseSumTerms dense_terms_in_order() const;
  const Expression& base() const noexcept;
  const Expression& exponent() const noexcept;
  const std::string& function_name() const noexcept;
  std::span<const Expression> function_args() const noexcept;
  const ComplexData& complex_data() const noexcept;
  const Matrix& matrix_data() const noexcept;
  const RelationData& relation_data() const noexcept;
  const PiecewiseData& piecewise_data() const noexcept;
  const IntervalData& interval_data() const noexcept;
  const CalculusData& calculus_data() const noexcept;
  const MethodCallData& method_call_data() const noexcept;

  // ---- Structure
  // Structural equality: no coercion between kinds, order matters.
  bool operator==(const Expression& other) const noexcept;
  // A structural hash consistent with ==.
  std::uint64_t hash() const noexcept;
  // Nesting depth: 0 for leaves, 1 + the deepest child for nodes.
  std::uint32_t depth() const noexcept;
  // Two expressions share one node (then they are equal). Read in place:
  // the orderings ask it of every pair they compare.
  bool same_node(const Expression& other) const noexcept {
    return is_compound() && other.kind_ == kind_ && other.node_ == node_;
  }

  // ---- Texts
  std::string fmt_debug() const;
  void fmt_debug(std::string& out) const;

  // ---- Structural queries
  std::vector<Symbol> find_variables() const;
  template <class SymbolSetT>
  void collect_symbols(SymbolSetT& into) const;
  std::size_t count_variable_occurrences(const Symbol& variable) const;
  Commutativity commutativity() const noexcept;
  // A part that commutativity looks at is noncommutative (cached per node).
  bool has_noncommutative_part() const noexcept;
  bool is_commutative() const { return commutativity() == Commutativity::Commutative; }

  // ---- Canonical simplification
  Expression simplify() const;
  // simplify() of this compound expression is known to give it back
  // unchanged; learnt once by the simplifier and kept with the node.
  bool known_simplified() const noexcept;
  void mark_simplified() const noexcept;

 private:
  friend struct detail::Node;
  friend class CountedCopies;
  // A sum held as coefficients has sub_ 1, so that asking costs no read of
  // its node.
  explicit Expression(detail::Node* node, ExprKind kind, std::uint8_t sub = 0) noexcept
      : node_(node), kind_(kind), sub_(sub), counted_(true) {}
  // Leaves this expression as Integer 0 without releasing anything.
  void clear() noexcept {
    int_ = 0;
    kind_ = ExprKind::Number;
    sub_ = 0;
    counted_ = false;
  }
  void retain_payload() const noexcept;
  void release_payload() noexcept;
  std::uint64_t number_view_hash() const noexcept;
  // Leaves this expression as Integer 0 and hands over its node, if any.
  detail::Node* take_node() noexcept {
    if (!is_compound()) return nullptr;
    detail::Node* n = node_;
    clear();
    return n;
  }
  const detail::Node* node() const noexcept { return node_; }

 public:
  // The payload node of a compound expression (for the core's own walks).
  const detail::Node* node_for_equality() const noexcept { return node_; }
  // A cache on compound nodes for the grouping of like terms, which asks of
  // each rest whether its debug text follows its structure: 0 not known, 1
  // it does, 2 it does not. Leaves always answer 0 and keep nothing.
  std::uint8_t cached_text_structure() const noexcept;
  void cache_text_structure(std::uint8_t value) const noexcept;

 private:
  template <class N>
  const N& as() const noexcept {
    return *static_cast<const N*>(node_);
  }
  void walk_symbols(void (*add)(void*, const Symbol&), void* set) const;

  union {
    std::int64_t int_;
    double float_;
    const detail::SymbolName* name_;
    detail::Node* node_;
    void* big_;  // BigIntegerBox* or RationalBox*
  };
  ExprKind kind_;
  std::uint8_t sub_;  // number kind, symbol type, constant, or 1 for a sum held as coefficients
  bool counted_;      // holds a shared payload: a node or a number box
};

struct ExpressionHash {
  std::size_t operator()(const Expression& e) const noexcept { return static_cast<std::size_t>(e.hash()); }
};

}  // namespace quorvane::core

inline quorvane::core::Expression* std::allocator<quorvane::core::Expression>::allocate(std::size_t n) {
  if (n > std::size_t(-1) / 2 / sizeof(value_type)) throw std::bad_array_new_length();
  // A block of at least one byte, so that an empty request has a size class.
  return static_cast<value_type*>(quorvane::core::detail::pool_allocate(n == 0 ? 1 : n * sizeof(value_type)));
}

inline void std::allocator<quorvane::core::Expression>::deallocate(value_type* block, std::size_t n) noexcept {
  quorvane::core::detail::pool_deallocate(block, n == 0 ? 1 : n * sizeof(value_type));
}

namespace quorvane::inline core {

template <class SymbolSetT>
void Expression::collect_symbols(SymbolSetT& into) const {
  walk_symbols([](void* set, const Symbol& s) { static_cast<SymbolSetT*>(set)->insert(s); }, &into);
}

}  // namespace quorvane::core
