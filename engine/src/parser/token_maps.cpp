/*
 * Sorts the known words of three notations into token categories. Each notation has its own table,
 * built from groups of words at its first look-up and only read after that; the three public
 * functions differ only in the table they search. First look-ups may come from several threads at
 * once, since a function-local static is initialized once while the other threads wait.
 */
#include "parser/token_maps.hpp"

#include <initializer_list>

#include "parser/word_table.hpp"

namespace quorvane::inline parser {

namespace {

using TokenMap = WordTable<TokenCategory>;

struct Group {
  TokenCategory category;
  std::initializer_list<std::string_view> words;
};

// Groups are inserted in order; a later insert of a word replaces its kind.
const TokenMap* make_map(std::initializer_list<Group> groups) {
  // The table never grows, so its capacity must cover all words before the first insert: a probe
  // for an absent word ends only at a free slot. A word listed twice counts twice, which merely
  // leaves more room. The 59 LaTeX words give bit_ceil(2 * 59 + 1) = 128 slots.
  std::size_t words = 0;
  for (const Group& g : groups) words += g.words.size();
  auto* map = new TokenMap(words);
  for (const Group& g : groups) {
    // The table keeps views of the words, not copies, so their characters must outlive it; string
    // literals do.
    for (const std::string_view w : g.words) map->set(w, g.category);
  }
  return map;
}

const TokenMap& latex_tokens() {
  static const TokenMap* map = make_map({
      {TokenCategory::Constant, {"\\pi", "\\phi", "\\varphi", "\\infty", "\\EulerGamma", "\\gamma"}},
      {TokenCategory::GreekLetter,
       {"\\alpha", "\\beta", "\\delta", "\\epsilon", "\\zeta", "\\eta", "\\theta", "\\iota", "\\kappa", "\\lambda",
        "\\mu", "\\nu", "\\xi", "\\omicron", "\\rho", "\\sigma", "\\tau", "\\upsilon", "\\chi", "\\psi", "\\omega"}},
      {TokenCategory::Function,
       {"\\sin", "\\cos", "\\tan", "\\ln", "\\log", "\\sqrt", "\\arcsin", "\\arccos", "\\arctan", "\\sinh", "\\cosh",
        "\\tanh", "\\sec", "\\csc", "\\cot", "\\det", "\\max", "\\min", "\\sup", "\\inf", "\\gcd", "\\lcm"}},
      {TokenCategory::Operator,
       {"\\cdot", "\\times", "\\div", "\\pm", "\\mp", "\\leq", "\\geq", "\\neq", "\\equiv", "\\approx"}},
  });
  return *map;
}

const TokenMap& wolfram_tokens() {
  static const TokenMap* map = make_map({
      {TokenCategory::Constant, {"\\[Pi]", "\\[E]", "\\[I]", "\\[Infinity]", "\\[EulerGamma]"}},
      {TokenCategory::GreekLetter,
       {"\\[Alpha]", "\\[Beta]", "\\[Delta]", "\\[Epsilon]", "\\[Zeta]", "\\[Eta]", "\\[Theta]", "\\[Iota]",
        "\\[Kappa]", "\\[Lambda]", "\\[Mu]", "\\[Nu]", "\\[Xi]", "\\[Omicron]", "\\[Rho]", "\\[Sigma]", "\\[Tau]",
        "\\[Upsilon]", "\\[Chi]", "\\[Psi]", "\\[Omega]"}},
      {TokenCategory::Function,
       {"Sin", "Cos", "Tan", "Sec", "Csc", "Cot", "Sinh", "Cosh", "Tanh", "Sech", "Csch", "Coth", "ArcSin",
        "ArcCos", "ArcTan", "ArcSec", "ArcCsc", "ArcCot", "Log", "Ln", "Log10", "Log2", "Exp", "Sqrt", "Abs", "Sign",
        "Max", "Min", "Floor", "Ceiling", "Round", "Re", "Im", "Conjugate", "Arg", "Gamma", "BesselJ", "BesselY",
        "BesselI", "BesselK", "LegendreP", "LegendreQ", "HermiteH", "LaguerreL", "ChebyshevT", "ChebyshevU", "GCD",
        "LCM", "Factorial", "Binomial", "EulerPhi", "PrimePi", "MoebiusMu", "PolynomialGCD", "Resultant",
        "Discriminant", "CyclotomicPolynomial", "MinimalPolynomial", "GroebnerBasis", "Mean", "Median", "Variance",
        "StandardDeviation"}},
  });
  return *map;
}

const TokenMap& standard_tokens() {
  // "gamma" stands in two groups here and the later one wins, so it is a GreekLetter, while
  // "\\gamma" in the LaTeX table is a Constant. Swapping the two groups would change that.
  static const TokenMap* map = make_map({
      {TokenCategory::Constant, {"pi", "e", "i", "infinity", "phi", "gamma"}},
      {TokenCategory::GreekLetter,
       {"alpha", "beta", "gamma", "delta", "epsilon", "theta", "lambda", "mu", "sigma", "omega"}},
      {TokenCategory::Function,
       {"sin", "cos", "tan", "ln", "log", "sqrt", "exp", "abs", "floor", "ceil", "round", "max", "min", "gcd", "lcm",
        "sec", "csc", "cot", "sinh", "cosh", "tanh", "sech", "csch", "coth", "arcsin", "arccos", "arctan", "arcsec",
        "arccsc", "arccot", "asin", "acos", "atan", "log10", "log2", "sign", "factorial", "real", "imag", "conj", "arg",
        "mean", "median", "var", "std"}},
  });
  return *map;
}

// Matching is exact, case included: "Sin" is found only in the Wolfram table, "sin" only in the
// standard one. An unknown word gives nullopt, which stays distinct from Number, the category with
// value 0.
std::optional<TokenCategory> look_up(const TokenMap& map, std::string_view word) {
  if (const TokenCategory* category = map.find(word)) return *category;
  return std::nullopt;
}

}  // namespace

std::optional<TokenCategory> latex_token_category(std::string_view word) { return look_up(latex_tokens(), word); }
std::optional<TokenCategory> wolfram_token_category(std::string_view word) { return look_up(wolfram_tokens(), word); }
std::optional<TokenCategory> standard_token_category(std::string_view word) { return look_up(standard_tokens(), word); }

}  // namespace quorvane::parser
