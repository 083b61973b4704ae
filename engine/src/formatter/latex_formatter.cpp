/*
 * Writes an expression tree as LaTeX by recursive descent into one string. write_latex checks the
 * step, writes numbers, symbols and constants itself and hands the other kinds to write_compound,
 * whose helpers call write_latex again for their parts, one level deeper. An empty FormatStatus
 * means success; an error is returned at once through every caller, leaving in the string what was
 * already appended. The functions returning FormatResult wrap this walk in run_formatter.
 */
#include "formatter/latex_formatter.hpp"

#include <cctype>
#include <cmath>
#include <optional>
#include <tuple>

#include "formatter/latex_function_formatter.hpp"
#include "formatter/number_text.hpp"
#include "formatter/piecewise_layout.hpp"
#include "formatter/smart_display_formatter.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline formatter {

namespace {

// The command names carry no trailing space, so a caller that puts a letter straight after one
// must separate them itself.
std::string_view constant_latex(MathConstant c) {
  switch (c) {
    case MathConstant::Pi: return "\\pi";
    case MathConstant::E: return "e";
    case MathConstant::I: return "i";
    case MathConstant::Infinity: return "\\infty";
    case MathConstant::NegativeInfinity: return "-\\infty";
    case MathConstant::Undefined: return "\\text{undefined}";
    case MathConstant::GoldenRatio: return "\\phi";
    case MathConstant::EulerGamma: return "\\gamma";
    case MathConstant::TribonacciConstant: return "\\alpha_3";
  }
  return "";
}

std::string_view relation_latex(RelationType type) {
  switch (type) {
    case RelationType::Equal: return "=";
    case RelationType::NotEqual: return "\\neq";
    case RelationType::Less: return "<";
    case RelationType::LessEqual: return "\\leq";
    case RelationType::Greater: return ">";
    case RelationType::GreaterEqual: return "\\geq";
    case RelationType::Approximate: return "\\approx";
    case RelationType::Similar: return "\\sim";
    case RelationType::Proportional: return "\\propto";
    case RelationType::Congruent: return "\\cong";
  }
  return "=";
}

void write_number(std::string& out, const Number& n) {
  // Only a rational with a denominator other than 1 becomes a fraction, its sign staying in the
  // numerator: -3/4 gives \frac{-3}{4}. Whole rationals and the other numbers take the shared
  // display form.
  if (n.is_rational() && n.rational_value().get_den() != 1) {
    out += "\\frac{";
    append_decimal(out, n.rational_value().get_num());
    out += "}{";
    append_decimal(out, n.rational_value().get_den());
    out += '}';
    return;
  }
  append_number_display(out, n);
}

void write_symbol(std::string& out, const Expression& e) {
  switch (e.symbol_type()) {
    case SymbolType::Matrix:
      out += "\\mathbf{";
      out += e.symbol_name();
      out += '}';
      return;
    case SymbolType::Operator:
      out += "\\hat{";
      out += e.symbol_name();
      out += '}';
      return;
    default: out += e.symbol_name(); return;
  }
}

// Parts joined by a separator, each formatted one level down.
FormatStatus write_joined(std::string& out, std::span<const Expression> parts, std::string_view separator,
                          const LaTeXContext& context, std::uint64_t depth) {
  // The depth is passed on unchanged, so callers add the level themselves. No parts write nothing,
  // which makes an empty set come out as \{\}.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    if (auto error = write_latex(out, parts[i], context, depth)) return error;
  }
  return std::nullopt;
}

// Like write_joined, this expects a depth already raised by the caller. \left and \right must come
// in pairs in LaTeX, and the closing one is reached only when the inner expression succeeds.
FormatStatus write_parenthesized(std::string& out, const Expression& e, const LaTeXContext& context,
                                 std::uint64_t depth) {
  out += "\\left(";
  if (auto error = write_latex(out, e, context, depth)) return error;
  out += "\\right)";
  return std::nullopt;
}

