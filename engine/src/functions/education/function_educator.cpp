/*
 * Builds the table that maps a function name to the object generating its explanation steps. The
 * constructor does all the work: small helpers wrap a set of facts in the generator class for its
 * family and pass it to one common insertion helper. The facts are display text, LaTeX fragments
 * and rows of known values taken from the constant tables at the top; nothing is computed from
 * them here. Adding a function means choosing the helper of its family and, where that family uses
 * one, supplying a value table.
 */
#include "functions/education/function_educator.hpp"

#include "functions/education/step_generators.hpp"

namespace quorvane::inline functions {
namespace {

using SpecialValueRow = std::pair<std::string_view, std::string_view>;

// Each row is an argument and the function's value there, both as text ready for display. The
// tables have static storage, so views of their rows or strings stay valid for the whole program.
constexpr SpecialValueRow kSin[] = {{"0", "0"},   {"π/6", "1/2"}, {"π/4", "√2/2"}, {"π/3", "√3/2"},
                         {"π/2", "1"}, {"π", "0"},     {"2π", "0"}};
constexpr SpecialValueRow kCos[] = {{"0", "1"},   {"π/6", "√3/2"}, {"π/4", "√2/2"}, {"π/3", "1/2"},
                         {"π/2", "0"}, {"π", "-1"},     {"2π", "1"}};
// There is no row for π/2, where the tangent is undefined.
constexpr SpecialValueRow kTan[] = {{"0", "0"}, {"π/4", "1"}, {"π", "0"}};
// These follow from the sine table by taking reciprocals: sin(π/6) = 1/2 gives 2.
constexpr SpecialValueRow kCsc[] = {{"π/6", "2"}, {"π/2", "1"}};
constexpr SpecialValueRow kSec[] = {{"0", "1"}, {"π/3", "2"}};
constexpr SpecialValueRow kCot[] = {{"π/4", "1"}};
// Rows may hold symbolic identities as well as numbers: e^(ln(a)) = a here, and ln(e^k) = k in the
// next table.
constexpr SpecialValueRow kExp[] = {{"0", "1"}, {"1", "e"}, {"ln(a)", "a"}};
constexpr SpecialValueRow kLn[] = {{"1", "0"}, {"e", "1"}, {"e^k", "k"}};
constexpr SpecialValueRow kLog[] = {{"1", "0"}, {"10", "1"}, {"100", "2"}, {"1000", "3"}};
constexpr SpecialValueRow kLog10[] = {{"1", "0"}, {"10", "1"}, {"100", "2"}};
constexpr SpecialValueRow kSqrt[] = {{"0", "0"}, {"1", "1"}, {"4", "2"}, {"9", "3"}, {"16", "4"}};
// Includes a negative argument, since the real cube root is defined there: (-2)³ = -8.
constexpr SpecialValueRow kCbrt[] = {{"0", "0"}, {"1", "1"}, {"8", "2"}, {"27", "3"}, {"-8", "-2"}};
// In the polynomial tables the left text names a whole polynomial instead of an argument. The
// degree 2 rows agree with the recurrences registered below; for Legendre, n = 1 gives (3x·x -
// 1·1)/2 = (3x²-1)/2.
constexpr SpecialValueRow kLegendre[] = {{"P_0(x)", "1"}, {"P_1(x)", "x"}, {"P_2(x)", "(3x²-1)/2"}};
constexpr SpecialValueRow kChebyshev[] = {{"T_0(x)", "1"}, {"T_1(x)", "x"}, {"T_2(x)", "2x²-1"}};
constexpr SpecialValueRow kHermite[] = {{"H_0(x)", "1"}, {"H_1(x)", "2x"}, {"H_2(x)", "4x²-2"}};
// The recurrence with n = 1 gives [(3-x)(1-x) - 1]/2, which expands to (2-4x+x²)/2.
constexpr SpecialValueRow kLaguerre[] = {{"L_0(x)", "1"}, {"L_1(x)", "1-x"}, {"L_2(x)", "(2-4x+x²)/2"}};
// From here on the left text is a complete call or expression, so the row reads as an equation by
// itself.
constexpr SpecialValueRow kFactorial[] = {{"0!", "1"}, {"1!", "1"}, {"2!", "2"}, {"3!", "6"}, {"4!", "24"}, {"5!", "120"}};
constexpr SpecialValueRow kGcd[] = {{"gcd(12,18)", "6"}, {"gcd(15,25)", "5"}, {"gcd(7,11)", "1"}};
constexpr SpecialValueRow kLcm[] = {{"lcm(4,6)", "12"}, {"lcm(3,5)", "15"}, {"lcm(6,8)", "24"}};

constexpr const char *kAllReals = "All real numbers";
constexpr const char *kPositiveReals = "(0, ∞) (only positive numbers)";

}  // namespace

FunctionEducator::FunctionEducator() {
  // The single place where entries go into the table. It takes ownership of the generator, and the
  // name becomes the key.
  auto add = [this](std::string name, std::unique_ptr<const StepGenerator> generator) {
    step_generators.emplace(std::move(name), std::move(generator));
  };
  // These facts carry no function name, so the key is passed separately; the same holds for
  // exp_log. The remaining helpers take the key from the facts.
  auto trig = [&](std::string name, FunctionFacts facts) {
    add(std::move(name), std::make_unique<TrigStepGenerator>(std::move(facts)));
  };
  auto exp_log = [&](std::string name, FunctionFacts facts) {
    add(std::move(name), std::make_unique<ExpLogStepGenerator>(std::move(facts)));
  };
  // The name needs its own copy because the order in which call arguments are evaluated is
  // unspecified: make_unique could empty the facts before the name was read from them.
  auto inverse = [&](InverseTrigFacts facts) {
    std::string name = facts.function_name;  // read before the move
    add(std::move(name), std::make_unique<InverseTrigStepGenerator>(std::move(facts)));
  };
  auto polynomial = [&](PolynomialFacts facts) {
    std::string name = facts.function_name;  // read before the move
    add(std::move(name), std::make_unique<PolynomialStepGenerator>(std::move(facts)));
  };
  auto number_theory = [&](NumberTheoryFacts facts) {
    std::string name = facts.function_name;  // read before the move
    add(std::move(name), std::make_unique<NumberTheoryStepGenerator>(std::move(facts)));
  };

  // Room for every entry registered below: 6 trigonometric, 3 inverse, 6 exponential, logarithm
  // and root, 4 polynomial and 3 number theory, 22 in all. Update the figure when adding one.
  step_generators.reserve(22);
  trig("sin", {"\\sin", "Sine: y-coordinate on unit circle", kSin, kAllReals, "[-1, 1]"});
  trig("cos", {"\\cos", "Cosine: x-coordinate on unit circle", kCos, kAllReals, "[-1, 1]"});
  // The fields after the table are the domain, then the range, both as text. Swapping them would
  // still compile, since both are plain strings.
  trig("tan", {"\\tan", "Tangent: sin(x)/cos(x), slope of angle", kTan,
               "x ≠ π/2 + nπ (undefined at vertical asymptotes)", kAllReals});
  trig("csc", {"\\csc", "Cosecant: 1/sin(x), reciprocal of sine", kCsc, "x ≠ nπ (undefined where sin(x) = 0)",
               "(-∞, -1] ∪ [1, ∞)"});
  trig("sec", {"\\sec", "Secant: 1/cos(x), reciprocal of cosine", kSec, "x ≠ π/2 + nπ (undefined where cos(x) = 0)",
               "(-∞, -1] ∪ [1, ∞)"});
  trig("cot", {"\\cot", "Cotangent: cos(x)/sin(x), reciprocal of tangent", kCot, "x ≠ nπ (undefined where sin(x) = 0)",
               kAllReals});

  // Inverse functions have no value table. Their last field names the principal branch, which
  // makes the result unique: arcsin(1) is π/2, not π/2 + 2π.
  inverse({"arcsin", "\\arcsin", "Inverse sine: angle whose sine is x", "[-1, 1] (must be valid sine value)",
           "[-π/2, π/2] (principal branch)"});
  inverse({"arccos", "\\arccos", "Inverse cosine: angle whose cosine is x", "[-1, 1] (must be valid cosine value)",
           "[0, π] (principal branch)"});
  inverse(
      {"arctan", "\\arctan", "Inverse tangent: angle whose tangent is x", kAllReals, "(-π/2, π/2) (principal branch)"});

  exp_log("exp", {"e^x", "Natural exponential: base e (≈2.718)", kExp, kAllReals, "(0, ∞) (always positive)"});
  exp_log("ln", {"\\ln", "Natural logarithm: inverse of e^x, base e", kLn, kPositiveReals, kAllReals});
  exp_log("log", {"\\log", "Common logarithm: base 10 logarithm", kLog, kPositiveReals, kAllReals});
  exp_log("log10", {"\\log_{10}", "Base-10 logarithm: same as log", kLog10, kPositiveReals, kAllReals});
  // The roots share the generator of the exponentials and logarithms. Their domains differ: the
  // square root needs x ≥ 0, while the cube root accepts all reals.
  exp_log("sqrt", {"\\sqrt{x}", "Square root: principal (positive) square root", kSqrt,
                   "[0, ∞) (non-negative for real numbers)", "[0, ∞) (non-negative result)"});
  exp_log("cbrt", {"\\sqrt[3]{x}", "Cube root: real cube root of x", kCbrt, kAllReals, kAllReals});

  // The text recurrence is for display, and the enumerator at the end tells the shared generator
  // class which family it has. The two must name the same family, along with the table between
  // them.
  polynomial({"legendre_p", "P_n",
              "Legendre polynomials: orthogonal on [-1,1], arise in physics "
              "(spherical harmonics)",
              "P_{n+1}(x) = [(2n+1)xP_n(x) - nP_{n-1}(x)]/(n+1)", kLegendre, PolynomialFamily::Legendre});
  polynomial({"chebyshev_t", "T_n", "Chebyshev (first kind): minimize max error in approximation theory",
              "T_{n+1}(x) = 2xT_n(x) - T_{n-1}(x)", kChebyshev, PolynomialFamily::Chebyshev});
  polynomial({"hermite_h", "H_n",
              "Hermite polynomials: orthogonal with Gaussian weight, quantum "
              "mechanics",
              "H_{n+1}(x) = 2xH_n(x) - 2nH_{n-1}(x)", kHermite, PolynomialFamily::Hermite});
  polynomial({"laguerre_l", "L_n",
              "Laguerre polynomials: orthogonal with exponential weight, "
              "quantum mechanics (radial wavefunctions)",
              "L_{n+1}(x) = [(2n+1-x)L_n(x) - nL_{n-1}(x)]/(n+1)", kLaguerre, PolynomialFamily::Laguerre});

  // These facts hold a defining rule or algorithm in place of a recurrence, and end with the
  // domain. The gcd rule takes (12,18) through (18,12), (12,6) and (6,0) to 6, matching the first
  // row of its table.
  number_theory({"factorial", "n!", "Factorial: product of positive integers up to n",
                 "n! = n × (n-1) × ... × 2 × 1, with 0! = 1", kFactorial, "Non-negative integers"});
  number_theory({"gcd", "\\gcd", "Greatest common divisor: largest integer dividing both numbers",
                 "Euclidean algorithm: gcd(a,b) = gcd(b, a mod b)", kGcd, "Integers"});
  // The formula ties this entry to gcd: for 4 and 6 it gives 24 / 2 = 12, the first row of the
  // table.
  number_theory({"lcm", "\\text{lcm}",
                 "Least common multiple: smallest positive integer divisible "
                 "by both numbers",
                 "lcm(a,b) = |a×b| / gcd(a,b)", kLcm, "Positive integers"});
}

}  // namespace quorvane::functions
