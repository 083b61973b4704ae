/*
 * Holds in-memory tables of constants, relationships and relative-error tolerances, and answers
 * lookups, comparisons and a Markdown report from them. The constructor fills all three maps, and
 * the methods after it are const, so the tables stay as built. Formulas are stored as symbolic
 * calls and are not evaluated here; verify_accuracy compares only the two numbers its caller
 * supplies and reads nothing but the tolerance map.
 */
#include "functions/accuracy/accuracy_verifier.hpp"

#include <cmath>
#include <cstdio>

#include "functions/families/notation.hpp"

namespace quorvane::inline functions {

using namespace notation;

namespace {

// The explicit empty vector makes a call with zero arguments, so the name alone identifies the
// formula.
Expression no_argument_call(std::string_view name) { return call(name, std::vector<Expression>{}); }

// Each formula name becomes a zero-argument call, kept in the order given. The precision is set to
// 50 digits for every constant built here; it is a recorded figure, not one measured from the
// value.
VerifiedConstant constant(std::string symbol, Expression value, std::string reference,
                          std::initializer_list<std::string_view> formulas) {
  VerifiedConstant c{std::move(symbol), std::move(value), std::move(reference), {}, 50};
  for (std::string_view formula : formulas) c.formulas.push_back(no_argument_call(formula));
  return c;
}

// A tolerance in exponent notation without fraction digits: 1e-15.
std::string exponent_text(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0e", value);
  std::string text(buffer);
  const std::size_t e = text.find('e');
  // Without an exponent part there is nothing to shorten, and the substr calls below would split
  // at a position that does not exist.
  if (e == std::string::npos) return text;  // inf, nan
  std::string mantissa = text.substr(0, e);
  std::string exponent = text.substr(e + 1);
  bool negative = false;
  if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
    negative = exponent[0] == '-';
    exponent.erase(0, 1);
  }
  // An exponent made only of zeros has no first nonzero digit; it becomes "0" instead of an empty
  // string.
  const std::size_t first = exponent.find_first_not_of('0');
  exponent = first == std::string::npos ? "0" : exponent.substr(first);
  return mantissa + "e" + (negative ? "-" : "") + exponent;
}

}  // namespace

// The map keys are the names that lookups and the report use; the symbol inside a record is
// display text only. An emplace with a key already present keeps the earlier record, so a new
// entry needs a key of its own.
AccuracyVerifier::AccuracyVerifier() {
  constants_.emplace("pi", constant("π", pi(), "CODATA 2018 recommended values; Archimedes of Syracuse",
                                    {"leibniz_pi_series", "machin_pi_formula", "basel_pi_formula"}));
  constants_.emplace("e", constant("e", Expression::e(),
                                   "Leonhard Euler (1748); NIST Digital Library of Mathematical Functions, "
                                   "mathematical constants",
                                   {"euler_e_series", "euler_e_limit"}));
  constants_.emplace("euler_gamma",
                     constant("γ", Expression::constant(MathConstant::EulerGamma),
                              "Leonhard Euler (1734) and Lorenzo Mascheroni (1790); OEIS A001620",
                              {"euler_gamma_limit", "euler_gamma_integral"}));
  constants_.emplace("golden_ratio",
                     constant("φ", Expression::constant(MathConstant::GoldenRatio),
                              "Euclid, Elements; analysis of the Fibonacci sequence",
                              {"golden_ratio_formula", "golden_ratio_continued_fraction"}));
  constants_.emplace("catalan", constant("G", no_argument_call("catalan_constant"),
                                         "Eugène Charles Catalan (1865); OEIS A006752",
                                         {"catalan_series", "catalan_integral"}));

  // Free symbols shared by the relationships below; their expressions stay symbolic, and concrete
  // arguments appear only in the test cases.
  const Expression n = sym("n"), q = sym("q"), z = sym("z");
  relationships_.emplace(
      "euler_identity",
      VerifiedRelationship{"Euler's Identity", "e^(iπ) + 1 = 0",
                           sum(call("exp", product(Expression::i(), pi())), num(1)),
                           "Leonhard Euler (1748); often called the most beautiful equation in mathematics",
                           "Complex numbers",
                           {}});
  relationships_.emplace(
      "stirling_approximation",
      VerifiedRelationship{"Stirling's Approximation",
                           "n! ≈ √(2πn) (n/e)^n",
                           call("stirling_formula", n),
                           "James Stirling (1730); Abramowitz and Stegun, Handbook of Mathematical Functions, "
                           "formula 6.1.37",
                           "n → ∞, n ∈ ℕ",
                           {{{10.0}, 3628800.0}, {{20.0}, 2432902008176640000.0}}});
  relationships_.emplace("basel_problem", VerifiedRelationship{"Basel Problem Solution",
                                                               "ζ(2) = π²/6 = Σ(1/n²)",
                                                               call("riemann_zeta", num(2)),
                                                               "Leonhard Euler (1734)",
                                                               "Convergent infinite series",
                                                               {{{2.0}, 1.6449340668482264}}});
  relationships_.emplace(
      "gamma_reflection",
      VerifiedRelationship{"Gamma Function Reflection Formula",
                           "Γ(z)Γ(1-z) = π/sin(πz)",
                           call("gamma_reflection_formula", z),
                           "Leonhard Euler; Abramowitz and Stegun, Handbook of Mathematical Functions, formula 6.1.17",
                           "z ∉ ℤ",
                           {{{0.5}, 3.141592653589793}}});
  relationships_.emplace(
      "jacobi_triple_product",
      VerifiedRelationship{"Jacobi Triple Product",
                           "∏(1-q^{2n})(1+q^{2n-1}z)(1+q^{2n-1}/z) = Σ q^{n²} z^n",
                           call("jacobi_triple_product", {q, z}),
                           "Carl Gustav Jacob Jacobi (1829); Whittaker and Watson, A Course of Modern Analysis, "
                           "section 21.1",
                           "|q| < 1, z ≠ 0",
                           {}});

  // Relative tolerances, from 1e-15 for elementary functions to 1e-10 for hypergeometric ones. The
  // domain strings must match exactly; an unlisted one gets the default in verify_accuracy.
  error_bounds_.emplace("elementary", 1e-15);
  error_bounds_.emplace("special", 1e-12);
  error_bounds_.emplace("polynomial", 1e-14);
  error_bounds_.emplace("hypergeometric", 1e-10);
  error_bounds_.emplace("elliptic", 1e-11);
}

