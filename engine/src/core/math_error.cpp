#include "core/math_error.hpp"

#include "core/float_text.hpp"
#include "core/quoted_text.hpp"

namespace quorvane {

namespace {

// Writes "Name { field: value, ... }" pieces.
struct Fields {
  std::string& out;
  bool first = true;
  Fields(std::string& o, std::string_view name) : out(o) {
    out += name;
    out += " { ";
  }
  Fields& name(std::string_view field) {
    if (!first) out += ", ";
    first = false;
    out += field;
    out += ": ";
    return *this;
  }
  Fields& text(std::string_view field, std::string_view value) {
    name(field);
    append_quoted(out, value);
    return *this;
  }
  Fields& expr(std::string_view field, const Expression& value) {
    name(field);
    value.fmt_debug(out);
    return *this;
  }
  Fields& real(std::string_view field, double value) {
    name(field);
    append_float_text(out, value);
    return *this;
  }
  void end() { out += " }"; }
};

}  // namespace

std::string MathError::fmt_debug() const {
  using namespace math_errors;
  std::string out;
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, DomainError>) {
          Fields(out, "DomainError").text("operation", e.operation).expr("value", e.value).text("reason", e.reason).end();
        } else if constexpr (std::is_same_v<E, DivisionByZero>) {
          out += "DivisionByZero";
        } else if constexpr (std::is_same_v<E, Undefined>) {
          Fields(out, "Undefined").expr("expression", e.expression).end();
        } else if constexpr (std::is_same_v<E, NumericOverflow>) {
          Fields(out, "NumericOverflow").text("operation", e.operation).end();
        } else if constexpr (std::is_same_v<E, NotImplemented>) {
          Fields(out, "NotImplemented").text("feature", e.feature).end();
        } else if constexpr (std::is_same_v<E, Pole>) {
          Fields(out, "Pole").text("function", e.function).expr("at", e.at).end();
        } else if constexpr (std::is_same_v<E, BranchCut>) {
          Fields(out, "BranchCut").text("function", e.function).expr("value", e.value).end();
        } else if constexpr (std::is_same_v<E, InvalidInterval>) {
          Fields(out, "InvalidInterval").real("lower", e.lower).real("upper", e.upper).end();
        } else if constexpr (std::is_same_v<E, MaxIterationsReached>) {
          Fields f(out, "MaxIterationsReached");
          f.name("max_iterations");
          out += std::to_string(e.max_iterations);
          f.end();
        } else if constexpr (std::is_same_v<E, ConvergenceFailed>) {
          Fields(out, "ConvergenceFailed").text("reason", e.reason).end();
        } else {
          Fields(out, "NonNumericalResult").expr("expression", e.expression).end();
        }
      },
      v_);
  return out;
}

}  // namespace quorvane
