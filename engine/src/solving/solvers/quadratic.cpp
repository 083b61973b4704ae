/*
 * Solves a·x² + b·x + c = 0 along two routes. The equation is put in zero form and multiplied out;
 * if that yields machine-integer coefficients, the formula runs on integers, in 128 bits or with
 * GMP according to size, and gives numeric roots. Otherwise the coefficients are gathered term by
 * term, simplified and checked to be free of the variable before the formula is built from
 * expressions. A zero leading coefficient leads to the linear or constant case. The explained
 * variant records steps from the gathered coefficients and ends in the same formula, or in the
 * plain solver when a is zero.
 */
#include "solving/solvers/quadratic.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "solving/solvers/equation_form.hpp"
#include "solving/solvers/exact_roots.hpp"
#include "solving/solvers/integer_coefficients.hpp"
#include "solving/solvers/expression_operations.hpp"
#include "core/nearest_double.hpp"
#include "core/zero_one.hpp"
#include "formatter/latex_formatter.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/sums.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline solving {

namespace {

// The coefficients describe the whole expression only while passed_over is false; otherwise some
// term is not accounted for.
struct Extraction {
  QuadraticCoefficients k;
  // A power of the variable other than x and x² was passed over.
  bool passed_over = false;
};

// The base must be the bare variable. (x + 1)² does not match, so extract files it under c, where
// is_quadratic_in looks for the variable.
bool is_power_of(const Expression& e, const Symbol& variable) { return e.is_pow() && e.base().is_symbol(variable); }

// Sorts each term of the sum by its power of the variable and adds its remaining factors to a, b
// or c. 3·x² + y·x − 5 gives a = 3, b = y and c = −5.
Extraction extract(const Expression& e, const Symbol& variable) {
  Extraction out{{Expression::integer(0), Expression::integer(0), Expression::integer(0)}};
  QuadraticCoefficients& k = out.k;
  for (const Expression& term : flatten_add_terms(e)) {
    if (term.is_mul() && !term.operands().empty()) {
      Expression coefficient = Expression::integer(1);
      bool squared = false;
      bool linear = false;
      int variable_factors = 0;
      // 2·y·x is held as 2·(y·x): the flat factors show the variable.
      for (const Expression& f : flat_factors(term)) {
        if (f.is_symbol(variable)) {
          linear = true;
          ++variable_factors;
        } else if (is_power_of(f, variable)) {
          ++variable_factors;
          if (f.exponent().is_integer(2))
            squared = true;
          else if (f.exponent().is_integer(1))
            linear = true;
          else
            out.passed_over = true;
        } else {
          // A factor such as sin(x) joins the coefficient although it holds the variable;
          // is_quadratic_in rejects the result later.
          coefficient = simplify_multiplication(std::vector<Expression>{coefficient, f});
        }
      }
      // Two factors such as x·x² multiply to a power that neither flag describes, so the term must
      // not pass as quadratic or linear.
      if (variable_factors > 1) out.passed_over = true;
      if (squared)
        k.a = sum_of({k.a, coefficient});
      else if (linear)
        k.b = sum_of({k.b, coefficient});
      else
        k.c = sum_of({k.c, term});
    } else if (is_power_of(term, variable)) {
      if (term.exponent().is_integer(2))
        k.a = sum_of({k.a, Expression::integer(1)});
      else
        out.passed_over = true;
    } else if (term.is_symbol(variable)) {
      k.b = sum_of({k.b, Expression::integer(1)});
    } else {
      k.c = sum_of({k.c, term});
    }
  }
  return out;
}

// The coefficients after simplification. extract merely adds terms up, so a coefficient that
// cancels, such as y − y, may show as zero only here, and the zero tests that pick the case depend
// on that.
struct Simplified {
  Expression a, b, c;
};

Simplified simplified(const QuadraticCoefficients& k) { return {k.a.simplify(), k.b.simplify(), k.c.simplify()}; }

// Two checks work together: passed_over catches powers of the bare variable, and the search inside
// a, b and c catches the variable in other places, as in x·sin(x), which leaves sin(x) in b.
bool is_quadratic_in(const Extraction& x, const Simplified& s, const Symbol& variable) {
  return !x.passed_over && !contains_variable(s.a, variable) && !contains_variable(s.b, variable) &&
         !contains_variable(s.c, variable);
}

// (−b + sign·√D) ÷ 2a for a square D: the whole number when it divides,
// else the float of the exact rational.
Expression rational_root(const mpz_class& minus_b, const mpz_class& root_d, int sign, const mpz_class& two_a) {
  const mpz_class num = sign > 0 ? mpz_class(minus_b + root_d) : mpz_class(minus_b - root_d);
  // GMP division truncates, so the quotient is taken only once divisibility is certain. With −b =
  // 5, √D = 1 and 2a = 4, the minus sign gives 4/4 = 1, while the plus sign gives 6/4 and goes on
  // to the float 1.5.
  if (mpz_divisible_p(num.get_mpz_t(), two_a.get_mpz_t())) return whole_number(num / two_a);
  mpq_class q(num, two_a);
  // GMP expects a rational in lowest terms with a positive denominator, and two_a is negative
  // whenever a is.
  q.canonicalize();
  return Expression::floating(nearest_double(q));
}

// The two complex roots for a negative discriminant d: (e ± i·√−d) / f.
SolverResult complex_roots(double e, double f, double negated_d) {
  // e is −b and f is 2a. For x² + 2·x + 5 the discriminant is −16, so e = −2, f = 2 and negated_d
  // = 16 give −1 ± 2i. A negative f puts the root with the negative imaginary part first.
  const double re = e / f;
  const double im = std::sqrt(negated_d) / f;
  return SolverResult::multiple({Expression::complex(Expression::floating(re), Expression::floating(im)),
                                 Expression::complex(Expression::floating(re), Expression::floating(-im))});
}

// The two irrational roots for a positive discriminant that is no square:
// the one of larger magnitude from the formula, the other from the product
// of the roots c/a, so that neither suffers cancellation. Without a linear
// term there is none to suffer, and ±√d ÷ f is correctly rounded, where the
// quotient c/(a·r) would round twice.
SolverResult irrational_roots(double e, double f, double d, std::int64_t a, std::int64_t c) {
  // r1 belongs to +√d and r2 to −√d in each branch, so the order of the roots does not depend on
  // the sign of b. c cannot be zero here, as d would then be the square b².
  const double s = std::sqrt(d);
  double r1, r2;
  if (e == 0) {
    r1 = s / f;
    r2 = -s / f;
  } else if (e > 0) {
    // e and s are both positive, so nothing cancels and r1 is not zero. For x² − 4·x + 1, r1 = (4
    // + 3.464) / 2 ≈ 3.732 and r2 = 1 / 3.732 ≈ 0.268, where 4 − 3.464 would lose digits.
    r1 = (e + s) / f;
    r2 = static_cast<double>(c) / (static_cast<double>(a) * r1);
  } else {
    // The mirror case: e and −s are both negative, so r2 is the root of larger magnitude and r1
    // follows from the product.
    r2 = (e - s) / f;
    r1 = static_cast<double>(c) / (static_cast<double>(a) * r2);
  }
  return SolverResult::multiple({Expression::floating(r1), Expression::floating(r2)});
}

using i128 = __int128;

// Coefficients below 2^53 in magnitude keep the discriminant within 128
// bits and the roots' numerators and denominators exact as floats.
constexpr std::int64_t kSmallCoefficient = std::int64_t{1} << 53;
bool is_small(std::int64_t v) { return v > -kSmallCoefficient && v < kSmallCoefficient; }

i128 floor_sqrt(i128 d) {
  // The double of d may round once d passes 2^53, so this is an estimate that the loops move to
  // the r with r² ≤ d < (r + 1)². d must not be negative; it stays below 5·2^106, so the squares
  // fit in 128 bits.
  i128 r = static_cast<i128>(std::sqrt(static_cast<double>(d)));
  while (r * r > d) --r;
  while ((r + 1) * (r + 1) <= d) ++r;
  return r;
}

// num ÷ den exactly: the integer when whole, else the nearest float. Both
// lie below 2^63 in magnitude here, but num may pass 2^53, where its own
// double would round before the quotient does; within 2^53 both doubles
// are exact and their quotient is the correctly rounded one.
Expression small_ratio(i128 num, i128 den) {
  if (num % den == 0) return Expression::integer(static_cast<std::int64_t>(num / den));
  constexpr i128 kExact = i128{1} << 53;
  if (num >= -kExact && num <= kExact && den >= -kExact && den <= kExact)
    return Expression::floating(static_cast<double>(num) / static_cast<double>(den));
  const mpq_class q(to_mpz(static_cast<std::int64_t>(num)), to_mpz(static_cast<std::int64_t>(den)));
  return Expression::floating(nearest_double(q));
}

// The formula in 128-bit arithmetic, for small coefficients.
SolverResult small_integer_formula(std::int64_t a, std::int64_t b, std::int64_t c) {
  // The casts widen before multiplying; b·b in 64 bits would overflow once b passes about 3·10^9.
  const i128 d = static_cast<i128>(b) * b - static_cast<i128>(4) * a * c;
  // With b = 0 a negated zero would reach the real part, so the roots of x² + 1 would show −0.0.
  const double e = b == 0 ? 0.0 : -static_cast<double>(b);  // never −0.0
  const double f = 2.0 * static_cast<double>(a);
  const i128 two_a = static_cast<i128>(2) * a;
  // Zero is itself a square, so it is handled before the square test, which would list the double
  // root twice. x² − 4·x + 4 gives the single root 4/2 = 2.
  if (d == 0) return SolverResult::single(small_ratio(-static_cast<i128>(b), two_a));
  if (d < 0) return complex_roots(e, f, static_cast<double>(-d));
  // A square discriminant gives rational roots, found exactly.
  const i128 r = floor_sqrt(d);
  if (r * r == d)
    return SolverResult::multiple({small_ratio(-static_cast<i128>(b) + r, two_a), small_ratio(-static_cast<i128>(b) - r, two_a)});
  return irrational_roots(e, f, static_cast<double>(d), a, c);
}

// Requires ai to be nonzero, since 2a is the divisor throughout.
SolverResult integer_formula(std::int64_t ai, std::int64_t bi, std::int64_t ci) {
  if (is_small(ai) && is_small(bi) && is_small(ci)) return small_integer_formula(ai, bi, ci);
  // With full 64-bit coefficients 4ac can reach 2^128, past a signed 128-bit integer, so the
  // discriminant is formed with GMP.
  const mpz_class a = to_mpz(ai), b = to_mpz(bi), c = to_mpz(ci);
  const mpz_class d = b * b - 4 * a * c;
  const double e = bi == 0 ? 0.0 : -static_cast<double>(bi);
  const double f = 2.0 * static_cast<double>(ai);
  const mpz_class two_a = 2 * a;
  const mpz_class minus_b = -b;
  const int sign = sgn(d);
  if (sign == 0) return SolverResult::single(rational_root(minus_b, 0, 1, two_a));
  if (sign < 0) return complex_roots(e, f, nearest_double(mpz_class(-d)));
  // GMP's sqrt truncates, so the root is exact only after this test.
  if (mpz_perfect_square_p(d.get_mpz_t())) {
    const mpz_class root_d = sqrt(d);
    return SolverResult::multiple({rational_root(minus_b, root_d, 1, two_a), rational_root(minus_b, root_d, -1, two_a)});
  }
  return irrational_roots(e, f, nearest_double(d), ai, ci);
}


// A coefficient that cannot be formatted is shown by its fallback name, so the explanation still
// gets its step.
std::string latex_or(const Expression& e, const char* fallback) {
  FormatResult r = to_latex_with_depth(e, LaTeXContext{}, 0);
  return r.ok() ? r.value() : std::string(fallback);
}

// b² − 4ac for integer coefficients.
std::optional<mpz_class> integer_discriminant(const Simplified& s) {
  if (!s.a.is_integer() || !s.b.is_integer() || !s.c.is_integer()) return std::nullopt;
  const mpz_class b = to_mpz(s.b.integer_value());
  return b * b - 4 * to_mpz(s.a.integer_value()) * to_mpz(s.c.integer_value());
}

// Indexed by the sign of the discriminant plus one, so the order must stay negative, zero,
// positive.
constexpr const char* kAnalysisTexts[] = {
    "Δ < 0: Equation has two complex conjugate solutions",
    "Δ = 0: Equation has one repeated real solution",
    "Δ > 0: Equation has two distinct real solutions",
};

}  // namespace

