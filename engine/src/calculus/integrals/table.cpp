/*
 * Answers integrals that can be read off directly: powers of x, a fixed set of named functions,
 * and the inverse square root of c + k·x². try_table_lookup first separates constant factors from
 * the single factor in x. match turns that factor into a table entry with an integer parameter,
 * and integrate_pattern builds the antiderivative from the two. A factor without an entry goes to
 * inverse_radical instead, and the constants are multiplied back at the end.
 */
#include "calculus/integrals/table.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "calculus/integrals/integral_support.hpp"
#include "core/tree_walk.hpp"
#include "core/zero_one.hpp"
#include "simplify/products.hpp"

namespace quorvane::inline calculus::table {
namespace {

using integrals::call;
using integrals::product;
using integrals::sum;

// Functions of a·x with any integer a, and those of x alone.
constexpr std::array<std::pair<std::string_view, TableEntry>, 3> kLinearArgument{{
    {"exp", TableEntry::Exponential},
    {"sin", TableEntry::Sine},
    {"cos", TableEntry::Cosine},
}};
// match accepts these only with coefficient 1, so tan(x) has an entry and tan(2·x) has none;
// integrate_pattern can therefore ignore the parameter for them.
constexpr std::array<std::pair<std::string_view, TableEntry>, 8> kPlainArgument{{
    {"ln", TableEntry::Logarithm},
    {"tan", TableEntry::Tangent},
    {"cot", TableEntry::Cotangent},
    {"sec", TableEntry::Secant},
    {"csc", TableEntry::Cosecant},
    {"sinh", TableEntry::HyperbolicSine},
    {"cosh", TableEntry::HyperbolicCosine},
    {"tanh", TableEntry::HyperbolicTangent},
}};

template <std::size_t N>
std::optional<TableEntry> entry_named(const std::array<std::pair<std::string_view, TableEntry>, N>& table,
                                      std::string_view name) {
  for (const auto& [n, entry] : table)
    if (n == name) return entry;
  return std::nullopt;
}

// The coefficient a of an argument x or a·x (a 64-bit Integer, either order).
std::optional<std::int64_t> linear_coefficient(const Expression& arg, const Symbol& x) {
  if (arg.is_symbol(x)) return 1;
  // Exactly two factors are accepted: −3·x gives −3, while 2·x·y and a fractional coefficient give
  // none.
  if (!arg.is_mul() || arg.operands().size() != 2) return std::nullopt;
  const Expression& a = arg.operands()[0];
  const Expression& b = arg.operands()[1];
  if (a.is_integer() && b.is_symbol(x)) return a.integer_value();
  if (b.is_integer() && a.is_symbol(x)) return b.integer_value();
  return std::nullopt;
}

// Recognises one half written out as the product 1·2^(−1), in that operand order. A rational
// number 1/2 is not a product and does not match.
bool is_one_half_product(const Expression& e) {
  if (!e.is_mul() || e.operands().size() != 2) return false;
  const Expression& two_inverse = e.operands()[1];
  return e.operands()[0].is_integer(1) && two_inverse.is_pow() && two_inverse.base().is_integer(2) &&
         two_inverse.exponent().is_integer(-1);
}

// The second value is the exponent for Power and the coefficient of x for functions. It is 0 for
// Reciprocal and SquareRoot, whose formulas do not use it.
std::optional<std::pair<TableEntry, std::int64_t>> match(const Expression& v, const Symbol& x) {
  if (v.is_symbol(x)) return std::pair{TableEntry::Power, std::int64_t{1}};
  if (v.is_pow() && v.base().is_symbol(x)) {
    const Expression& n = v.exponent();
    if (n.is_integer()) {
      // Kept apart from Power because that rule divides by n + 1, which is 0 here.
      if (n.integer_value() == -1) return std::pair{TableEntry::Reciprocal, std::int64_t{0}};
      return std::pair{TableEntry::Power, n.integer_value()};
    }
    if (is_one_half_product(n)) return std::pair{TableEntry::SquareRoot, std::int64_t{0}};
    return std::nullopt;
  }
  if (!v.is_function() || v.function_args().size() != 1) return std::nullopt;
  const std::string& name = v.function_name();
  const Expression& arg = v.function_args()[0];
  // Handled before the linear arguments because the square root entry covers x alone; sqrt(2·x)
  // gives none.
  if (name == "sqrt") {
    if (arg.is_symbol(x)) return std::pair{TableEntry::SquareRoot, std::int64_t{0}};
    return std::nullopt;
  }
  const auto a = linear_coefficient(arg, x);
  if (!a) return std::nullopt;
  if (auto entry = entry_named(kLinearArgument, name)) return std::pair{*entry, *a};
  if (auto entry = entry_named(kPlainArgument, name); entry && *a == 1) return std::pair{*entry, std::int64_t{1}};
  return std::nullopt;
}

// The numbers (c, k) of c + k·x², in either order of the terms.
std::optional<std::pair<Expression, Expression>> constant_plus_square(const Expression& e, const Symbol& x) {
  if (!e.is_add() || e.operands().size() != 2) return std::nullopt;
  const auto square_coefficient = [&](const Expression& t) -> std::optional<Expression> {
    const auto is_square = [&](const Expression& p) { return p.is_pow() && p.base().is_symbol(x) && p.exponent().is_integer(2); };
    if (is_square(t)) return Expression::integer(1);
    // The number must be the first factor, so 9·x² is read as 9.
    if (t.is_mul() && t.operands().size() == 2 && t.operands()[0].is_number() && is_square(t.operands()[1]))
      return t.operands()[0];
    return std::nullopt;
  };
  // Tries each term as the constant and the other as the square. 4 − 9·x² gives c = 4 and k = −9.
  for (std::size_t i = 0; i < 2; ++i) {
    const Expression& c = e.operands()[i];
    // Floats are turned away because inverse_radical goes on with exact fractions and compares
    // signs on them.
    if (!c.is_number() || c.number().is_float()) continue;
    if (auto k = square_coefficient(e.operands()[1 - i]); k && !k->number().is_float()) return std::pair{c, *k};
  }
  return std::nullopt;
}

// (c + k·x²)^(−1/2): asin(√(−k/c)·x)/√(−k) for c > 0 > k, and
// ln|√k·x + √(c + k·x²)|/√k for k > 0.
std::optional<Expression> inverse_radical(const Expression& v, const Symbol& x) {
  // The exponent has to be an exact rational −1/2; the kind is tested before the value is read.
  if (!v.is_pow() || !v.exponent().is_rational() || v.exponent().rational_value() != mpq_class(-1, 2)) return std::nullopt;
  auto ck = constant_plus_square(v.base(), x);
  if (!ck) return std::nullopt;
  const mpq_class c = ck->first.number().to_mpq(), k = ck->second.number().to_mpq();
  const Expression half = Expression::rational(1, 2), minus_half = Expression::rational(-1, 2);
  const Expression var = Expression::symbol(x);
  // For 4 − 9·x² the scale is √(9/4) = 3/2 and the factor in front is 9^(−1/2) = 1/3, which gives
  // arcsin(3/2·x)/3.
  if (sgn(k) < 0 && sgn(c) > 0) {
    const Expression scale = integrals::power(rational_expression(-k / c), half);
    return product({integrals::power(rational_expression(-k), minus_half), call("arcsin", product({scale, var}))});
  }
  // c may have either sign here. With c = −1 and k = 1 the result is ln|x + √(x² − 1)|, and the
  // absolute value is needed because the sum is negative for x below −1.
  if (sgn(k) > 0) {
    const Expression inner = sum({product({integrals::power(rational_expression(k), half), var}), integrals::power(v.base(), half)});
    return product({integrals::power(rational_expression(k), minus_half), integrals::ln_abs(inner)});
  }
  // Left over are k = 0 and the case where k is negative and c is not positive, where the radicand
  // is positive for no real x.
  return std::nullopt;
}

Expression scaled_argument(std::int64_t a, const Symbol& x) {
  Expression var = Expression::symbol(x);
  if (a == 1) return var;
  return product({Expression::integer(a), var});
}

}  // namespace

// Walks with an explicit stack instead of recursion, so a deep expression does not use up the call
// stack. Finding x makes the visitor return false.
bool is_constant_wrt(const Expression& e, const Symbol& x) {
  return walk_tree(e, [&](const Expression* node, std::vector<const Expression*>& stack) {
    switch (node->kind()) {
      case ExprKind::Number:
      case ExprKind::Constant: return true;
      case ExprKind::Symbol: return !node->is_symbol(x);
      case ExprKind::Add:
      case ExprKind::Mul:
        for (const Expression& o : node->operands()) stack.push_back(&o);
        return true;
      case ExprKind::Pow:
        stack.push_back(&node->base());
        stack.push_back(&node->exponent());
        return true;
      case ExprKind::Function:
        for (const Expression& a : node->function_args()) stack.push_back(&a);
        return true;
      // Other kinds of node count as depending on x, so they are never pulled out as a constant
      // factor.
      default: return false;
    }
  });
}

// Expects a pair made by match; Power with parameter −1 in particular must not arrive here, as its
// divisor would be 0.
std::optional<Expression> integrate_pattern(TableEntry entry, std::int64_t parameter, const Symbol& x) {
  const Expression var = Expression::symbol(x);
  // Passing through decimal text keeps all 64 bits even where long is narrower.
  const mpz_class n(std::to_string(parameter));
  const auto one_over = [](std::int64_t sign, const mpz_class& d) { return integrals::exact_ratio(sign, mpq_class(d)); };
  switch (entry) {
    case TableEntry::Power: {
      // Adding in big integers keeps the largest 64-bit exponent from overflowing. x³ gives
      // 1/4·x⁴, and x^(−2) gives −1·x^(−1).
      const mpz_class n1 = n + 1;
      auto k = one_over(1, n1);
      if (!k) return std::nullopt;
      return product({*k, integrals::power(var, Expression::big_integer(n1))});
    }
    case TableEntry::Reciprocal: return integrals::ln_abs(var);
    case TableEntry::SquareRoot:
      return product({Expression::rational(2, 3), integrals::power(var, Expression::rational(3, 2))});
    case TableEntry::Exponential: {
      // Coefficient 1 returns the plain call without a factor 1 in front; exp(3·x) goes on to
      // 1/3·exp(3·x).
      if (parameter == 1) return call("exp", var);
      auto k = one_over(1, n);
      if (!k) return std::nullopt;
      return product({*k, call("exp", scaled_argument(parameter, x))});
    }
    case TableEntry::Logarithm:
      return sum({product({var, call("ln", var)}), product({Expression::integer(-1), var})});
    case TableEntry::Sine: {
      // The minus sign sits in the ratio, so sin(2·x) gives −1/2·cos(2·x).
      auto k = one_over(-1, n);
      if (!k) return std::nullopt;
      return product({*k, call("cos", scaled_argument(parameter, x))});
    }
    case TableEntry::Cosine: {
      if (parameter == 1) return call("sin", var);
      auto k = one_over(1, n);
      if (!k) return std::nullopt;
      return product({*k, call("sin", scaled_argument(parameter, x))});
    }
    // The cosine changes sign, so the logarithm takes its absolute value.
    case TableEntry::Tangent: return product({Expression::integer(-1), integrals::ln_abs(call("cos", var))});
    case TableEntry::Cotangent: return integrals::ln_abs(call("sin", var));
    case TableEntry::Secant: return integrals::ln_abs(sum({call("sec", var), call("tan", var)}));
    case TableEntry::Cosecant:
      return product({Expression::integer(-1), integrals::ln_abs(sum({call("csc", var), call("cot", var)}))});
    case TableEntry::HyperbolicSine: return call("cosh", var);
    case TableEntry::HyperbolicCosine: return call("sinh", var);
    // cosh is at least 1 for real x, so no absolute value is needed.
    case TableEntry::HyperbolicTangent: return call("ln", call("cosh", var));
  }
  return std::nullopt;
}

// Works on e as given, without simplifying it. 5·exp(2·x) splits into c = 5 and v = exp(2·x), and
// the result is 5 times 1/2·exp(2·x).
std::optional<Expression> try_table_lookup(const Expression& e, const Symbol& x) {
  Expression c = Expression::integer(1);
  Expression v = e;
  if (e.is_mul()) {
    std::vector<Expression> constants;
    const Expression* variable_part = nullptr;
    std::size_t variable_parts = 0;
    for (const Expression& factor : e.operands()) {
      if (is_constant_wrt(factor, x)) {
        constants.push_back(factor);
      } else {
        ++variable_parts;
        variable_part = &factor;
      }
    }
    // With two factors in x, as in x·sin(x), or with none, v stays the whole product. Neither
    // match nor inverse_radical accepts a product, so the lookup then gives none.
    if (variable_parts == 1 && !constants.empty()) {
      v = *variable_part;
      c = constants.size() == 1 ? constants[0] : simplify_multiplication(constants);
    }
  }
  const auto entry = match(v, x);
  // inverse_radical runs only when match finds no entry; an entry whose formula fails is not tried
  // again there.
  auto r = entry ? integrate_pattern(entry->first, entry->second, x) : inverse_radical(v, x);
  if (!r) return std::nullopt;
  if (is_one(c)) return r;
  return product({c, *r});
}

}  // namespace quorvane::calculus::table
