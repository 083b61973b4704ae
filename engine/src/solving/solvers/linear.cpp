/*
 * Solves a·x + b = 0 by bringing the equation to a zero form, gathering a and b, and returning −b
 * ÷ a. The plain solve first hands non-commuting forms to the matrix solver, multiplies out the
 * rest and looks for factors x − r before it reads coefficients. The explained solve takes a
 * shorter path from the simplified form and records its steps. Both refuse with an empty partial
 * result when a coefficient still holds the variable, and both get the root from isolated_root.
 * The exact evaluation and division helpers serve the static methods of the class.
 */
#include "solving/solvers/linear.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "solving/solvers/equation_form.hpp"
#include "solving/solvers/exact_roots.hpp"
#include "solving/solvers/integer_coefficients.hpp"
#include "solving/solvers/expression_operations.hpp"
#include "solving/solvers/matrix_equations.hpp"
#include "core/deep_walk.hpp"
#include "core/display.hpp"
#include "core/zero_one.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/products.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/powers.hpp"
#include "simplify/sums.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline solving {

namespace {

// Matches only the shape (−1)·r with exactly two operands, so a caller may take operands()[1] as
// r. A product such as (−3)·r does not match.
bool is_two_factor_negation(const Expression& e) {
  return e.is_mul() && e.operands().size() == 2 && e.operands()[0].is_integer(-1);
}

std::optional<Expression> exact_number_quotient(const Expression& n, const Expression& d);

// The root −B ÷ A for simplified coefficients, A not zero: exact for exact
// numbers, otherwise the canonical quotient −B·A⁻¹, so that common factors
// cancel (x·y + y gives −1, not an unevaluated "fraction"(y, y)).
// The coefficients of a multiplied-out form; integer multiples of 1 and x
// are read without the simplifier, which would find the same integers.
LinearCoefficients coefficients_of(const Expression& s, const Symbol& variable) {
  // The x² total must be 0 here, or the quadratic term would be dropped silently. For 3·x − 6 this
  // gives a = 3 and b = −6.
  if (const auto k = integer_coefficients(s, variable); k && (*k)[2] == 0)
    return {Expression::integer((*k)[1]), Expression::integer((*k)[0])};
  // An x² term ends up inside b on this path, which lets solve notice that the form is not linear.
  return LinearSolver::collect_coefficients(s, variable);
}

// Callers rule out a zero a first. For 3·x − 6 the integer path gives 2; for x/2 + 3/4 the exact
// path divides −3/4 by 1/2 and gives −3/2. Floats, big integers and symbols fall through to the
// product with a⁻¹.
Expression isolated_root(const Expression& a, const Expression& b) {
  if (a.is_integer() && b.is_integer()) return negated_quotient(b.integer_value(), a.integer_value());
  const Expression minus_b = negate(b).simplify();
  if (minus_b.is_number() && a.is_number())
    if (auto q = exact_number_quotient(minus_b, a)) return *q;
  return simplify_multiplication(std::vector<Expression>{minus_b, simplify_power(a, Expression::integer(-1))})
      .simplify();
}

// The quotient of two exact numbers, or nothing when either is a Float or
// a BigInteger.
std::optional<Expression> exact_number_quotient(const Expression& n, const Expression& d) {
  const bool n_exact = n.is_integer() || n.is_rational();
  const bool d_exact = d.is_integer() || d.is_rational();
  if (!n_exact || !d_exact) return std::nullopt;
  // Zero divisors are settled before any GMP division, which would otherwise fail at run time.
  if (d.is_integer(0) || (d.is_rational() && d.rational_value().get_num() == 0)) return Expression::undefined_call();
  // Widening to mpz first keeps the smallest 64-bit integer divided by −1 from overflowing.
  if (n.is_integer() && d.is_integer()) return exact_quotient(to_mpz(n.integer_value()), to_mpz(d.integer_value()));
  const auto exact = [](const Expression& v) -> std::optional<mpq_class> {
    if (v.is_integer()) return mpq_class(to_mpz(v.integer_value()));
    return canonical_rational(v);
  };
  const std::optional<mpq_class> nq = exact(n);
  const std::optional<mpq_class> dq = exact(d);
  // A value that cannot be read as a canonical rational leaves the division to the caller's
  // general path.
  if (!nq || !dq) return std::nullopt;
  // For 3/4 ÷ 1/2 the quotient is 3/2, already in lowest terms because GMP keeps rational results
  // canonical.
  const mpq_class q = *nq / *dq;
  return exact_quotient(q.get_num(), q.get_den());
}

// Nothing on overflow, so a sum too large for 64 bits stays unevaluated instead of wrapping;
// checked_product does the same for products.
std::optional<std::int64_t> checked_sum(std::int64_t a, std::int64_t b) {
  std::int64_t out;
  if (__builtin_add_overflow(a, b, &out)) return std::nullopt;
  return out;
}
std::optional<std::int64_t> checked_product(std::int64_t a, std::int64_t b) {
  std::int64_t out;
  if (__builtin_mul_overflow(a, b, &out)) return std::nullopt;
  return out;
}

// Declared ahead because the evaluation is mutually recursive: it calls integer_total and
// eval_fraction, and both call it back on their parts.
Expression eval_exact_in_place(const Expression& e);

// The integer total of the parts evaluated, or nothing.
template <class Combine>
std::optional<std::int64_t> integer_total(std::span<const Expression> parts, std::int64_t start, Combine combine) {
  // start is the neutral element, 0 for sums and 1 for products, and is also the answer for an
  // empty list. One part that is not an integer, or one overflow, abandons the whole total.
  std::int64_t total = start;
  for (const Expression& part : parts) {
    const Expression v = eval_exact_in_place(part);
    if (!v.is_integer()) return std::nullopt;
    const auto next = combine(total, v.integer_value());
    if (!next) return std::nullopt;
    total = *next;
  }
  return total;
}

// The caller has checked that there are exactly two arguments. Two Floats divide as doubles, so
// 6.0 over 2.0 becomes the integer 3 and 7.0 over 2.0 the Float 3.5. Two integers divide exactly.
// Mixed kinds, and divisors that are zero or Floats smaller than 1e-10 in size, return the call as
// it came.
Expression eval_fraction(const Expression& e) {
  const Expression n = eval_exact_in_place(e.function_args()[0]);
  const Expression d = eval_exact_in_place(e.function_args()[1]);
  if (n.is_float() && d.is_float() && std::fabs(d.float_value()) >= 1e-10) {
    const double q = n.float_value() / d.float_value();
    if (std::fabs(q - std::trunc(q)) < 1e-10) {
      // Saturating conversion: NaN gives 0, values beyond the range its bounds.
      if (std::isnan(q)) return Expression::integer(0);
      // The literal is 2^63, one above the largest 64-bit integer. Casting a double that large
      // would be undefined behaviour, so the bounds are tested before the cast below.
      if (q >= 9.2233720368547758e18) return Expression::integer(std::numeric_limits<std::int64_t>::max());
      if (q <= -9.2233720368547758e18) return Expression::integer(std::numeric_limits<std::int64_t>::min());
      return Expression::integer(static_cast<std::int64_t>(q));
    }
    return Expression::floating(q);
  }
  if (n.is_integer() && d.is_integer() && d.integer_value() != 0)
    return exact_quotient(to_mpz(n.integer_value()), to_mpz(d.integer_value()));
  return e;
}

// All or nothing at each level: 2 + 3·4 gives 14, but 2 + x comes back unchanged. A fraction helps
// a surrounding sum only when it is whole, so 1 + "fraction"(6, 3) gives 3 while 1 + "fraction"(6,
// 4) stays as it is.
Expression eval_exact_in_place(const Expression& e) {
  if (e.is_add()) {
    const auto total = integer_total(e.operands(), 0, checked_sum);
    return total ? Expression::integer(*total) : e;
  }
  if (e.is_mul()) {
    const auto total = integer_total(e.operands(), 1, checked_product);
    return total ? Expression::integer(*total) : e;
  }
  if (e.is_function("fraction") && e.function_args().size() == 2) return eval_fraction(e);
  return e;
}

// The root of a factor variable + (−1)·r, in either order of the terms.
std::optional<Expression> factor_root(const Expression& factor, const Symbol& variable) {
  // The match is on structure: x + (−1)·a gives a, while x + (−3) gives nothing because its second
  // term is an integer and not a product.
  if (!factor.is_add() || factor.operands().size() != 2) return std::nullopt;
  const Expression& first = factor.operands()[0];
  const Expression& second = factor.operands()[1];
  const Expression* negation = nullptr;
  if (first.is_symbol(variable)) negation = &second;
  if (second.is_symbol(variable)) negation = &first;
  if (negation == nullptr || !is_two_factor_negation(*negation)) return std::nullopt;
  // r may itself contain the variable; extract_factored_roots checks for that.
  return negation->operands()[1];
}

// Every factor of the product that holds the variable reads x − r.
bool only_root_factors(const Expression& product, const Symbol& variable) {
  // Factors free of the variable pass, so 2·(x − a) qualifies, but sin(x)·(x − a) does not.
  for (const Expression& factor : product.operands())
    if (contains_variable(factor, variable) && !factor_root(factor, variable)) return false;
  return true;
}

bool is_degenerate_zero_product(const Expression& e, const Symbol& variable) {
  if (!e.is_mul() || e.operands().size() != 2) return false;
  return e.operands()[0].is_integer(0) && e.operands()[1].is_symbol(variable);
}

}  // namespace