QuadraticCoefficients QuadraticSolver::extract_quadratic_coefficients(const Expression& e, const Symbol& variable) {
  return extract(e, variable).k;
}

SolverResult QuadraticSolver::solve_quadratic_formula(const Expression& a, const Expression& b, const Expression& c) {
  // Numeric roots need all three to be integers; a single symbolic or float coefficient sends the
  // whole formula down the symbolic route.
  if (a.is_integer() && b.is_integer() && c.is_integer())
    return integer_formula(a.integer_value(), b.integer_value(), c.integer_value());
  const Expression minus_one = Expression::integer(-1);
  const Expression discriminant =
      simplify_addition(std::vector<Expression>{simplify_power(b, Expression::integer(2)),
                                                product_of({minus_one, product_of({Expression::integer(4), a, c})})})
          .simplify();
  const Expression two_a = product_of({Expression::integer(2), a});
  const Expression minus_b = product_of({minus_one, b});
  // A discriminant that cancels to zero leaves the one double root.
  if (is_zero(discriminant)) return SolverResult::single(Expression::div(minus_b, two_a).simplify());
  // The sign of a symbolic discriminant is unknown, so both roots keep the sqrt call and no real
  // or complex form is chosen. x² + y·x + 1 gives (−y ± sqrt(y² − 4)) / 2, up to the form the
  // simplifier prefers.
  const Expression root = Expression::function("sqrt", {discriminant});
  Expression r1 = Expression::div(simplify_addition(std::vector<Expression>{minus_b, root}), two_a);
  Expression r2 = Expression::div(simplify_addition(std::vector<Expression>{minus_b, product_of({minus_one, root})}),
                                  two_a);
  return SolverResult::multiple({std::move(r1), std::move(r2)});
}

