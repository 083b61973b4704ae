/*
 * Turns an expression tree into bracketed head-and-argument text by recursive descent, appending
 * to one shared output string. The entry point checks the size of the whole tree once;
 * write_wolfram then checks each node's step, writes numbers, symbols and constants itself and
 * hands other kinds to a WolframWriter. The writer's methods come back through part() for every
 * child, so no child skips the step check. A status holding a value is an error and is returned at
 * once, which leaves the text written so far in the output; an empty status means success.
 */
#include "formatter/wolfram_formatter.hpp"

#include "core/expression_data.hpp"
#include "formatter/number_text.hpp"
#include "formatter/smart_display_formatter.hpp"
#include "formatter/wolfram_names.hpp"

namespace quorvane::inline formatter {

namespace {

std::string_view relation_head(RelationType type) {
  switch (type) {
    case RelationType::Equal: return "Equal";
    case RelationType::NotEqual: return "Unequal";
    case RelationType::Less: return "Less";
    case RelationType::LessEqual: return "LessEqual";
    case RelationType::Greater: return "Greater";
    case RelationType::GreaterEqual: return "GreaterEqual";
    case RelationType::Approximate: return "TildeEqual";
    case RelationType::Similar: return "Tilde";
    case RelationType::Proportional: return "Proportional";
    case RelationType::Congruent: return "Congruent";
  }
  // Reached only by a value that matches none of the cases above.
  return "Equal";
}

// A fraction is written as a product with a reciprocal, so 3/4 becomes Times[3, Power[4, -1]].
// Rationals with denominator 1 and the other number kinds use the plain display text.
void write_number(std::string& out, const Number& n) {
  if (n.is_rational() && n.rational_value().get_den() != 1) {
    out += "Times[";
    append_decimal(out, n.rational_value().get_num());
    out += ", Power[";
    append_decimal(out, n.rational_value().get_den());
    out += ", -1]]";
    return;
  }
  append_number_display(out, n);
}

// Holds references only, so the output string and the context must outlive it. write_wolfram makes
// a temporary one for each compound node; nothing is carried over between nodes except the text.
class WolframWriter {
 public:
  WolframWriter(std::string& out, const WolframContext& context) : out_(out), context_(context) {}

  FormatStatus part(const Expression& e, std::uint64_t depth) { return write_wolfram(out_, e, context_, depth); }