FormatStatus write_sum(std::string& out, std::span<const Expression> terms, const LaTeXContext& context,
                       std::uint64_t depth) {
  // Tested before anything is appended, so a sum with too many terms is refused without partial
  // output.
  if (auto error = check_format_terms(terms.size())) return error;
  if (context.parenthesize_sums) out += "\\left(";
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const Expression* term = &terms[i];
    // From the second term on, a negated term turns into a subtraction: x and -1·y give x - y. The
    // first term has nothing to be subtracted from, so it is written as it stands, sign included.
    if (i > 0 && SmartDisplayFormatter::is_negated_expression(*term)) {
      out += " - ";
      // Takes the second factor as the part without its sign, which relies on the predicate
      // accepting only a product that holds its -1 in first place.
      term = &term->operands()[1];
      // A negated sum keeps its brackets: x - (y + z), not x - y + z.
      if (term->is_add()) {
        if (auto error = write_parenthesized(out, *term, context, depth + 1)) return error;
        continue;
      }
    } else if (i > 0) {
      out += " + ";
    }
    if (auto error = write_latex(out, *term, context, depth + 1)) return error;
  }
  if (context.parenthesize_sums) out += "\\right)";
  return std::nullopt;
}

FormatStatus write_product(std::string& out, const Expression& product, const LaTeXContext& context,
                           std::uint64_t depth) {
  const std::span<const Expression> factors = product.operands();
  if (auto error = check_format_terms(factors.size())) return error;
  // Has to come before the general loop, which would write the reciprocal as a factor with a
  // power. Only the base of the second factor is printed and its exponent dropped, so a·b^-1
  // becomes \frac{a}{b}; the predicate must therefore accept no other exponent.
  if (SmartDisplayFormatter::is_division_expression(product)) {
    out += "\\frac{";
    if (auto error = write_latex(out, factors[0], context, depth + 1)) return error;
    out += "}{";
    if (auto error = write_latex(out, factors[1].base(), context, depth + 1)) return error;
    out += '}';
    return std::nullopt;
  }
  // 2\pi, but never 2-\infty, which reads as a difference.
  const bool tight = factors.size() == 2 && factors[0].is_number() && factors[1].is_constant() &&
                     factors[1].constant() != MathConstant::NegativeInfinity;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (i > 0 && !tight) out += " \\cdot ";
    // A sum as a factor needs brackets, or the product would seem to apply to its first term only:
    // 2 times x + 1 is written 2 \cdot \left(x + 1\right).
    FormatStatus error = factors[i].is_add() ? write_parenthesized(out, factors[i], context, depth + 1)
                                             : write_latex(out, factors[i], context, depth + 1);
    if (error) return error;
  }
  return std::nullopt;
}

// The size is settled and checked before any output or element access. Elements are then fetched
// one at a time through get_element, so a matrix that is not stored densely needs no dense copy
// here.
FormatStatus write_matrix(std::string& out, const Matrix& m, const LaTeXContext& context, std::uint64_t depth) {
  std::uint64_t rows = 0;
  std::uint64_t cols = 0;
  if (const auto* dense = m.get_if<MatrixData>()) {
    rows = dense->rows.size();
    // The first row gives the width of all rows; without rows there is no rows[0] to ask, hence
    // the zero.
    cols = rows == 0 ? 0 : dense->rows[0].size();
  } else {
    std::tie(rows, cols) = m.dimensions();
  }
  std::uint64_t elements = 0;
  // An overflowing product would wrap to a small number and pass the limit: 2^32 rows by 2^32
  // columns wraps to 0. Setting the largest value instead makes the next test refuse it.
  if (__builtin_mul_overflow(rows, cols, &elements)) elements = UINT64_MAX;
  if (elements > kMaxDenseMatrixElements) return FormattingError::too_many_terms(elements, kMaxDenseMatrixElements);
  out += "\\begin{pmatrix} ";
  for (std::uint64_t i = 0; i < rows; ++i) {
    if (i > 0) out += " \\\\ ";
    for (std::uint64_t j = 0; j < cols; ++j) {
      if (j > 0) out += " & ";
      if (auto error = write_latex(out, m.get_element(i, j), context, depth + 1)) return error;
    }
  }
  out += " \\end{pmatrix}";
  return std::nullopt;
}

// A cases environment: one row a piece, value & condition.
constexpr PiecewiseLayout kLatexPiecewise{"\\begin{cases} ", " \\\\ ", " & \\text{if } ", " & \\text{otherwise}",
                                          " \\end{cases}"};

