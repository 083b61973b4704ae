#include "formatter/solver_latex.hpp"

#include <span>
#include <string_view>

#include "core/display.hpp"
#include "formatter/number_text.hpp"

namespace quorvane {

namespace {

void append_displays_joined(std::string& out, std::span<const Expression> parts, std::string_view separator) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    fmt_display(parts[i], out);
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
      fmt_display(e.base(), out);
      out += "^{";
      fmt_display(e.exponent(), out);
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

}  // namespace quorvane
