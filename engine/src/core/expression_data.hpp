/*
 * Holds the payloads of the compound expressions that need more than a list of operands. Each is a
 * plain aggregate whose children are Expressions held by value, so trees nest through them. The
 * calculus forms share one variant inside CalculusData, which Expression::calculus takes whole and
 * calculus_data() later gives back read-only.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline core {

// The underlying type must match the forward declaration in core/expression.hpp.
enum class RelationType : std::uint8_t {
  Equal,
  NotEqual,
  Less,
  LessEqual,
  Greater,
  GreaterEqual,
  Approximate,
  Similar,
  Proportional,
  Congruent,
};

enum class LimitDirection : std::uint8_t { Both, Left, Right };

std::string_view relation_type_name(RelationType type) noexcept;
std::string_view limit_direction_name(LimitDirection direction) noexcept;

// real + imag·i
struct ComplexData {
  Expression real;
  Expression imag;
};

struct RelationData {
  Expression left;
  Expression right;
  RelationType relation_type;
};

// Pieces are (value, condition) pairs in the written order; the default is
// the value where no condition holds.
struct PiecewiseData {
  std::vector<std::pair<Expression, Expression>> pieces;
  // Kept optional because a default-constructed Expression is Integer 0, which is itself a valid
  // default.
  std::optional<Expression> default_value;
};

struct IntervalData {
  Expression start;
  Expression end;
  bool start_inclusive;
  bool end_inclusive;
};

struct MethodCallData {
  Expression object;
  std::string method_name;
  std::vector<Expression> args;
};

// The five calculus forms.
struct DerivativeForm {
  Expression expression;
  Symbol variable;
  std::uint32_t order;
};

struct IntegralForm {
  Expression integrand;
  Symbol variable;
  // One optional pair, so an integral has both bounds or neither.
  std::optional<std::pair<Expression, Expression>> bounds;  // (lower, upper)
};

struct LimitForm {
  Expression expression;
  Symbol variable;
  Expression point;
  LimitDirection direction;
};

struct SumForm {
  Expression expression;
  Symbol variable;
  Expression start;
  Expression end;
};

struct ProductForm {
  Expression expression;
  Symbol variable;
  Expression start;
  Expression end;
};

// Must list the kinds in the order of CalculusData::Form, since kind() casts the variant index: a
// LimitForm has index 2, which is Limit.
enum class CalculusKind : std::uint8_t { Derivative, Integral, Limit, Sum, Product };

class CalculusData {
 public:
  using Form = std::variant<DerivativeForm, IntegralForm, LimitForm, SumForm, ProductForm>;

  // The constructors are implicit, so a form can be passed straight to Expression::calculus.
  CalculusData(DerivativeForm f) : form_(std::move(f)) {}
  CalculusData(IntegralForm f) : form_(std::move(f)) {}
  CalculusData(LimitForm f) : form_(std::move(f)) {}
  CalculusData(SumForm f) : form_(std::move(f)) {}
  CalculusData(ProductForm f) : form_(std::move(f)) {}

  CalculusKind kind() const noexcept { return static_cast<CalculusKind>(form_.index()); }
  const Form& form() const noexcept { return form_; }
  Form& form() noexcept { return form_; }
  template <class F>
  const F* get_if() const noexcept {
    // Null when another form is held.
    return std::get_if<F>(&form_);
  }
  // The form's own variable.
  const Symbol& variable() const noexcept;

 private:
  Form form_;
};

}  // namespace quorvane::core