SolverResult QuadraticSolver::solve_linear(const Expression& b, const Expression& c) {
  if (b.is_integer() && c.is_integer()) {
    if (b.integer_value() == 0) return SolverResult::no_solution();
    return SolverResult::single(negated_quotient(c.integer_value(), b.integer_value()));
  }
  return SolverResult::single(Expression::div(product_of({Expression::integer(-1), c}), b));
}

SolverResult QuadraticSolver::solve(const Expression& equation, const Symbol& variable) const {
  const std::optional<Expression> zero_form = equation_as_zero(equation);
  if (!zero_form || beyond_read_degree(*zero_form, variable)) return SolverResult::partial({});
  const auto [e, k] = multiplied_out_with_integers(*zero_form, variable);
  // Machine-integer coefficients stay off the simplifier.
  if (k) {
    // The integers come constant term first; binding them in the order a, b, c would swap the
    // leading coefficient with the constant.
    const auto [c, b, a] = *k;
    // The tests run from the highest coefficient down, so no branch divides by zero. x² + 2·x = x²
    // + 6 leaves a = 0, b = 2 and c = −6, hence the root 3.
    if (a != 0) return integer_formula(a, b, c);
    if (b != 0) return SolverResult::single(negated_quotient(c, b));
    return c == 0 ? SolverResult::infinite_solutions() : SolverResult::no_solution();
  }
  const Extraction x = extract(e, variable);
  const Simplified s = simplified(x.k);
  // Not quadratic in the variable: its roots are beyond this solver, which
  // says so by finding none rather than by denying them.
  if (!is_quadratic_in(x, s, variable)) return SolverResult::partial({});
  // These tests rely on the check above: a lone x^y is passed over and leaves a, b and c at zero,
  // which would be read here as 0 = 0 with infinitely many solutions.
  if (!is_zero(s.a)) return solve_quadratic_formula(s.a, s.b, s.c);
  if (!is_zero(s.b)) return solve_linear(s.b, s.c);
  return is_zero(s.c) ? SolverResult::infinite_solutions() : SolverResult::no_solution();
}