  // Writes the parts at exactly the depth it is given, unlike head(), which adds a level itself.
  // Callers therefore pass an already increased depth.
  FormatStatus list(std::span<const Expression> parts, std::uint64_t depth) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) out_ += ", ";
      if (auto error = part(parts[i], depth)) return error;
    }
    return std::nullopt;
  }

  // head "[" parts "]", the parts one level below `depth`.
  FormatStatus head(std::string_view name, std::initializer_list<const Expression*> parts, std::uint64_t depth) {
    out_ += name;
    out_ += '[';
    bool first = true;
    // The list holds pointers so that children are not copied. They must point to expressions
    // living inside the tree, not to temporaries.
    for (const Expression* p : parts) {
      if (!first) out_ += ", ";
      first = false;
      if (auto error = part(*p, depth + 1)) return error;
    }
    out_ += ']';
    return std::nullopt;
  }

  // The order of tests decides the form. A single operand is written without a head; x + (-1 * y)
  // gives Subtract[x, y]; x * y^-1 gives Divide[x, y]; the rest become Plus or Times. The short
  // forms need exactly two operands, so x + y + (-1 * z) stays Plus[x, y, Times[-1, z]].
  FormatStatus sum_or_product(const Expression& e, std::uint64_t depth) {
    const auto parts = e.operands();
    if (auto error = check_format_terms(parts.size())) return error;
    if (parts.size() == 1) return part(parts[0], depth + 1);
    if (e.is_add() && parts.size() == 2 && SmartDisplayFormatter::is_negated_expression(parts[1])) {
      // Takes the address of the factor inside the tree. extract_negated_expression returns its
      // result by value, so a pointer into that would not refer to the tree's own node.
      return head("Subtract", {&parts[0], &parts[1].operands()[1]}, depth);
    }
    if (SmartDisplayFormatter::is_division_expression(e)) {
      return head("Divide", {&parts[0], &parts[1].base()}, depth);
    }
    out_ += e.is_add() ? "Plus[" : "Times[";
    if (auto error = list(parts, depth + 1)) return error;
    out_ += ']';
    return std::nullopt;
  }

  FormatStatus function(const Expression& e, std::uint64_t depth) {
    const auto args = e.function_args();
    if (auto error = check_format_terms(args.size())) return error;
    // A registered head replaces the function's own name; without one the name is written
    // unchanged.
    const std::optional<std::string> registered = wolfram_name_of(e.function_name());
    out_ += registered ? *registered : e.function_name();
    if (args.empty()) return std::nullopt;
    out_ += '[';
    // Arguments are charged two levels here, where the other compound forms charge one, so nested
    // calls use up the depth sooner.
    if (auto error = list(args, depth + 2)) return error;
    out_ += ']';
    return std::nullopt;
  }

  // Writes two parallel lists: first the first members of all pieces, then the second members. A
  // default adds its value to the first list and True to the second, which keeps both the same
  // length: pieces (x, c) with default y give Piecewise[{x, y}, {c, True}].
  FormatStatus piecewise(const PiecewiseData& data, std::uint64_t depth) {
    out_ += "Piecewise[{";
    bool first = true;
    for (const auto& piece : data.pieces) {
      if (!first) out_ += ", ";
      first = false;
      if (auto error = part(piece.first, depth + 1)) return error;
    }
    if (data.default_value) {
      if (!first) out_ += ", ";
      if (auto error = part(*data.default_value, depth + 1)) return error;
    }
    out_ += "}, {";
    first = true;
    for (const auto& piece : data.pieces) {
      if (!first) out_ += ", ";
      first = false;
      if (auto error = part(piece.second, depth + 1)) return error;
    }
    // With no pieces the default's True is the first entry and takes no comma.
    if (data.default_value) out_ += first ? "True" : ", True";
    out_ += "}]";
    return std::nullopt;
  }

  // head "[" expression ", {" variable ", " a ", " b "}]"
  FormatStatus ranged(std::string_view name, const Expression& e, const Symbol& variable, const Expression& a,
                      const Expression& b, std::uint64_t depth) {
    out_ += name;
    out_ += '[';
    if (auto error = part(e, depth + 1)) return error;
    out_ += ", {";
    out_ += variable.name();
    out_ += ", ";
    if (auto error = part(a, depth + 1)) return error;
    out_ += ", ";
    if (auto error = part(b, depth + 1)) return error;
    out_ += "}]";
    return std::nullopt;
  }

  // Tries each form in turn. Integrals with bounds, sums and products share the {variable, from,
  // to} layout of ranged(); an integral without bounds names just the variable.
  FormatStatus calculus(const CalculusData& data, std::uint64_t depth) {
    if (const auto* d = data.get_if<DerivativeForm>()) {
      out_ += "D[";
      if (auto error = part(d->expression, depth + 1)) return error;
      // Order 1 gives D[f, x]; any other order opens a brace here that the line after next closes,
      // as in D[f, {x, 2}]. The two conditions must stay in step.
      out_ += d->order == 1 ? ", " : ", {";
      out_ += d->variable.name();
      out_ += d->order == 1 ? "]" : ", " + std::to_string(d->order) + "}]";
      return std::nullopt;
    }
    if (const auto* in = data.get_if<IntegralForm>()) {
      if (in->bounds) return ranged("Integrate", in->integrand, in->variable, in->bounds->first, in->bounds->second, depth);
      out_ += "Integrate[";
      if (auto error = part(in->integrand, depth + 1)) return error;
      out_ += ", ";
      out_ += in->variable.name();
      out_ += ']';
      return std::nullopt;
    }
    if (const auto* lim = data.get_if<LimitForm>()) {
      out_ += "Limit[";
      if (auto error = part(lim->expression, depth + 1)) return error;
      out_ += ", ";
      out_ += lim->variable.name();
      out_ += " -> ";
      if (auto error = part(lim->point, depth + 1)) return error;
      out_ += ']';
      return std::nullopt;
    }
    if (const auto* sum = data.get_if<SumForm>()) {
      return ranged("Sum", sum->expression, sum->variable, sum->start, sum->end, depth);
    }
    // The last remaining form. std::get throws if the data holds something else, so a new form
    // needs its own branch above.
    const auto& product = std::get<ProductForm>(data.form());
    return ranged("Product", product.expression, product.variable, product.start, product.end, depth);
  }

  // Number, Symbol and Constant do not arrive here from write_wolfram, which writes them before
  // making a writer.
  FormatStatus compound(const Expression& e, std::uint64_t depth) {
    switch (e.kind()) {
      case ExprKind::Add:
      case ExprKind::Mul: return sum_or_product(e, depth);
      case ExprKind::Pow: return head("Power", {&e.base(), &e.exponent()}, depth);
      case ExprKind::Function: return function(e, depth);
      case ExprKind::Set: {
        if (auto error = check_format_terms(e.operands().size())) return error;
        out_ += '{';
        if (auto error = list(e.operands(), depth + 1)) return error;
        out_ += '}';
        return std::nullopt;
      }
      case ExprKind::Complex: return head("Complex", {&e.complex_data().real, &e.complex_data().imag}, depth);
      case ExprKind::Matrix: out_ += "matrix"; return std::nullopt;
      case ExprKind::Interval: out_ += "interval"; return std::nullopt;
      case ExprKind::Relation: {
        const RelationData& r = e.relation_data();
        return head(relation_head(r.relation_type), {&r.left, &r.right}, depth);
      }
      case ExprKind::Piecewise: return piecewise(e.piecewise_data(), depth);
      case ExprKind::Calculus: return calculus(e.calculus_data(), depth);
      case ExprKind::MethodCall: {
        const MethodCallData& m = e.method_call_data();
        if (auto error = part(m.object, depth + 1)) return error;
        out_ += '.';
        out_ += m.method_name;
        out_ += '[';
        if (auto error = list(m.args, depth + 1)) return error;
        out_ += ']';
        return std::nullopt;
      }
      default: return std::nullopt;
    }
  }

 private:
  std::string& out_;
  const WolframContext& context_;
};

}  // namespace

FormatStatus write_wolfram(std::string& out, const Expression& e, const WolframContext& context, std::uint64_t depth) {
  // Runs before anything is written for the node, with the text so far and the current depth, so a
  // failing node adds nothing of its own.
  if (auto error = check_format_step(out, depth)) return error;
  switch (e.kind()) {
    case ExprKind::Number: write_number(out, e.number()); return std::nullopt;
    case ExprKind::Symbol: out += e.symbol_name(); return std::nullopt;
    case ExprKind::Constant: out += constant_name(e.constant()); return std::nullopt;
    default: return WolframWriter(out, context).compound(e, depth);
  }
}

FormatResult to_wolfram_with_depth(const Expression& e, const WolframContext& context, std::uint64_t depth) {
  return run_formatter([&](std::string& out) -> FormatStatus {
    // Done once at the root, before any text is produced; the recursion repeats only the step
    // check.
    if (auto error = check_format_size(e)) return error;
    return write_wolfram(out, e, context, depth);
  });
}

}  // namespace quorvane::formatter
