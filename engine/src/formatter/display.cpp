/*
 * Turns an expression into plain readable text by walking its tree and appending to one output
 * string. write picks the form by kind and hands sums, products, matrices and lists to helpers,
 * which call write again for their parts. display_text starts from an empty string and goes
 * through fmt_display, which keeps whatever its string already holds.
 */
#include "core/display.hpp"

#include <string_view>

#include "core/deep_walk.hpp"
#include "core/expression_data.hpp"
#include "formatter/smart_display_formatter.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline core {

namespace {

// The closing question mark is reached only for a value that is none of the listed enumerators.
std::string_view relation_symbol(RelationType type) noexcept {
  switch (type) {
    case RelationType::Equal: return "=";
    case RelationType::NotEqual: return "≠";
    case RelationType::Less: return "<";
    case RelationType::LessEqual: return "≤";
    case RelationType::Greater: return ">";
    case RelationType::GreaterEqual: return "≥";
    case RelationType::Approximate: return "≈";
    case RelationType::Similar: return "∼";
    case RelationType::Proportional: return "∝";
    case RelationType::Congruent: return "≅";
  }
  return "?";
}

// Declared ahead of the helpers because they and write call each other.
void write(const Expression& e, std::string& out);

void write_joined(std::span<const Expression> items, std::string_view separator, std::string& out) {
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k) out += separator;
    write(items[k], out);
  }
}

void write_sum(std::span<const Expression> terms, std::string& out) {
  if (terms.empty()) {
    // A sum without terms has the value 0, just as a product without factors has the value 1.
    out += '0';
    return;
  }
  for (std::size_t k = 0; k < terms.size(); ++k) {
    if (const auto negated = SmartDisplayFormatter::extract_negated_expression(terms[k])) {
      // The sign of a negated term becomes the separator: x and a negated y give "x - y" rather
      // than "x + -y". A negated first term gets a bare minus without spaces.
      out += k == 0 ? "-" : " - ";
      write(*negated, out);
    } else {
      if (k) out += " + ";
      write(terms[k], out);
    }
  }
}

void write_product(const Expression& e, std::string& out) {
  const auto factors = e.operands();
  if (factors.empty()) {
    out += '1';
  } else if (SmartDisplayFormatter::is_division_expression(e)) {
    write(factors[0], out);
    out += " / ";
    // Reads the base of the second factor, so is_division_expression must accept only products
    // whose second factor is a power. For x and y^-1 the text is "x / y".
    write(factors[1].base(), out);
  } else {
    write_joined(factors, " * ", out);
  }
}

void write_matrix(const Matrix& m, std::string& out) {
  // Dividing the limit by rows, instead of multiplying rows by cols, avoids a 64-bit overflow for
  // huge special forms. The test for zero rows keeps that division valid.
  const auto [rows, cols] = m.dimensions();
  // A special form of huge size is shown by its record rather than
  // element by element.
  if (rows != 0 && cols > kMaxDenseMatrixElements / rows) {
    m.fmt_debug(out);
    return;
  }
  // Rows become nested lists: a 2 by 2 matrix reads [[1, 2], [3, 4]], and one without rows reads
  // [].
  out += '[';
  for (std::uint64_t i = 0; i < rows; ++i) {
    if (i) out += ", ";
    out += '[';
    for (std::uint64_t j = 0; j < cols; ++j) {
      if (j) out += ", ";
      write(m.get_element(i, j), out);
    }
    out += ']';
  }
  out += ']';
}

void write(const Expression& e, std::string& out) {
  switch (e.kind()) {
    case ExprKind::Number:
      e.number().fmt_debug(out);
      return;
    case ExprKind::Symbol:
      out += e.symbol_name();
      return;
    case ExprKind::Constant:
      out += constant_name(e.constant());
      return;
    case ExprKind::Add:
      write_sum(e.operands(), out);
      return;
    case ExprKind::Mul:
      write_product(e, out);
      return;
    case ExprKind::Pow:
      write(e.base(), out);
      out += '^';
      write(e.exponent(), out);
      return;
    case ExprKind::Function:
      out += e.function_name();
      out += '(';
      write_joined(e.function_args(), ", ", out);
      out += ')';
      return;
    case ExprKind::Set:
      out += '{';
      write_joined(e.operands(), ", ", out);
      out += '}';
      return;
    case ExprKind::Complex:
      write(e.complex_data().real, out);
      out += " + ";
      write(e.complex_data().imag, out);
      out += 'i';
      return;
    case ExprKind::Matrix:
      write_matrix(e.matrix_data(), out);
      return;
    case ExprKind::Relation: {
      const RelationData& r = e.relation_data();
      write(r.left, out);
      out += ' ';
      out += relation_symbol(r.relation_type);
      out += ' ';
      write(r.right, out);
      return;
    }
    case ExprKind::MethodCall: {
      const MethodCallData& m = e.method_call_data();
      write(m.object, out);
      out += '.';
      out += m.method_name;
      out += '(';
      write_joined(m.args, ", ", out);
      out += ')';
      return;
    }
    case ExprKind::Piecewise:
    case ExprKind::Interval:
    case ExprKind::Calculus:
      // These kinds have no layout of their own here and show their debug text.
      e.fmt_debug(out);
      return;
  }
}

}  // namespace

void fmt_display(const Expression& e, std::string& out) {
  // write recurses for each nesting level, so it is run through walk_on_fitting_stack instead of
  // being called directly.
  walk_on_fitting_stack(e, [&] {
    write(e, out);
    return true;
  });
}

std::string display_text(const Expression& e) {
  std::string out;
  fmt_display(e, out);
  return out;
}

}  // namespace quorvane::core