// The error is scaled by the reference, so the same gap can pass in one domain and fail in
// another: 1.00000000000001 against 1 is off by about 1e-14, which fails for "elementary" (1e-15)
// and passes for "special" (1e-12).
bool AccuracyVerifier::verify_accuracy(std::string_view domain, double computed, double reference) const {
  const auto it = error_bounds_.find(domain);
  const double tolerance = it == error_bounds_.end() ? 1e-12 : it->second;
  // The comparison is false for NaN and for infinity, so a zero reference is rejected without a
  // separate test, even when the computed value is zero too.
  return tolerance > std::fabs((computed - reference) / reference);
}

// The maps are unordered, so the order of entries within a section is unspecified and callers
// should not compare reports line by line. Tolerances go through exponent_text because
// std::to_string prints six decimals and would show 1e-15 as 0.000000.
std::string AccuracyVerifier::generate_accuracy_report() const {
  std::string report = "# Mathematical Accuracy Verification Report\n\n## Verified Constants\n";
  for (const auto& [key, c] : constants_) {
    report += "- **" + key + "**: " + c.symbol + " (Precision: " + std::to_string(c.precision_digits) +
              " digits, Reference: " + c.reference + ")\n";
  }
  report += "\n## Verified Relationships\n";
  for (const auto& [key, r] : relationships_) {
    report += "- **" + key + "**: " + r.formula + " (Domain: " + r.domain + ", Reference: " + r.reference + ")\n";
  }
  report += "\n## Accuracy Thresholds\n";
  for (const auto& [domain, tolerance] : error_bounds_) {
    report += "- **" + domain + "**: " + exponent_text(tolerance) + " relative error\n";
  }
  return report;
}

// The string_view is looked up directly, without building a std::string, through the map's
// transparent hash and equality. The result is a copy, so changing it leaves the table alone.
std::optional<VerifiedConstant> AccuracyVerifier::get_verified_constant(std::string_view key) const {
  const auto it = constants_.find(key);
  if (it == constants_.end()) return std::nullopt;
  return it->second;
}

std::optional<VerifiedRelationship> AccuracyVerifier::get_verified_relationship(std::string_view key) const {
  const auto it = relationships_.find(key);
  if (it == relationships_.end()) return std::nullopt;
  return it->second;
}

}  // namespace quorvane::functions