// Looks only at the outer shape and not at the degree: x² + 1 passes as a sum, and solve then
// answers with an empty partial result.
bool LinearSolver::can_solve(const Expression& equation) const {
  return equation.is_number() || equation.is_symbol() || equation.is_add();
}

// Splits e into a·variable + b without checking that it is linear. For 2·a·x + 3·x + 5 the slope
// becomes 2·a + 3 and the constant 5. Callers must test both parts for the variable, since
// x·sin(x) puts sin(x) into the slope.
LinearCoefficients LinearSolver::collect_coefficients(const Expression& e, const Symbol& variable) {
  LinearCoefficients k{Expression::integer(0), Expression::integer(0)};
  for (const Expression& term : flatten_add_terms(e)) {
    if (term.is_symbol(variable)) {
      k.a = sum_of({k.a, Expression::integer(1)});
    } else if (term.is_mul() && !term.operands().empty()) {
      // 2·a·x is held as 2·(a·x): the flat factors show the variable.
      Expression c = Expression::integer(1);
      int variable_factors = 0;
      for (const Expression& f : flat_factors(term)) {
        if (f.is_symbol(variable))
          ++variable_factors;
        else
          c = product_of({c, f});
      }
      // Exactly one bare variable factor makes a linear term. With none, as in 3·x², or with two,
      // as in x·x, the whole term goes to b, where the variable stays visible to the caller's
      // check.
      if (variable_factors == 1)
        k.a = sum_of({k.a, c});
      else
        k.b = sum_of({k.b, term});
    } else {
      k.b = sum_of({k.b, term});
    }
  }
  return k;
}