// Helpers that add a level for their own parts get depth as it is, while write_function_latex and
// write_joined are given depth + 1. Keep to this when adding a kind, since check_format_step
// judges by the depth that reaches write_latex.
FormatStatus write_compound(std::string& out, const Expression& e, const LaTeXContext& context, std::uint64_t depth) {
  switch (e.kind()) {
    case ExprKind::Add: return write_sum(out, e.operands(), context, depth);
    case ExprKind::Mul: return write_product(out, e, context, depth);
    case ExprKind::Pow: return write_power_latex(out, e.base(), e.exponent(), context, depth);
    case ExprKind::Function: return write_function_latex(out, e.function_name(), e.function_args(), context, depth + 1);
    case ExprKind::Set:
      out += "\\{";
      if (auto error = write_joined(out, e.operands(), ", ", context, depth + 1)) return error;
      out += "\\}";
      return std::nullopt;
    case ExprKind::Complex: {
      if (auto error = write_latex(out, e.complex_data().real, context, depth + 1)) return error;
      out += " + ";
      if (auto error = write_latex(out, e.complex_data().imag, context, depth + 1)) return error;
      out += 'i';
      return std::nullopt;
    }
    case ExprKind::Matrix: return write_matrix(out, e.matrix_data(), context, depth);
    case ExprKind::Relation: {
      const RelationData& r = e.relation_data();
      if (auto error = write_latex(out, r.left, context, depth + 1)) return error;
      out += ' ';
      out += relation_latex(r.relation_type);
      out += ' ';
      return write_latex(out, r.right, context, depth + 1);
    }
    case ExprKind::Piecewise:
      // write_latex is passed as the callback for the pieces, so they go through the same step
      // check as the other parts.
      return write_piecewise(out, e.piecewise_data(), kLatexPiecewise, write_latex, context, depth);
    case ExprKind::Interval: {
      const IntervalData& iv = e.interval_data();
      // Each end picks its bracket by itself, so a half-open interval such as [0, 1) mixes the
      // two.
      out += iv.start_inclusive ? '[' : '(';
      if (auto error = write_latex(out, iv.start, context, depth + 1)) return error;
      out += ", ";
      if (auto error = write_latex(out, iv.end, context, depth + 1)) return error;
      out += iv.end_inclusive ? ']' : ')';
      return std::nullopt;
    }
    case ExprKind::Calculus: return write_calculus_latex(out, e.calculus_data(), context, depth);
    case ExprKind::MethodCall: {
      const MethodCallData& m = e.method_call_data();
      if (auto error = write_latex(out, m.object, context, depth + 1)) return error;
      out += '.';
      out += m.method_name;
      out += '(';
      if (auto error = write_joined(out, m.args, ", ", context, depth + 1)) return error;
      out += ')';
      return std::nullopt;
    }
    // Numbers, symbols and constants never arrive here from write_latex, which writes them itself.
    // Another kind without a case would add no text and still report success.
    default: return std::nullopt;
  }
}

// Bases that would read differently without parentheses.
bool needs_parenthesized_base(const Expression& base) {
  if (base.is_add() || base.is_mul() || base.is_pow()) return true;
  // The sign bit is also set for -0.0, which is not less than zero yet prints with a minus.
  // Without brackets, the power of a negative base would read as the negative of a power: -2^2
  // instead of \left(-2\right)^2.
  return base.is_number() && (base.number().sign() < 0 || (base.is_float() && std::signbit(base.float_value())));
}

// n for an exponent that is a negative number −n or a negated term −1·n.
std::optional<Expression> negated_exponent(const Expression& exponent) {
  // A negative number is handled here, a product with -1 by the extractor. The result is empty for
  // other exponents, which tells write_power_latex to keep the ordinary form.
  if (exponent.is_number() && exponent.number().sign() < 0) return Expression::neg(exponent);
  return SmartDisplayFormatter::extract_negated_expression(exponent);
}

std::string_view limit_side(LimitDirection direction) {
  switch (direction) {
    case LimitDirection::Left: return "^-";
    case LimitDirection::Right: return "^+";
    default: return "";
  }
}

