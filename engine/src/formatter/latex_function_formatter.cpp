/*
 * Turns a function call into LaTeX text by appending to one output string. The entry point runs
 * the limit checks, then tries the special notations chosen by name and argument count, and falls
 * back to a plain call with the name as its head. A small writer object carries the output,
 * arguments, context and depth through these steps and formats the arguments one level deeper.
 * Errors travel back as the return value, and text appended before an error stays in the output,
 * so a caller must not take it as complete.
 */
#include "formatter/latex_function_formatter.hpp"

#include <algorithm>
#include <array>

#include "formatter/latex_formatter.hpp"

namespace quorvane::inline formatter {

namespace {

// A linear search over this table decides whether a name gets a backslash. log is absent because
// write_special handles it for every argument count, so it never reaches the lookup in
// write_function_latex.
constexpr std::array<std::string_view, 41> KNOWN_LATEX_FUNCTIONS = {
    "sin",     "cos",     "tan",     "cot",     "sec",     "csc",     "arcsin",  "arccos", "arctan",
    "arccot",  "arcsec",  "arccsc",  "sinh",    "cosh",    "tanh",    "coth",    "sech",   "csch",
    "arcsinh", "arccosh", "arctanh", "arccoth", "arcsech", "arccsch", "ln",      "lg",     "erf",
    "erfc",    "min",     "max",     "gcd",     "lcm",     "det",     "dim",     "ker",    "hom",
    "arg",     "deg",     "lim",     "sup",     "inf"};

struct IndexedFunction {
  std::string_view name;
  std::string_view letter;
};

// A row applies only with at least two arguments: the first becomes the subscript and the rest go
// in parentheses, so laguerre_indexed of 2 and x gives L_2(x).
constexpr std::array<IndexedFunction, 7> INDEXED_FUNCTIONS = {{{"bessel_j_indexed", "J"},
                                                               {"bessel_y_indexed", "Y"},
                                                               {"laguerre_indexed", "L"},
                                                               {"hermite_indexed", "H"},
                                                               {"legendre_p_indexed", "P"},
                                                               {"legendre_q_indexed", "Q"},
                                                               {"chebyshev_first_indexed", "T"}}};

// The names whose one-argument notation shows only the first argument:
// prefix, then the argument, then suffix.
struct UnaryNotation {
  std::string_view name;
  std::string_view prefix;
  std::string_view suffix;
};

// The rows are tried after the two-argument forms of sqrt and derivative, so those forms never get
// here. A brace or bar opened in a prefix needs its match in the suffix.
constexpr std::array<UnaryNotation, 15> UNARY_NOTATIONS = {{{"exp", "\\exp(", ")"},
                                                            {"gamma", "\\Gamma(", ")"},
                                                            {"psi", "\\psi(", ")"},
                                                            {"digamma", "\\psi(", ")"},
                                                            {"eta", "\\eta(", ")"},
                                                            {"riemann_zeta", "\\zeta(", ")"},
                                                            {"conjugate", "\\overline{", "}"},
                                                            {"vector", "\\vec{", "}"},
                                                            {"gradient", "\\nabla ", ""},
                                                            {"divergence", "\\nabla \\cdot ", ""},
                                                            {"curl", "\\nabla \\times ", ""},
                                                            {"laplacian", "\\nabla^2 ", ""},
                                                            {"abs", "|", "|"},
                                                            {"sqrt", "\\sqrt{", "}"},
                                                            {"derivative", "\\frac{d}{dx}(", ")"}}};

class CallWriter {
 public:
  // Holds references and a view, not copies, so the output, arguments and context must outlive the
  // writer.
  CallWriter(std::string& out, std::span<const Expression> args, const LaTeXContext& context, std::uint64_t depth)
      : out_(out), args_(args), context_(context), depth_(depth) {}

  FormatStatus arg(std::size_t i) { return write_latex(out_, args_[i], context_, depth_ + 1); }

  FormatStatus all_args() {
    for (std::size_t i = 0; i < args_.size(); ++i) {
      if (i > 0) out_ += ", ";
      if (auto error = arg(i)) return error;
    }
    return std::nullopt;
  }

  // head "(" args ")"
  FormatStatus call(std::string_view head) {
    out_ += head;
    out_ += '(';
    if (auto error = all_args()) return error;
    out_ += ')';
    return std::nullopt;
  }

  // A sequence of literal texts and argument indices.
  template <class... Parts>
  FormatStatus layout(Parts... parts) {
    // The comma fold runs left to right, and once error is set the remaining parts are skipped.
    // Text goes to the string_view overload of put and an int to the one that formats that
    // argument: for log of x and 2 the result is \log_{2}(x).
    FormatStatus error;
    ((error = error ? error : put(parts)), ...);
    return error;
  }

