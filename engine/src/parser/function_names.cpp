/*
 * Turns function names as written into canonical ones through three constant tables, with a
 * case-splitting conversion for names no table lists. Each table is built on the first lookup that
 * needs it, and the resolvers share one lookup that answers nullopt for an unknown name. In the
 * grammar actions, a plain call goes through canonical_function_name, while a bracket call tries
 * the Wolfram table and falls back to pascal_to_snake_case.
 */
#include "parser/function_names.hpp"

#include "core/unicode_properties.hpp"
#include "core/utf8.hpp"

#include <initializer_list>
#include <utility>

#include "parser/word_table.hpp"

namespace quorvane::inline parser {

namespace {

using NameMap = WordTable<std::string_view>;
using Pairs = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// A later pair replaces an earlier one with the same key.
const NameMap* make_map(Pairs pairs) {
  // The map is never deleted, so views and references taken from it stay usable even while other
  // statics are destroyed at exit.
  auto* map = new NameMap(pairs.size());
  // The list's array lives only for this call, but its views point at string literals, which last
  // as long as the process.
  for (const auto& [key, value] : pairs) map->set(key, value);
  return map;
}

const NameMap& special_functions() {
  // A function-local static is initialized once even when several threads arrive together, so
  // callers need no lock.
  static const NameMap* map = make_map({
      {"J", "bessel_j"}, {"Y", "bessel_y"}, {"I", "bessel_i"}, {"K", "bessel_k"},
      {"P", "legendre_p"}, {"Q", "legendre_q"}, {"H", "hermite"}, {"He", "hermite_physicist"},
      {"L", "laguerre"}, {"La", "laguerre_associated"}, {"T", "chebyshev_first"}, {"U", "chebyshev_second"},
  });
  return *map;
}

const NameMap& wolfram_functions() {
  // Heads whose canonical name differs from plain case splitting must be listed: "Log" gives "ln",
  // and "GCD" would otherwise become "g_c_d".
  static const NameMap* map = make_map({
      {"Sin", "sin"}, {"Cos", "cos"}, {"Tan", "tan"}, {"Log", "ln"}, {"Sqrt", "sqrt"}, {"Exp", "exp"},
      {"Sinh", "sinh"}, {"Cosh", "cosh"}, {"Tanh", "tanh"}, {"ArcSin", "arcsin"}, {"ArcCos", "arccos"},
      {"ArcTan", "arctan"}, {"BesselJ", "bessel_j"}, {"BesselY", "bessel_y"}, {"BesselI", "bessel_i"},
      {"BesselK", "bessel_k"}, {"LegendreP", "legendre_p"}, {"LegendreQ", "legendre_q"}, {"HermiteH", "hermite"},
      {"LaguerreL", "laguerre"}, {"ChebyshevT", "chebyshev_first"}, {"ChebyshevU", "chebyshev_second"},
      {"CyclotomicPolynomial", "cyclotomic_polynomial"}, {"MinimalPolynomial", "minimal_polynomial"},
      {"GroebnerBasis", "groebner_basis"}, {"Resultant", "resultant"}, {"Discriminant", "discriminant"},
      {"PolynomialGCD", "polynomial_gcd"}, {"RiemannSiegelTheta", "riemann_zeta"}, {"MoebiusMu", "moebius_mu"},
      {"EulerPhi", "euler_phi"}, {"PrimePi", "prime_pi"}, {"Sec", "sec"}, {"Csc", "csc"}, {"Cot", "cot"},
      {"Sech", "sech"}, {"Csch", "csch"}, {"Coth", "coth"}, {"ArcSec", "arcsec"}, {"ArcCsc", "arccsc"},
      {"ArcCot", "arccot"}, {"Abs", "abs"}, {"Sign", "sign"}, {"Max", "max"}, {"Min", "min"}, {"Floor", "floor"},
      {"Ceiling", "ceiling"}, {"Round", "round"}, {"Re", "real"}, {"Im", "imag"}, {"Conjugate", "conjugate"},
      {"Arg", "arg"}, {"GCD", "gcd"}, {"LCM", "lcm"}, {"Factorial", "factorial"}, {"Binomial", "binomial"},
      {"Mean", "mean"}, {"Median", "median"}, {"Variance", "variance"}, {"StandardDeviation", "std"},
  });
  return *map;
}

const NameMap& standard_functions() {
  // Here "log" stays "log", unlike the Wolfram head "Log". Names that map to themselves are listed
  // too, so that the resolver recognizes them instead of returning nullopt.
  static const NameMap* map = make_map({
      {"sin", "sin"}, {"cos", "cos"}, {"tan", "tan"}, {"sec", "sec"}, {"csc", "csc"}, {"cot", "cot"},
      {"sinh", "sinh"}, {"cosh", "cosh"}, {"tanh", "tanh"}, {"sech", "sech"}, {"csch", "csch"}, {"coth", "coth"},
      {"arcsin", "arcsin"}, {"arccos", "arccos"}, {"arctan", "arctan"}, {"arcsec", "arcsec"}, {"arccsc", "arccsc"},
      {"arccot", "arccot"}, {"asin", "arcsin"}, {"acos", "arccos"}, {"atan", "arctan"}, {"ln", "ln"}, {"log", "log"},
      {"log10", "log10"}, {"log2", "log2"}, {"sqrt", "sqrt"}, {"abs", "abs"}, {"exp", "exp"}, {"sign", "sign"},
      {"floor", "floor"}, {"ceiling", "ceiling"}, {"round", "round"}, {"max", "max"}, {"min", "min"},
      {"gamma", "gamma"}, {"factorial", "factorial"}, {"real", "real"}, {"imag", "imag"}, {"conj", "conjugate"},
      {"arg", "arg"}, {"mean", "mean"}, {"median", "median"}, {"var", "variance"}, {"std", "std"}, {"gcd", "gcd"},
      {"lcm", "lcm"},
  });
  return *map;
}

std::optional<std::string_view> look_up(const NameMap& map, std::string_view name) {
  if (const std::string_view* value = map.find(name)) return *value;
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> resolve_special_function(std::string_view name) { return look_up(special_functions(), name); }
std::optional<std::string_view> resolve_wolfram_function(std::string_view name) { return look_up(wolfram_functions(), name); }
std::optional<std::string_view> resolve_standard_function(std::string_view name) { return look_up(standard_functions(), name); }

// The result may be the argument's own view, so it must not outlive the caller's text when no
// table matches. Wolfram heads are not consulted: "Sin" comes back as "Sin".
std::string_view canonical_function_name(std::string_view name) {
  // The two tables share no key at present; this order decides only if one is added to both.
  if (const auto standard = resolve_standard_function(name)) return *standard;
  if (const auto special = resolve_special_function(name)) return *special;
  return name;
}

std::string pascal_to_snake_case(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 4);
  for_each_code_point(name, [&](std::int32_t c, std::size_t start, std::size_t length) {
    if (is_uppercase(c)) {
      // Testing the output rather than the position keeps the first letter bare. Each later
      // capital gets its own "_", even after a written one: "A_B" becomes "a__b".
      if (!out.empty()) out += '_';
      append_lower_case(out, c);
    } else {
      // Other characters are copied as their original bytes, so a multi-byte character stays
      // whole.
      out.append(name.substr(start, length));
    }
  });
  return out;
}

}  // namespace quorvane::parser
