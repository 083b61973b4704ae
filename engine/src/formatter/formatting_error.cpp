/*
 * Renders a formatting error as debug text by visiting the variant inside it with one overload for
 * each alternative. Numbers are written plainly, while free text goes through append_quoted.
 */
#include "formatter/formatting_error.hpp"

#include "core/quoted_text.hpp"

namespace quorvane::inline formatter {

namespace {

// Holds a reference to the caller's string, so its const call operators can append to it and it
// must not outlive that string. An alternative without a matching overload would stop std::visit
// from compiling. A count of 5 with a limit of 3 gives "TooManyTerms { count: 5, limit: 3 }".
struct DebugText {
  std::string& out;
  void operator()(const formatting_errors::RecursionLimitExceeded& e) const {
    out += "RecursionLimitExceeded { depth: " + std::to_string(e.depth) + ", limit: " + std::to_string(e.limit) + " }";
  }
  void operator()(const formatting_errors::UnsupportedExpression& e) const {
    out += "UnsupportedExpression { expr_type: ";
    append_quoted(out, e.expr_type);
    out += ", target_format: ";
    out += math_language_name(e.target_format);
    out += " }";
  }
  void operator()(const formatting_errors::TooManyTerms& e) const {
    out += "TooManyTerms { count: " + std::to_string(e.count) + ", limit: " + std::to_string(e.limit) + " }";
  }
  void operator()(const formatting_errors::InvalidMathConstruct& e) const {
    out += "InvalidMathConstruct { reason: ";
    append_quoted(out, e.reason);
    out += " }";
  }
  void operator()(const formatting_errors::MemoryLimitExceeded&) const { out += "MemoryLimitExceeded"; }
  void operator()(const formatting_errors::SerializationError& e) const {
    out += "SerializationError { message: ";
    append_quoted(out, e.message);
    out += " }";
  }
};

}  // namespace

std::string FormattingError::fmt_debug() const {
  std::string out;
  std::visit(DebugText{out}, v_);
  return out;
}

}  // namespace quorvane::formatter