  // The factorial marks after the argument, parenthesised unless the
  // argument is an atom.
  FormatStatus factorial(std::string_view marks) {
    const Expression& a = args_[0];
    // A non-negative integer counts as an atom, so 5 gives 5!, while -3 is wrapped because -3!
    // would read as the negative of 3!.
    const bool atom = a.is_symbol() || a.is_constant() || a.is_function() ||
                      (a.is_number() && !a.is_float() && !a.is_rational() && a.number().sign() >= 0);
    if (!atom) out_ += "\\left(";
    if (auto error = arg(0)) return error;
    if (!atom) out_ += "\\right)";
    out_ += marks;
    return std::nullopt;
  }

  FormatStatus indexed(std::string_view letter) {
    // The index is formatted into its own string first because the braces depend on its length: 2
    // gives J_2(x) and 10 gives J_{10}(x).
    std::string index;
    if (auto error = write_latex(index, args_[0], context_, depth_ + 1)) return error;
    out_ += letter;
    out_ += '_';
    if (index.size() == 1) {
      out_ += index;
    } else {
      out_ += '{' + index + '}';
    }
    out_ += '(';
    for (std::size_t i = 1; i < args_.size(); ++i) {
      if (i > 1) out_ += ", ";
      if (auto error = arg(i)) return error;
    }
    out_ += ')';
    return std::nullopt;
  }

 private:
  FormatStatus put(std::string_view text) {
    out_ += text;
    return std::nullopt;
  }
  FormatStatus put(int index) { return arg(static_cast<std::size_t>(index)); }

  std::string& out_;
  std::span<const Expression> args_;
  const LaTeXContext& context_;
  std::uint64_t depth_;
};

// The special notations; nullopt when the name and count have none.
std::optional<FormatStatus> write_special(CallWriter& w, std::string_view name, std::size_t n) {
  // A branch that applies returns a filled outer optional even on success, when the inner status
  // is empty; only the last line returns an empty outer one. The base of log is its second
  // argument but is written first.
  if (name == "log") {
    if (n == 1) return w.layout("\\log(", 0, ")");
    if (n == 2) return w.layout("\\log_{", 1, "}(", 0, ")");
    return w.call("\\log");
  }
  if (name == "sqrt" && n == 2) return w.layout("\\sqrt[", 1, "]{", 0, "}");
  if (name == "factorial" || name == "double_factorial") {
    if (n == 1) return w.factorial(name == "factorial" ? "!" : "!!");
    return w.call(name == "factorial" ? "\\text{factorial}" : "\\text{double_factorial}");
  }
  if (name == "integrate") {
    if (n == 2) return w.layout("\\int ", 0, " \\, d", 1);
    return w.call("\\int");
  }
  if (name == "derivative" && n == 2) return w.layout("\\frac{d}{d", 1, "} ", 0);
  if (name == "sum") {
    // The arguments are body, variable, lower and upper bound, so k, i, 1 and n give
    // \sum_{i=1}^{n} k.
    if (n == 4) return w.layout("\\sum_{", 1, "=", 2, "}^{", 3, "} ", 0);
    return w.call("\\sum");
  }
  // Both tables are guarded by a count because their notations read args_[0]; exp without
  // arguments falls through and ends as a plain name.
  if (n >= 1) {
    for (const UnaryNotation& u : UNARY_NOTATIONS) {
      if (u.name == name) return w.layout(u.prefix, 0, u.suffix);
    }
  }
  if (n >= 2) {
    for (const IndexedFunction& f : INDEXED_FUNCTIONS) {
      if (f.name == name) return w.indexed(f.letter);
    }
  }
  return std::nullopt;
}

}  // namespace

bool is_known_latex_function(std::string_view name) noexcept {
  return std::find(KNOWN_LATEX_FUNCTIONS.begin(), KNOWN_LATEX_FUNCTIONS.end(), name) != KNOWN_LATEX_FUNCTIONS.end();
}

FormatStatus write_function_latex(std::string& out, std::string_view name, std::span<const Expression> args,
                                  const LaTeXContext& context, std::uint64_t depth) {
  // Both checks come before this function appends anything, so a call they refuse adds no text of
  // its own.
  if (auto error = check_format_step(out, depth)) return error;
  if (auto error = check_format_terms(args.size())) return error;
  CallWriter writer(out, args, context, depth);
  // Testing the outer optional asks whether a notation applied; the value inside is the status,
  // which may still be an error.
  if (auto special = write_special(writer, name, args.size())) return *special;
  const bool known = is_known_latex_function(name);
  // The backslash serves both endings below: sin gives \sin without arguments and \sin(x) with
  // one, and an unlisted f gives f(x).
  if (known) out += '\\';
  if (args.empty()) {
    out += name;
    return std::nullopt;
  }
  return writer.call(name);
}

FormatResult function_to_latex_with_depth(std::string_view name, std::span<const Expression> args,
                                          const LaTeXContext& context, std::uint64_t depth) {
  return run_formatter([&](std::string& out) { return write_function_latex(out, name, args, context, depth); });
}

}  // namespace quorvane::formatter