SolverResultWithSteps QuadraticSolver::solve_with_explanation(const Expression& equation,
                                                              const Symbol& variable) const {
  const std::optional<Expression> zero_form = equation_as_zero(equation);
  if (!zero_form)
    return not_an_equation(equation);
  if (beyond_read_degree(*zero_form, variable)) return wrong_degree("Quadratic", variable);
  const Expression e = multiplied_out(*zero_form, variable);
  std::vector<Step> steps;
  steps.emplace_back("Given Equation", "Solve: " + latex_or(e, "equation") + " = 0");
  const Extraction x = extract(e, variable);
  const Simplified s = simplified(x.k);
  const std::string la = latex_or(s.a, "a"), lb = latex_or(s.b, "b"), lc = latex_or(s.c, "c");
  steps.emplace_back("Extract Coefficients", "Identified coefficients: a = " + la + ", b = " + lb + ", c = " + lc);
  // Moves the collected steps out, so it is called once, as the last act of a path, after the
  // final step has been added.
  const auto finish = [&](SolverResult r) -> SolverResultWithSteps {
    return {std::move(r), StepByStepExplanation::from_steps(std::move(steps))};
  };
  if (!is_quadratic_in(x, s, variable)) {
    steps.push_back(wrong_degree_step("Quadratic", variable));
    return finish(SolverResult::partial({}));
  }
  if (is_zero(s.a)) {
    steps.emplace_back("Special Case", "Coefficient a = 0, this is actually a linear equation");
    const bool b_zero = is_zero(s.b);
    if (b_zero && !is_zero(s.c))
      steps.emplace_back("Degenerate Case", "Non-zero constant = 0 has no solution");
    else if (b_zero)
      steps.emplace_back("Degenerate Case", "0 = 0 is always true (infinite solutions)");
    else
      steps.emplace_back("Linear Solution", "Solving linear equation: " + lb + "x + " + lc + " = 0");
    // The plain solver gets the equation as it was given and works out the linear or constant
    // answer itself; the steps above just describe the case.
    return finish(solve(equation, variable));
  }
  steps.emplace_back("Quadratic Formula", "Applying quadratic formula: x = (-b ± √(b² - 4ac)) / (2a)");
  // Without integer coefficients the discriminant is shown symbolically and
  // its sign is not known.
  if (const std::optional<mpz_class> d = integer_discriminant(s)) {
    steps.emplace_back("Compute Discriminant", "Discriminant Δ = b² - 4ac = " + d->get_str());
    steps.emplace_back("Discriminant Analysis", kAnalysisTexts[sgn(*d) + 1]);
  } else {
    // Built for display; solve_quadratic_formula forms its own discriminant below.
    const Expression symbolic = simplify_addition(std::vector<Expression>{
        simplify_power(s.b, Expression::integer(2)),
        product_of({Expression::integer(-4), s.a, s.c})}).simplify();
    steps.emplace_back("Compute Discriminant", "Discriminant Δ = b² - 4ac = " + latex_or(symbolic, "Δ"));
    steps.emplace_back("Discriminant Analysis", "The sign of Δ depends on the symbols in the coefficients");
  }
  SolverResult r = solve_quadratic_formula(s.a, s.b, s.c);
  // A reference into r, so the steps must be written before r is moved into finish.
  const std::vector<Expression>& roots = r.solutions();
  if (r.kind() == SolverResultKind::Single)
    steps.emplace_back("Solution", "x = " + latex_or(roots[0], "solution"));
  else if (r.kind() == SolverResultKind::Multiple && roots.size() == 2)
    steps.emplace_back("Solutions",
                       "x₁ = " + latex_or(roots[0], "solution") + ", x₂ = " + latex_or(roots[1], "solution"));
  else
    steps.emplace_back("Result", r.fmt_debug());
  return finish(std::move(r));
}

}  // namespace quorvane::solving
