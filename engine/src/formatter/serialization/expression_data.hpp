#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/expression_data.hpp"
#include "core/math_constant.hpp"

namespace quorvane::inline formatter {

class ExpressionData;

// One child record, owned alone; copies are deep.
class DataBox {
 public:
  DataBox(ExpressionData data);
  DataBox(const DataBox& other);
  DataBox(DataBox&&) noexcept = default;
  DataBox& operator=(const DataBox& other);
  DataBox& operator=(DataBox&&) noexcept = default;
  ~DataBox();

  const ExpressionData& operator*() const noexcept { return *ptr_; }
  ExpressionData& operator*() noexcept { return *ptr_; }
  const ExpressionData* operator->() const noexcept { return ptr_.get(); }
  bool operator==(const DataBox& other) const;

 private:
  std::unique_ptr<ExpressionData> ptr_;
};

// The variants of the interchange record, in declaration order.
namespace expression_data {
struct Number {
  std::int64_t value;
  // The decimal digits (with a leading "-" when negative) of an integer
  // beyond 64 bits, written as a JSON number; empty when value holds it.
  std::string digits = {};
  bool operator==(const Number&) const = default;
};
struct Float {
  double value;
  // Bitwise, so that NaN equals itself and -0.0 differs from 0.0.
  bool operator==(const Float& other) const;
};
struct Symbol {
  std::string name;
  bool operator==(const Symbol&) const = default;
};
struct Add {
  std::vector<ExpressionData> terms;
  bool operator==(const Add&) const;
};
struct Mul {
  std::vector<ExpressionData> factors;
  bool operator==(const Mul&) const;
};
struct Pow {
  DataBox base;
  DataBox exponent;
  bool operator==(const Pow&) const = default;
};
struct Function {
  std::string name;
  std::vector<ExpressionData> args;
  bool operator==(const Function&) const;
};
struct Complex {
  DataBox real;
  DataBox imag;
  bool operator==(const Complex&) const = default;
};
struct Constant {
  MathConstant constant;
  bool operator==(const Constant&) const = default;
};
struct Derivative {
  DataBox expression;
  std::string variable;
  std::uint32_t order;
  bool operator==(const Derivative&) const = default;
};
struct Integral {
  DataBox integrand;
  std::string variable;
  std::optional<std::pair<DataBox, DataBox>> bounds;  // (lower, upper)
  bool operator==(const Integral&) const = default;
};
struct Limit {
  DataBox expression;
  std::string variable;
  DataBox approach;
  LimitDirection direction;
  bool operator==(const Limit&) const = default;
};
struct MethodCall {
  DataBox object;
  std::string method_name;
  std::vector<ExpressionData> args;
  bool operator==(const MethodCall&) const;
};
}  // namespace expression_data

enum class DataKind : std::uint8_t {
  Number,
  Float,
  Symbol,
  Add,
  Mul,
  Pow,
  Function,
  Complex,
  Constant,
  Derivative,
  Integral,
  Limit,
  MethodCall,
};

inline constexpr std::size_t kDataKindCount = 13;

// The "type" names of the variants, in declaration order.
inline constexpr std::array<std::string_view, kDataKindCount> DATA_KIND_NAMES = {
    "Number",  "Float",    "Symbol",     "Add",      "Mul",   "Pow",       "Function",
    "Complex", "Constant", "Derivative", "Integral", "Limit", "MethodCall"};

template <class V, class Variant>
inline constexpr bool is_alternative = false;
template <class V, class... Ts>
inline constexpr bool is_alternative<V, std::variant<Ts...>> = (std::is_same_v<V, Ts> || ...);

// The interchange form of an expression: a plain tree that owns all of its
// children, with no shared parts, interned symbols or big numbers.
class ExpressionData {
 public:
  using Variant = std::variant<expression_data::Number, expression_data::Float, expression_data::Symbol,
                               expression_data::Add, expression_data::Mul, expression_data::Pow,
                               expression_data::Function, expression_data::Complex, expression_data::Constant,
                               expression_data::Derivative, expression_data::Integral, expression_data::Limit,
                               expression_data::MethodCall>;

  template <class V>
    requires is_alternative<V, Variant>
  ExpressionData(V v) : v_(std::move(v)) {}

  DataKind kind() const noexcept { return static_cast<DataKind>(v_.index()); }
  std::string_view type_name() const noexcept { return DATA_KIND_NAMES[v_.index()]; }
  const Variant& variant() const noexcept { return v_; }
  Variant& variant() noexcept { return v_; }
  template <class V>
  const V* get_if() const noexcept {
    return std::get_if<V>(&v_);
  }

  bool operator==(const ExpressionData& other) const { return v_ == other.v_; }

 private:
  Variant v_;
};

}  // namespace quorvane::formatter