// Formats one part into a text of its own (for the scripts and limits
// whose layout depends on the part's length).
FormatStatus latex_part(std::string& text, const Expression& e, const LaTeXContext& context, std::uint64_t depth) {
  // Clearing first lets a caller use one string for several parts in turn, but it must append each
  // text before asking for the next.
  text.clear();
  return write_latex(text, e, context, depth);
}

}  // namespace

void append_script(std::string& out, char mark, const std::string& text) {
  out += mark;
  // TeX applies ^ or _ to a single token, so longer text needs braces: 2 gives ^2, while 10 gives
  // ^{10}, as ^10 would raise only the 1. The length is in bytes, so a single character of several
  // bytes is braced too, as is a lone minus.
  if (text.size() == 1 && text[0] != '-') {
    out += text;
  } else {
    out += '{';
    out += text;
    out += '}';
  }
}

FormatStatus write_latex(std::string& out, const Expression& e, const LaTeXContext& context, std::uint64_t depth) {
  // Runs for each node before its text is added, so both the output so far and the depth are
  // checked throughout the walk, not just at the start.
  if (auto error = check_format_step(out, depth)) return error;
  switch (e.kind()) {
    case ExprKind::Number: write_number(out, e.number()); return std::nullopt;
    case ExprKind::Symbol: write_symbol(out, e); return std::nullopt;
    case ExprKind::Constant: out += constant_latex(e.constant()); return std::nullopt;
    default: return write_compound(out, e, context, depth);
  }
}

FormatStatus write_power_latex(std::string& out, const Expression& base, const Expression& exponent,
                               const LaTeXContext& context, std::uint64_t depth) {
  // Tested before the base is looked at, so it covers function calls as well. The radical groups
  // its content, so a sum needs no brackets: x + 1 to the power 1/2 gives \sqrt{x + 1}.
  if (exponent.is_rational() && exponent.rational_value() == mpq_class(1, 2)) {
    out += "\\sqrt{";
    if (auto error = write_latex(out, base, context, depth + 1)) return error;
    out += '}';
    return std::nullopt;
  }
  std::string exponent_text;
  if (base.is_function()) {
    // A negative power of a call is written as its reciprocal: \tan^{-1}(x)
    // would read as the inverse function.
    if (auto magnitude = negated_exponent(exponent)) {
      out += "\\frac{1}{";
      // A magnitude of 1 needs no exponent, so the call is written plainly. Otherwise the function
      // calls itself with the sign removed: sin(x)^-3 gives \frac{1}{\sin^{3}(x)}, and an exponent
      // of -1/2 reaches the square root case under the fraction.
      FormatStatus error = magnitude->is_integer(1) ? write_latex(out, base, context, depth + 1)
                                                    : write_power_latex(out, base, *magnitude, context, depth + 1);
      if (error) return error;
      out += '}';
      return std::nullopt;
    }
    if (auto error = latex_part(exponent_text, exponent, context, depth + 1)) return error;
    // The exponent goes between the name and the arguments, the usual place for powers of
    // functions: sin(x)^2 becomes \sin^{2}(x). That is why the call is put together here and not
    // by write_function_latex.
    out += '\\';
    out += base.function_name();
    out += "^{";
    out += exponent_text;
    out += "}(";
    if (auto error = write_joined(out, base.function_args(), ", ", context, depth + 1)) return error;
    out += ')';
    return std::nullopt;
  }
  FormatStatus error = needs_parenthesized_base(base) ? write_parenthesized(out, base, context, depth + 1)
                                                      : write_latex(out, base, context, depth + 1);
  if (error) return error;
  // Formatted apart from the output because append_script chooses the braces by the finished text.
  if (auto exponent_error = latex_part(exponent_text, exponent, context, depth + 1)) return exponent_error;
  if (exponent_text.size() >= 4 && exponent_text.starts_with("\\{") && exponent_text.ends_with("\\}")) {
    exponent_text = exponent_text.substr(2, exponent_text.size() - 4);
  }
  append_script(out, '^', exponent_text);
  return std::nullopt;
}

