/*
 * Writes expressions as one line of plain text, with Unicode or ASCII signs as the context asks.
 * write_simple is the recursive entry: it checks the limits, prints numbers, symbols and constants
 * directly and sends other kinds to write_compound, whose helpers call write_simple again for the
 * parts with a larger depth. Parentheses are decided by the parent, which knows where the part
 * will stand. A FormatStatus of nullopt means success; an error is passed up at once and leaves
 * unfinished text in out, so out is meaningful only on success.
 */
#include "formatter/simple_formatter.hpp"

#include <algorithm>
#include <cmath>

#include "core/expression_data.hpp"
#include "formatter/number_text.hpp"
#include "formatter/piecewise_layout.hpp"
#include "formatter/smart_display_formatter.hpp"

namespace quorvane::inline formatter {

namespace {

std::string_view constant_text(MathConstant c) {
  switch (c) {
    case MathConstant::Pi: return "π";
    case MathConstant::E: return "e";
    case MathConstant::I: return "i";
    case MathConstant::Infinity: return "∞";
    case MathConstant::NegativeInfinity: return "-∞";
    case MathConstant::Undefined: return "undefined";
    case MathConstant::GoldenRatio: return "φ";
    case MathConstant::EulerGamma: return "γ";
    case MathConstant::TribonacciConstant: return "T";
  }
  return "";
}

std::string_view relation_sign(RelationType type, bool unicode) {
  switch (type) {
    case RelationType::Equal: return "=";
    case RelationType::NotEqual: return unicode ? "≠" : "!=";
    case RelationType::Less: return "<";
    case RelationType::LessEqual: return unicode ? "≤" : "<=";
    case RelationType::Greater: return ">";
    case RelationType::GreaterEqual: return unicode ? "≥" : ">=";
    case RelationType::Approximate: return unicode ? "≈" : "~=";
    case RelationType::Similar: return unicode ? "∼" : "~";
    case RelationType::Proportional: return unicode ? "∝" : "prop";
    case RelationType::Congruent: return unicode ? "≅" : "cong";
  }
  return "=";
}

void write_number(std::string& out, const Number& n, const SimpleContext& context) {
  // The precision applies to floats alone and is capped at kMaxFloatPrecision; integers and
  // rationals keep their usual display even when it is set.
  if (n.is_float() && context.float_precision) {
    append_fixed_float(out, n.float_value(), std::min(*context.float_precision, kMaxFloatPrecision));
    return;
  }
  append_number_display(out, n);
}

// The depth is handed on unchanged, here and in write_joined, so callers add the level themselves.
FormatStatus write_wrapped(std::string& out, const Expression& e, bool wrap, const SimpleContext& context,
                           std::uint64_t depth) {
  if (wrap) out += '(';
  if (auto error = write_simple(out, e, context, depth)) return error;
  if (wrap) out += ')';
  return std::nullopt;
}

FormatStatus write_joined(std::string& out, std::span<const Expression> parts, const SimpleContext& context,
                          std::uint64_t depth) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += ", ";
    if (auto error = write_simple(out, parts[i], context, depth)) return error;
  }
  return std::nullopt;
}

FormatStatus write_sum(std::string& out, std::span<const Expression> terms, const SimpleContext& context,
                       std::uint64_t depth) {
  if (auto error = check_format_terms(terms.size())) return error;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    // From the second term on, a negated term is joined by a minus sign, and its second operand is
    // what gets subtracted. The first term has nothing before it to subtract from and is written
    // as it stands.
    if (i > 0 && SmartDisplayFormatter::is_negated_expression(terms[i])) {
      out += " - ";
      const Expression& negated = terms[i].operands()[1];
      // A subtracted sum needs parentheses: a - (b + c) without them would read as a - b + c and
      // change the sign of c.
      if (auto error = write_wrapped(out, negated, negated.is_add(), context, depth + 1)) return error;
      continue;
    }
    if (i > 0) out += " + ";
    if (auto error = write_simple(out, terms[i], context, depth + 1)) return error;
  }
  return std::nullopt;
}

FormatStatus write_product(std::string& out, const Expression& product, const SimpleContext& context,
                           std::uint64_t depth) {
  const std::span<const Expression> factors = product.operands();
  if (auto error = check_format_terms(factors.size())) return error;
  // A division is a product whose second factor is a power with the denominator as its base, so
  // factors[1].base() may be read only after this test.
  if (SmartDisplayFormatter::is_division_expression(product)) {
    const Expression& denominator = factors[1].base();
    if (auto error = write_wrapped(out, factors[0], factors[0].is_add(), context, depth + 1)) return error;
    out += " / ";
    // Products and fractions below the slash are wrapped as well as sums: x / (y * z) without
    // parentheses would read as (x / y) * z. A rational whose denominator is 1 prints as a whole
    // number and needs none.
    const bool fraction = denominator.is_rational() && denominator.rational_value().get_den() != 1;
    return write_wrapped(out, denominator, denominator.is_add() || denominator.is_mul() || fraction, context,
                         depth + 1);
  }
  const std::string_view sign = context.use_unicode ? " × " : " * ";
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (i > 0) out += sign;
    if (auto error = write_wrapped(out, factors[i], factors[i].is_add(), context, depth + 1)) return error;
  }
  return std::nullopt;
}

