#include "formatter/solver_latex.hpp"

#include <span>
#include <string_view>

#include "core/display.hpp"
#include "formatter/number_text.hpp"

namespace quorvane::inline formatter {

namespace {

// A part as the shallow form shows it: a number in its plain display text
// (x^2 reads x^{2}), anything else in the expression's display text.
void append_part(std::string& out, const Expression& part) {
  if (part.is_number()) append_number_display(out, part.number());
  else fmt_display(part, out);
}

void append_displays_joined(std::string& out, std::span<const Expression> parts, std::string_view separator) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    append_part(out, parts[i]);
  }
}

}  // namespace

std::string solver_to_latex(const Expression& e) {
  std::string out;
  switch (e.kind()) {
    case ExprKind::Number: append_number_display(out, e.number()); break;
    case ExprKind::Symbol: out += e.symbol_name(); break;
    case ExprKind::Add: append_displays_joined(out, e.operands(), " + "); break;
    case ExprKind::Mul: append_displays_joined(out, e.operands(), " \\cdot "); break;
    case ExprKind::Pow:
      append_part(out, e.base());
      out += "^{";
      append_part(out, e.exponent());
      out += '}';
      break;
    case ExprKind::Function:
      out += '\\';
      out += e.function_name();
      out += '(';
      append_displays_joined(out, e.function_args(), ", ");
      out += ')';
      break;
    default: out += "\\text{unknown}"; break;
  }
  return out;
}

}  // namespace quorvane::formatter