// Each form is tried in turn and returns from its own branch. Bounds, points and bodies are all
// written at part_depth, one level below the calculus node.
FormatStatus write_calculus_latex(std::string& out, const CalculusData& data, const LaTeXContext& context,
                                  std::uint64_t depth) {
  const std::uint64_t part_depth = depth + 1;
  std::string text;
  if (const auto* d = data.get_if<DerivativeForm>()) {
    const std::string variable(d->variable.name());
    // The first order leaves out the exponent, giving \frac{d}{dx}; order 2 gives
    // \frac{d^2}{dx^2}. The closing space separates the operator from the expression it applies
    // to.
    if (d->order == 1) {
      out += "\\frac{d}{d" + variable + "} ";
    } else {
      const std::string n = std::to_string(d->order);
      out += "\\frac{d^" + n + "}{d" + variable + "^" + n + "} ";
    }
    return write_latex(out, d->expression, context, part_depth);
  }
  if (const auto* in = data.get_if<IntegralForm>()) {
    out += "\\int";
    // Without bounds the sign stands alone. With them, each is appended before text is filled
    // again: x from 0 to 1 gives \int_0^1 x dx.
    if (in->bounds) {
      if (auto error = latex_part(text, in->bounds->first, context, part_depth)) return error;
      append_script(out, '_', text);
      if (auto error = latex_part(text, in->bounds->second, context, part_depth)) return error;
      append_script(out, '^', text);
    }
    out += ' ';
    if (auto error = write_latex(out, in->integrand, context, part_depth)) return error;
    out += " d";
    out += in->variable.name();
    return std::nullopt;
  }
  if (const auto* lim = data.get_if<LimitForm>()) {
    out += "\\lim_{";
    out += lim->variable.name();
    out += "\\to";
    if (auto error = latex_part(text, lim->point, context, part_depth)) return error;
    const std::string_view side = limit_side(lim->direction);
    // A point that starts with a letter would run into the command name.
    if (std::isalpha(static_cast<unsigned char>(text.empty() ? ' ' : text[0]))) out += ' ';
    // The side mark is a superscript and would attach to the last token of a longer point, so the
    // point is grouped first: -1 from the left gives {-1}^-, while 0 from the right stays 0^+.
    if (!side.empty() && text.size() != 1) {
      out += '{' + text + '}';
    } else {
      out += text;
    }
    out += side;
    out += "} ";
    return write_latex(out, lim->expression, context, part_depth);
  }
  if (const auto* sum = data.get_if<SumForm>()) {
    out += "\\sum_{";
    out += sum->variable.name();
    out += '=';
    // The lower bound can go straight into the output because its braces are always there, holding
    // the variable and equals sign too. The upper bound passes through append_script, so its
    // braces depend on its length: \sum_{i=1}^n but \sum_{i=1}^{10}.
    if (auto error = write_latex(out, sum->start, context, part_depth)) return error;
    out += '}';
    if (auto error = latex_part(text, sum->end, context, part_depth)) return error;
    append_script(out, '^', text);
    out += ' ';
    return write_latex(out, sum->expression, context, part_depth);
  }
  // Reached when the four tests above have failed. std::get throws if the variant holds something
  // else, so a new form needs its own branch before this line.
  const auto& product = std::get<ProductForm>(data.form());
  out += "\\prod_{";
  out += product.variable.name();
  out += '=';
  if (auto error = write_latex(out, product.start, context, part_depth)) return error;
  out += "}^{";
  if (auto error = write_latex(out, product.end, context, part_depth)) return error;
  out += "} ";
  return write_latex(out, product.expression, context, part_depth);
}

FormatResult to_latex_with_depth(const Expression& e, const LaTeXContext& context, std::uint64_t depth) {
  return run_formatter([&](std::string& out) -> FormatStatus {
    // The whole tree is checked once before the walk, so one that is too large fails before any
    // text is made. The depth given is where counting starts, which lets a caller already inside
    // nested output pass on its own level.
    if (auto error = check_format_size(e)) return error;
    return write_latex(out, e, context, depth);
  });
}

FormatResult format_power(const Expression& base, const Expression& exponent, const LaTeXContext& context,
                          std::uint64_t depth) {
  return run_formatter([&](std::string& out) { return write_power_latex(out, base, exponent, context, depth); });
}

FormatResult format_calculus(const CalculusData& data, const LaTeXContext& context, std::uint64_t depth) {
  return run_formatter([&](std::string& out) { return write_calculus_latex(out, data, context, depth); });
}

}  // namespace quorvane::formatter
