/*
 * Builds the reading matter on gcd methods as newline-joined strings. The fixed texts are constant
 * arrays of lines that join_lines glues together anew at each call, so the caller gets a string of
 * its own. The two reports are put together from their arguments: explain_selection_rationale
 * picks one of five constant choices and prints it with the traits it was given, and
 * explain_iteration_step prints the numbers of one round. No polynomial is looked at here; the
 * traits come from the caller.
 */
#include "polynomials/educational/gcd_texts.hpp"

#include <span>

namespace quorvane::inline polynomials {
namespace {

// 24 lines.
constexpr const char* kAlgorithmOverviewLines[] = {
    "Zippel's Modular GCD Algorithm:",
    "",
    "INPUT: f(x), g(x) ∈ Z[x]",
    "OUTPUT: gcd(f, g)",
    "",
    "1. CONTENT EXTRACTION",
    "c_f = content(f), c_g = content(g)",
    "f̃ = f/c_f (primitive part)",
    "g̃ = g/c_g (primitive part)",
    "",
    "2. MODULAR GCD COMPUTATION",
    "For primes p₁, p₂, ...:",
    "hᵢ = gcd(f̃ mod pᵢ, g̃ mod pᵢ) in Z_{pᵢ}[x]",
    "",
    "3. CRT RECONSTRUCTION",
    "Use Chinese Remainder Theorem to lift",
    "coefficients to Z from Z_{p₁·p₂·...}",
    "",
    "4. TRIAL DIVISION VERIFICATION",
    "Check: h | f and h | g exactly?",
    "If yes → done",
    "If no → get more primes",
    "",
    "OUTPUT: gcd(c_f, c_g) · h",
};

// 40 lines.
constexpr const char* kExplainAlgorithmSelectionLines[] = {
    "Algorithm Selection for Polynomial GCD:",
    "",
    "DECISION TREE:",
    "",
    "1. Are both inputs integers?",
    "YES -> Use Integer Euclidean Algorithm",
    "Complexity: O(log(min(a,b)))",
    "",
    "2. Is either input zero or one?",
    "ZERO: gcd(0, b) = |b|, gcd(a, 0) = |a|",
    "ONE:  gcd(1, b) = 1, gcd(a, 1) = 1",
    "",
    "3. Is polynomial univariate with small degree (< 10)?",
    "YES -> Use Classical Euclidean Algorithm",
    "Complexity: O(n^2) where n = max(deg f, deg g)",
    "Best for: Dense polynomials, small coefficients",
    "",
    "4. Is polynomial sparse (density < 0.3)?",
    "YES -> Use Zippel Modular GCD",
    "Complexity: O(n log n * log(coeff_bound))",
    "Best for: Many zero coefficients, large degrees",
    "",
    "5. Does polynomial have large integer coefficients?",
    "YES -> Use Zippel Modular GCD",
    "Avoids coefficient explosion in Euclidean",
    "",
    "6. Is polynomial multivariate?",
    "YES -> Use Zippel Evaluation-Interpolation",
    "Evaluates at points, computes univariate GCDs,",
    "then interpolates the result",
    "",
    "ALGORITHM COMPARISON:",
    "",
    "| Algorithm          | Best For              | Complexity    |",
    "|--------------------|----------------------|---------------|",
    "| Euclidean          | Small, dense polys   | O(n^2)        |",
    "| Zippel Modular     | Large, sparse polys  | O(n log n)    |",
    "| Multivariate Zippel| Multiple variables   | O(n^v log n)  |",
    "",
    "where n = degree, v = number of variables",
};

// 9 lines.
constexpr const char* kExplainContentExtractionLines[] = {
    "Content extraction separates the integer factor from a polynomial:",
    "",
    "For f(x) = 6x² + 12x + 18:",
    "• content(f) = gcd(6, 12, 18) = 6",
    "• primitive part pp(f) = x² + 2x + 3",
    "• f = 6 · pp(f)",
    "",
    "This simplifies GCD computation:",
    "gcd(f, g) = gcd(content(f), content(g)) · gcd(pp(f), pp(g))",
};

// 9 lines.
constexpr const char* kExplainCrtReconstructionLines[] = {
    "Chinese Remainder Theorem reconstructs integer coefficients:",
    "",
    "1. Compute GCD mod p₁ → h₁(x) with coefficients in Z_{p₁}",
    "2. Compute GCD mod p₂ → h₂(x) with coefficients in Z_{p₂}",
    "3. CRT: Find h(x) with coefficients in Z_{p₁·p₂}",
    "4. Repeat until coefficients stabilize",
    "",
    "The magic: If h is the true GCD, its coefficients will converge",
    "after enough primes, regardless of which primes we choose.",
};

// 9 lines.
constexpr const char* kExplainMultivariateEvaluationLines[] = {
    "Multivariate GCD uses evaluation-interpolation:",
    "",
    "For f(x,y), g(x,y) in Z[x,y]:",
    "1. Evaluate at y = α₁, α₂, ... to get univariate polynomials",
    "2. Compute univariate GCDs: h(x, αᵢ) = gcd(f(x, αᵢ), g(x, αᵢ))",
    "3. Interpolate to recover h(x, y)",
    "",
    "Zippel's insight: For sparse GCDs, many interpolation points",
    "give zero, so we can detect sparsity and skip those terms.",
};

// 9 lines.
constexpr const char* kExplainSparseOptimizationLines[] = {
    "Sparse polynomials have many zero coefficients:",
    "",
    "Dense: 5x⁴ + 3x³ + 2x² + x + 1  (5 non-zero terms out of 5)",
    "Sparse: 5x¹⁰⁰ + 3x⁵⁰ + 1       (3 non-zero terms out of 101)",
    "",
    "For sparse polynomials:",
    "• Skip zero coefficients in multiplication",
    "• Use evaluation-interpolation instead of dense algorithms",
    "• Zippel's algorithm is particularly efficient for sparse GCDs",
};

// 12 lines.
constexpr const char* kExplainTrialDivisionLines[] = {
    "Trial division verifies the GCD candidate is correct:",
    "",
    "For candidate h to be gcd(f, g):",
    "1. h must divide f exactly (no remainder)",
    "2. h must divide g exactly (no remainder)",
    "",
    "This catches errors from:",
    "• Unlucky primes giving wrong degree",
    "• CRT reconstruction errors",
    "• Numerical instabilities",
    "",
    "If verification fails, we need more primes or a different approach.",
};

// Puts the newline between lines rather than after them, so the text ends without one. An empty
// line in an array becomes a blank line: "a", "", "b" gives a, two newlines and b. An empty span
// gives an empty string. The span takes its length from the array, so a line can be added without
// an end marker or a count in the code.
std::string join_lines(std::span<const char* const> lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

// One outcome of the selection: the method's name and the reason printed after "Decision: ". The
// constants below point at string literals, which live as long as the program, so a Choice can be
// copied or referred to without owning anything.
struct Choice {
  const char* selected;
  const char* decision;
};

constexpr Choice kMultivariate{"Zippel Multivariate (evaluation-interpolation)",
                               "multivariate polynomial requires evaluation-interpolation approach"};
// This choice and the next two name the same method and differ only in the reason, which shows the
// reader the trait that decided.
constexpr Choice kSparse{"Zippel Modular GCD", "sparse polynomial benefits from modular approach (skips zero terms)"};
constexpr Choice kLargeCoefficients{"Zippel Modular GCD",
                                    "large coefficients would cause explosion in classical Euclidean"};
constexpr Choice kHighDegree{"Zippel Modular GCD", "high degree makes modular approach more efficient"};
// The fallback, reached only for a univariate polynomial with neither flag set and a degree of 9
// or less.
constexpr Choice kClassical{"Classical Euclidean Algorithm",
                            "small, dense polynomial is efficient with classical approach"};

const char* yes_no(bool b) { return b ? "yes" : "no"; }

}  // namespace

std::string algorithm_overview() { return join_lines(kAlgorithmOverviewLines); }
// The degree limit of 10 in this text is written by hand and does not follow from
// explain_selection_rationale, so a changed cutoff there has to be carried over here.
std::string explain_algorithm_selection() { return join_lines(kExplainAlgorithmSelectionLines); }
std::string explain_content_extraction() { return join_lines(kExplainContentExtractionLines); }
std::string explain_crt_reconstruction() { return join_lines(kExplainCrtReconstructionLines); }
std::string explain_multivariate_evaluation() { return join_lines(kExplainMultivariateEvaluationLines); }
std::string explain_sparse_optimization() { return join_lines(kExplainSparseOptimizationLines); }
std::string explain_trial_division() { return join_lines(kExplainTrialDivisionLines); }

// Tests the traits in a fixed order and lets the first that holds decide, so the order is the
// priority. With (true, 12, false, false) the first three tests fail and 12 >= 10 picks
// kHighDegree; at degree 9 the same call falls through to kClassical. With (true, 30, true, true)
// the sparse reason is printed, though the two tests after it would hold as well.
std::string explain_selection_rationale(bool univariate, std::int64_t max_degree, bool sparse, bool large_coefficients) {
  const Choice& choice = !univariate           ? kMultivariate
                         : sparse              ? kSparse
                         : large_coefficients  ? kLargeCoefficients
                         : max_degree >= 10    ? kHighDegree
                                               : kClassical;
  // The leading std::string makes each + a string concatenation, since two char pointers cannot be
  // added. All four traits are printed, also those the decision did not reach.
  return std::string("Algorithm Selection:\n\nSelected: ") + choice.selected + "\n\nRationale:\n- Univariate: " +
         yes_no(univariate) + "\n- Max degree: " + std::to_string(max_degree) + "\n- Sparse: " + yes_no(sparse) +
         "\n- Large coefficients: " + yes_no(large_coefficients) + "\n\nDecision: " + choice.decision;
}

// Formats what the caller has found out: convergence is not checked here, and the flag only
// switches the closing phrase. Iteration 2 with prime 7, degree 1 and false ends with "not yet
// stabilized - need more primes".
std::string explain_iteration_step(std::uint64_t iteration, std::uint64_t prime, std::uint64_t degree, bool converged) {
  return "Iteration " + std::to_string(iteration) + ":\n- Prime p = " + std::to_string(prime) +
         "\n- Computed gcd(f mod p, g mod p) in Z_p[x]\n- GCD degree mod p: " + std::to_string(degree) +
         "\n- CRT reconstruction: combining with previous primes\n- Coefficients " +
         (converged ? "CONVERGED - ready for trial division" : "not yet stabilized - need more primes");
}

}  // namespace quorvane::polynomials