// The order of the tests matters: each later step relies on the earlier ones having removed the
// forms it cannot read. An empty partial result means that no root was found, not that none
// exists.
SolverResult LinearSolver::solve(const Expression& equation, const Symbol& variable) const {
  const std::optional<Expression> zero_form = equation_as_zero(equation);
  if (!zero_form || beyond_read_degree(*zero_form, variable)) return SolverResult::partial({});
  const Expression& e = *zero_form;
  // Must come before multiplying out, because the coefficient reading below treats products as
  // commuting.
  if (!e.is_commutative()) return MatrixEquationSolver::new_fast().solve(e, variable);
  const Expression s = multiplied_out(e, variable);
  // Zero is tested before the integer case, which would otherwise report 0 = 0 as having no
  // solution. A remaining integer such as 5 is a contradiction.
  if (is_zero(s)) return SolverResult::infinite_solutions();
  if (s.is_integer()) return SolverResult::no_solution();
  // Reached with a product only when multiplying out left one standing; an ordinary sum gives
  // nothing here and goes on to the coefficients.
  if (auto roots = extract_factored_roots(s, variable)) {
    // Other factors holding the variable may have zeros of their own.
    if (!only_root_factors(s, variable)) return SolverResult::partial(std::move(*roots));
    if (roots->size() == 1) return SolverResult::single(std::move(roots->front()));
    return SolverResult::multiple(std::move(*roots));
  }
  const LinearCoefficients k = coefficients_of(s, variable);
  if (e.is_add() && e.operands().size() == 2 && is_degenerate_zero_product(e.operands()[0], variable))
    return e.operands()[1].is_integer(0) ? SolverResult::infinite_solutions() : SolverResult::no_solution();
  const Expression a = k.a.simplify();
  const Expression b = k.b.simplify();
  // Not linear in the variable: its roots are beyond this solver, which
  // says so by finding none rather than by denying them.
  if (contains_variable(a, variable) || contains_variable(b, variable)) return SolverResult::partial({});
  // The simplified slope is tested, so terms that cancel only on simplifying are caught before
  // isolated_root divides by a.
  if (is_zero(a)) return is_zero(b) ? SolverResult::infinite_solutions() : SolverResult::no_solution();
  Expression root = isolated_root(a, b);
  if (contains_variable(root, variable)) return SolverResult::partial({});
  return SolverResult::single(std::move(root));
}