// Bases that would read differently without parentheses.
bool needs_parenthesized_base(const Expression& base) {
  // Without parentheses (x^2)^3 would read as x^(2^3), and (a * b)^2 would square b alone.
  if (base.is_add() || base.is_mul() || base.is_pow()) return true;
  if (!base.is_number()) return false;
  const Number n = base.number();
  // A minus sign in front would seem to apply to the whole power, as in -2^2 against (-2)^2.
  // Negative zero is not below zero yet carries a sign, hence the signbit test.
  return n.sign() < 0 || (n.is_float() && std::signbit(n.float_value())) ||
         (n.is_rational() && n.rational_value().get_den() != 1);
}

FormatStatus write_power(std::string& out, const Expression& power, const SimpleContext& context,
                         std::uint64_t depth) {
  const Expression& base = power.base();
  if (auto error = write_wrapped(out, base, needs_parenthesized_base(base), context, depth + 1)) return error;
  // Written to a string of its own first, because the text itself decides whether parentheses are
  // needed.
  std::string exponent;
  if (auto error = write_simple(exponent, power.exponent(), context, depth + 1)) return error;
  // A leading minus, a space or a slash calls for parentheses: x^(-1), x^(a + b), and also x^(f(a,
  // b)) because of the space after the comma. A power as exponent has none of these and gives
  // x^y^z, which stays distinct from (x^y)^z since a power as base is wrapped.
  const bool wrap = !exponent.empty() && (exponent[0] == '-' || exponent.find(' ') != std::string::npos ||
                                          exponent.find('/') != std::string::npos);
  out += wrap ? "^(" : "^";
  out += exponent;
  if (wrap) out += ')';
  return std::nullopt;
}

// {value if condition, ..., default otherwise}
constexpr PiecewiseLayout kPlainPiecewise{"{", ", ", " if ", " otherwise", "}"};

FormatStatus write_compound(std::string& out, const Expression& e, const SimpleContext& context,
                            std::uint64_t depth) {
  switch (e.kind()) {
    case ExprKind::Add: return write_sum(out, e.operands(), context, depth);
    case ExprKind::Mul: return write_product(out, e, context, depth);
    case ExprKind::Pow: return write_power(out, e, context, depth);
    case ExprKind::Function: {
      const auto args = e.function_args();
      // A function without arguments prints as its bare name, unlike a method call, which keeps
      // its empty parentheses.
      if (args.empty()) {
        out += e.function_name();
        return std::nullopt;
      }
      if (auto error = check_format_terms(args.size())) return error;
      out += e.function_name();
      out += '(';
      if (auto error = write_joined(out, args, context, depth + 1)) return error;
      out += ')';
      return std::nullopt;
    }
    case ExprKind::Relation: {
      const RelationData& r = e.relation_data();
      if (auto error = write_simple(out, r.left, context, depth + 1)) return error;
      out += ' ';
      out += relation_sign(r.relation_type, context.use_unicode);
      out += ' ';
      return write_simple(out, r.right, context, depth + 1);
    }
    case ExprKind::Piecewise:
      return write_piecewise(out, e.piecewise_data(), kPlainPiecewise, write_simple, context, depth);
    case ExprKind::Interval: {
      const IntervalData& iv = e.interval_data();
      // The bracket shows whether an end belongs to the interval: including 0 but not 1 gives [0,
      // 1).
      out += iv.start_inclusive ? '[' : '(';
      if (auto error = write_simple(out, iv.start, context, depth + 1)) return error;
      out += ", ";
      if (auto error = write_simple(out, iv.end, context, depth + 1)) return error;
      out += iv.end_inclusive ? ']' : ')';
      return std::nullopt;
    }
    case ExprKind::MethodCall: {
      const MethodCallData& m = e.method_call_data();
      if (auto error = write_simple(out, m.object, context, depth + 1)) return error;
      out += '.';
      out += m.method_name;
      out += '(';
      if (auto error = write_joined(out, m.args, context, depth + 1)) return error;
      out += ')';
      return std::nullopt;
    }
    // Kinds without a case above, such as sets, matrices, complex values and calculus forms, print
    // as this word and still count as success.
    default: out += "unknown"; return std::nullopt;
  }
}

}  // namespace

FormatStatus write_simple(std::string& out, const Expression& e, const SimpleContext& context, std::uint64_t depth) {
  // Runs for every node before anything is written for it, so the recursion and the growth of out
  // are checked step by step.
  if (auto error = check_format_step(out, depth)) return error;
  switch (e.kind()) {
    case ExprKind::Number: write_number(out, e.number(), context); return std::nullopt;
    case ExprKind::Symbol: out += e.symbol_name(); return std::nullopt;
    case ExprKind::Constant: out += constant_text(e.constant()); return std::nullopt;
    default: return write_compound(out, e, context, depth);
  }
}

// The size of the whole expression is checked once, before the first write. A starting depth above
// 0 makes levels already used by the caller count towards the limit.
FormatResult to_simple_with_depth(const Expression& e, const SimpleContext& context, std::uint64_t depth) {
  return run_formatter([&](std::string& out) -> FormatStatus {
    if (auto error = check_format_size(e)) return error;
    return write_simple(out, e, context, depth);
  });
}

}  // namespace quorvane::formatter