// Takes its coefficients from the simplified form without multiplying out or looking for root
// factors. The steps show the coefficients as collected, while the root is computed from their
// simplified values.
SolverResultWithSteps LinearSolver::solve_with_explanation(const Expression& equation,
                                                           const Symbol& variable) const {
  const std::optional<Expression> zero_form = equation_as_zero(equation);
  if (!zero_form)
    return not_an_equation(equation);
  if (beyond_read_degree(*zero_form, variable)) return wrong_degree("Linear", variable);
  const Expression s = zero_form->simplify();
  const LinearCoefficients k = collect_coefficients(s, variable);
  const std::string name(variable.name());
  std::vector<Step> steps;
  const Expression a = k.a.simplify();
  const Expression b = k.b.simplify();
  // The partial answer still carries the steps up to the point where the form proves not to be
  // linear, closed by the step about the wrong degree.
  if (contains_variable(a, variable) || contains_variable(b, variable)) {
    steps.emplace_back("Given Equation", "We need to solve: " + display_text(equation) + " = 0");
    steps.emplace_back("Strategy", "Isolate " + name + " using inverse operations");
    steps.emplace_back("Identify Form",
                       "This has form: " + display_text(k.a) + "·" + name + " + " + display_text(k.b) + " = 0");
    steps.push_back(wrong_degree_step("Linear", variable));
    return {SolverResult::partial({}), StepByStepExplanation::from_steps(std::move(steps))};
  }
  if (is_zero(k.a)) {
    if (is_zero(k.b)) {
      steps.emplace_back("Special Case", "0x + 0 = 0 is always true");
      steps.emplace_back("Result", "Infinite solutions - any value of x works");
      return {SolverResult::infinite_solutions(), StepByStepExplanation::from_steps(std::move(steps))};
    }
    const std::string bt = display_text(k.b);
    steps.emplace_back("Special Case", "0x + " + bt + " = 0 means " + bt + " = 0");
    steps.emplace_back("Contradiction", "But " + bt + " ≠ 0, so no solution exists");
    return {SolverResult::no_solution(), StepByStepExplanation::from_steps(std::move(steps))};
  }
  const Expression root = isolated_root(a, b);
  const std::string rt = display_text(root);
  steps.emplace_back("Given Equation", "We need to solve: " + display_text(equation) + " = 0");
  steps.emplace_back("Strategy", "Isolate " + name + " using inverse operations");
  steps.emplace_back("Identify Form",
                     "This has form: " + display_text(k.a) + "·" + name + " + " + display_text(k.b) + " = 0");
  // For 2·x + 6 this line shows −(6) ÷ 2 and ends in −3, the same root that is returned.
  steps.emplace_back("Calculate", name + " = -(" + display_text(k.b) + ") ÷ " + display_text(k.a) + " = " + rt);
  steps.emplace_back("Solution", name + " = " + rt);
  return {SolverResult::single(root), StepByStepExplanation::from_steps(std::move(steps))};
}

// Exact numbers give an exact quotient, and a zero divisor among them gives the undefined call.
// Pairs with a Float or a big integer go on to the later cases, where a divisor of 1 returns the
// numerator and the rest becomes a "fraction" call.
Expression LinearSolver::divide_expressions(const Expression& numerator, const Expression& denominator) {
  const Expression n = numerator.simplify();
  const Expression d = denominator.simplify();
  if (n.is_number() && d.is_number())
    if (auto q = exact_number_quotient(n, d)) return *q;
  if (d.is_integer(1)) return n;
  // Moves a leading −1 outside, so (−1)·y over z becomes −1 times the quotient of y and z. Each
  // call strips one such factor, so the recursion ends.
  if (is_two_factor_negation(n))
    return Expression::mul({Expression::integer(-1), divide_expressions(n.operands()[1], d)}).simplify();
  return Expression::function("fraction", {n, d}).simplify();
}

// The evaluation recurses once per nesting level, so it runs inside the stack helper to cope with
// deep expressions.
Expression LinearSolver::eval_exact_internal(const Expression& e) {
  return walk_on_fitting_stack(e, [&] { return eval_exact_in_place(e); });
}

// For (x + (−1)·a)·(x + (−1)·b) the list is a, b in factor order, with repeated roots kept.
// Factors of any other shape are skipped, so a caller must ask only_root_factors before treating
// the list as complete.
std::optional<std::vector<Expression>> LinearSolver::extract_factored_roots(const Expression& e,
                                                                            const Symbol& variable) {
  if (!e.is_mul() || e.operands().empty()) return std::nullopt;
  std::vector<Expression> roots;
  for (const Expression& factor : e.operands()) {
    if (auto root = factor_root(factor, variable)) {
      // A "root" that still holds the variable is no root.
      if (contains_variable(*root, variable)) return std::nullopt;
      roots.push_back(std::move(*root));
    }
  }
  // Nothing, rather than an empty list, tells solve to go on to the coefficients.
  if (roots.empty()) return std::nullopt;
  return roots;
}

}  // namespace quorvane::solving
