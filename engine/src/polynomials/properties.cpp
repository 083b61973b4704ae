/*
 * Reads degrees, leading coefficients, contents and primitive parts off the tree of an expression,
 * without building a dense polynomial. The recursive walks do the work, and the public functions
 * start them through walk_on_fitting_stack so that deep trees can be followed. Two families live
 * side by side: the compute_ functions accept other symbols as constants and pass over terms
 * without a degree, while polynomial_degree gives none for both. Content likewise comes in two
 * forms, one from the whole-number coefficients of the terms and one built recursively over sums
 * and products.
 */
#include "polynomials/properties.hpp"

#include <cstdlib>
#include <limits>
#include <numeric>

#include <gmpxx.h>

#include "core/deep_walk.hpp"
#include "core/gcd.hpp"
#include "core/whole_numbers.hpp"
#include "polynomials/classification.hpp"
#include "core/zero_one.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline polynomials {

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// A missing degree on either side stays missing, and an overflow becomes missing too, so a wrapped
// number is never taken for a degree.
OptionalDegree checked_add(OptionalDegree a, OptionalDegree b) {
  std::int64_t out;
  if (!a || !b || __builtin_add_overflow(*a, *b, &out)) return std::nullopt;
  return out;
}
OptionalDegree checked_mul(OptionalDegree a, std::int64_t b) {
  std::int64_t out;
  if (!a || __builtin_mul_overflow(*a, b, &out)) return std::nullopt;
  return out;
}

// The degree shared by both families; `symbol_degree` says what a symbol
// counts.
template <class SymbolDegree>
OptionalDegree degree_walk(const Expression& e, const SymbolDegree& symbol_degree) {
  switch (e.kind()) {
    case ExprKind::Number: return 0;
    case ExprKind::Symbol: return symbol_degree(e.symbol());
    // A term without a degree is passed over, so the sum has none only when no term has one.
    // Starting from an empty best rather than 0 lets a sum of negative powers keep its negative
    // degree: x^-1 + x^-2 gives -1.
    case ExprKind::Add: {
      OptionalDegree best;
      for (const Expression& t : e.operands()) {
        const OptionalDegree d = degree_walk(t, symbol_degree);
        if (d && (!best || *d > *best)) best = d;
      }
      return best;
    }
    // Degrees of factors add up, and here, unlike in a sum, a single factor without a degree
    // leaves the whole product without one.
    case ExprKind::Mul: {
      OptionalDegree sum = 0;
      for (const Expression& f : e.operands()) sum = checked_add(sum, degree_walk(f, symbol_degree));
      return sum;
    }
    // A power multiplies the degree of its base: (x^2 + 1)^3 gives 2·3 = 6. A symbolic or
    // fractional exponent gives none.
    case ExprKind::Pow:
      if (!e.exponent().is_integer()) return std::nullopt;
      return checked_mul(degree_walk(e.base(), symbol_degree), e.exponent().integer_value());
    default: return std::nullopt;
  }
}

// x met through sums, products and both parts of powers.
bool contains_walk(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Symbol: return e.symbol() == x;
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& c : e.operands())
        if (contains_walk(c, x)) return true;
      return false;
    case ExprKind::Pow: return contains_walk(e.base(), x) || contains_walk(e.exponent(), x);
    default: return false;
  }
}

Expression leading_coefficient_walk(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Symbol: return e.symbol() == x ? Expression::integer(1) : e;
    // Picks the term of highest degree and reads the coefficient from that term alone; the strict
    // comparison keeps the first of equal degrees. For 3·x^2 + x the degrees are 2 and 1, so 3·x^2
    // is read and gives 3. A sum where no term has a degree gives 0.
    case ExprKind::Add: {
      const Expression* best = nullptr;
      std::int64_t best_degree = 0;
      for (const Expression& t : e.operands()) {
        const OptionalDegree d = compute_degree_impl(t, x);
        if (d && (!best || *d > best_degree)) {
          best = &t;
          best_degree = *d;
        }
      }
      return best ? leading_coefficient_walk(*best, x) : Expression::integer(0);
    }
    case ExprKind::Mul: {
      // The factors free of x make up the coefficient: 3·a·x^2 gives 3·a. When none is left, as in
      // x·x^a, it is 1.
      std::vector<Expression> free;
      for (Expression& f : flat_factors(e))
        if (!contains_walk(f, x)) free.push_back(std::move(f));
      if (free.empty()) return Expression::integer(1);
      if (free.size() == 1) return free[0];
      return Expression::mul(std::move(free));
    }
    case ExprKind::Pow: return e.base().is_symbol(x) ? Expression::integer(1) : e;
    case ExprKind::Number: return e;
    default: return Expression::integer(1);
  }
}

Expression whole_number(const mpz_class& v) {
  return v.fits_slong_p() ? Expression::integer(v.get_si()) : Expression::big_integer(v);
}

// A term of a sum read through the shared term reader: its coefficient is
// the product of its own number factors, counted when it is whole, else 1.
// A number inside a power's base is no factor of the term: (2·x)^(1/2)
// has the coefficient 1. Content and division both read terms here, so
// content · primitive part is always the input.
struct WholeTerm {
  mpz_class coefficient;
  TermParts parts;
};

WholeTerm read_whole_term(const Expression& term) {
  TermParts parts = read_term(term);
  mpz_class coefficient = whole_number_value(parts.coefficient).value_or(mpz_class(1));
  return {std::move(coefficient), std::move(parts)};
}

// Nested sums are flattened into one list with an entry for each term, in the order divide_walk
// visits them.
void coefficients_walk(const Expression& e, std::vector<mpz_class>& out) {
  if (e.is_add()) {
    for (const Expression& t : e.operands()) coefficients_walk(t, out);
    return;
  }
  out.push_back(read_whole_term(e).coefficient);
}

Expression divide_walk(const Expression& e, const mpz_class& n) {
  if (e.is_add()) {
    std::vector<Expression> terms;
    for (const Expression& t : e.operands()) terms.push_back(divide_walk(t, n));
    return Expression::add(std::move(terms));
  }
  WholeTerm term = read_whole_term(e);
  // A term whose coefficient is no multiple of n is returned unchanged. For n of 2 or more that
  // includes terms with a fractional coefficient, since those are read as 1.
  if (!mpz_divisible_p(term.coefficient.get_mpz_t(), n.get_mpz_t())) return e;
  mpz_divexact(term.coefficient.get_mpz_t(), term.coefficient.get_mpz_t(), n.get_mpz_t());
  return Expression::mul({whole_number(term.coefficient), term.parts.monomial()});
}

// The strict degree: a symbol other than x, or a power of anything but x itself, gives none, and
// one such term or factor is enough to leave the whole expression without a degree. So 2·x^3 + x
// gives 3, while x + y and (x + 1)^2 give none.
OptionalDegree advanced_degree_walk(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Number: return 0;
    case ExprKind::Symbol: return e.symbol() == x ? OptionalDegree(1) : std::nullopt;
    case ExprKind::Add: {
      std::int64_t best = 0;
      for (const Expression& t : e.operands()) {
        const OptionalDegree d = advanced_degree_walk(t, x);
        if (!d) return std::nullopt;
        best = std::max(best, *d);
      }
      return best;
    }
    case ExprKind::Mul: {
      OptionalDegree sum = 0;
      for (const Expression& f : e.operands()) sum = checked_add(sum, advanced_degree_walk(f, x));
      return sum;
    }
    case ExprKind::Pow:
      if (e.base().is_symbol(x) && e.exponent().is_integer()) return e.exponent().integer_value();
      return std::nullopt;
    default: return std::nullopt;
  }
}

// The coefficient of x^degree in e, where degree is e's own highest power.
Expression advanced_leading_coefficient_walk(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Symbol: return e.symbol() == x ? Expression::integer(1) : e;
    case ExprKind::Add: {
      // Two passes: the first finds the highest degree, the second gathers the coefficients of all
      // terms that reach it, so a·x^2 + b·x^2 + x gives a + b, where leading_coefficient_walk
      // would stop at a. Terms without a degree cannot match, because best holds a value by then.
      OptionalDegree best;
      for (const Expression& t : e.operands()) {
        const OptionalDegree d = compute_degree_impl(t, x);
        if (d && (!best || *d > *best)) best = d;
      }
      if (!best) return Expression::integer(0);
      std::vector<Expression> leading;
      for (const Expression& t : e.operands()) {
        if (compute_degree_impl(t, x) == best) leading.push_back(advanced_leading_coefficient_walk(t, x));
      }
      return leading.size() == 1 ? leading[0] : Expression::add(std::move(leading));
    }
    case ExprKind::Mul: {
      // The leading coefficient of a product is the product of those of its factors. Bare powers
      // of x contribute 1 and are dropped, so (2·x + 1)·x^3 gives 2.
      std::vector<Expression> factors;
      for (const Expression& f : e.operands()) {
        if (f.is_symbol(x) || (f.is_pow() && f.base().is_symbol(x))) continue;
        factors.push_back(advanced_leading_coefficient_walk(f, x));
      }
      if (factors.empty()) return Expression::integer(1);
      return factors.size() == 1 ? factors[0] : Expression::mul(std::move(factors));
    }
    case ExprKind::Pow: {
      if (e.base().is_symbol(x)) return Expression::integer(1);
      const Expression& k = e.exponent();
      // For a positive whole exponent the leading coefficient of the base is raised to the same
      // power: (2·x + 1)^3 gives 2^3. A power whose base does not contain x is its own
      // coefficient.
      if (contains_walk(e.base(), x) && k.is_integer() && k.integer_value() > 0)
        return Expression::pow(advanced_leading_coefficient_walk(e.base(), x), k);
      return e;
    }
    default: return e;
  }
}

Expression content_walk(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number: return e;
    case ExprKind::Add: {
      // Zero marks that no content has been taken yet, so the first one is used as it stands and
      // later ones go through gcd: 6·x + 9 gives 6, then 3.
      Expression running = Expression::integer(0);
      for (const Expression& t : e.operands()) {
        const Expression c = content_walk(t);
        running = is_zero(running) ? c : gcd(running, c);
      }
      return running;
    }
    case ExprKind::Mul: {
      // Contents multiply across factors, so 2·(3·x + 6) gives 2·3 = 6. A number comes back with
      // its sign, which makes the content of -3·x negative, unlike the result of content.
      Expression running = Expression::integer(1);
      for (const Expression& f : e.operands()) running = Expression::mul(running, content_walk(f));
      return running;
    }
    default: return Expression::integer(1);
  }
}

}  // namespace

std::int64_t saturating_add(std::int64_t a, std::int64_t b) noexcept {
  std::int64_t out;
  // Addition overflows only when both operands have the same sign, so the sign of a tells which
  // limit was passed.
  if (__builtin_add_overflow(a, b, &out)) return a > 0 ? kInt64Max : std::numeric_limits<std::int64_t>::min();
  return out;
}

OptionalDegree compute_degree_impl(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] {
    // Other symbols count 0 and act as constants: x^2·y has degree 2 in x.
    return degree_walk(e, [&](const Symbol& s) -> OptionalDegree { return s == x ? 1 : 0; });
  });
}

Expression compute_leading_coefficient_impl(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return leading_coefficient_walk(e, x); });
}

// Symbols outside vars count as constants. With x and y listed, x^2·y + x has the term degrees 3
// and 1, giving 3.
OptionalDegree compute_total_degree_impl(const Expression& e, const std::vector<Symbol>& vars) {
  return walk_on_fitting_stack(e, [&] {
    return degree_walk(e, [&](const Symbol& s) -> OptionalDegree {
      return std::find(vars.begin(), vars.end(), s) != vars.end() ? 1 : 0;
    });
  });
}

OptionalDegree total_degree(const Expression& e) {
  const std::vector<Symbol> vars = polynomial_variables(e);
  // Without variables the answer is 0 and the walk is skipped, so it cannot come back as none
  // here.
  if (vars.empty()) return 0;
  return compute_total_degree_impl(e, vars);
}

// Coefficients are appended to out, which is not cleared first.
void extract_coefficients_impl(const Expression& e, std::vector<mpz_class>& out) {
  walk_on_fitting_stack(e, [&] {
    coefficients_walk(e, out);
    return true;
  });
}

Expression content(const Expression& e) {
  std::vector<mpz_class> coeffs;
  extract_coefficients_impl(e, coeffs);
  if (coeffs.empty()) return Expression::integer(1);
  // The absolute value keeps the content non-negative even when there is a single term: -6·x gives
  // 6. For 6·x - 9·y + 12 the running gcd goes 6, 3, 3.
  mpz_class g = abs(coeffs[0]);
  for (std::size_t i = 1; i < coeffs.size(); ++i) {
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), coeffs[i].get_mpz_t());
    // Once the gcd is 1 no later coefficient can change it. A gcd still at 0 also ends here, as 1.
    if (g < 2) return Expression::integer(1);
  }
  return whole_number(g);
}

Expression divide_expr_by_integer(const Expression& e, const mpz_class& n) {
  return walk_on_fitting_stack(e, [&] { return divide_walk(e, n); });
}

Expression primitive_part(const Expression& e) {
  const std::optional<mpz_class> c = whole_number_value(content(e));
  // A content of 0 or 1 leaves nothing to divide, and stopping here keeps a zero divisor out of
  // divide_walk. Otherwise the content divides each coefficient, since both walks read terms
  // through read_whole_term: 6·x + 9·y becomes 2·x + 3·y.
  if (!c || *c < 2) return e;
  return divide_expr_by_integer(e, *c);
}

OptionalDegree polynomial_degree(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return advanced_degree_walk(e, x); });
}

Expression polynomial_leading_coefficient(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return advanced_leading_coefficient_walk(e, x); });
}

Expression polynomial_content(const Expression& e) {
  return walk_on_fitting_stack(e, [&] { return content_walk(e); });
}

Expression polynomial_primitive_part(const Expression& e) {
  const Expression c = polynomial_content(e);
  // Zero has no inverse, so it must be caught before the power of -1 is formed. Beyond that the
  // expression is scaled as a whole instead of term by term, and a negative content flips its
  // sign.
  if (is_zero(c) || c.is_integer(1)) return e;
  return Expression::mul({e, Expression::pow(c, Expression::integer(-1))});
}

Expression polynomial_discriminant(const Expression& e, const Symbol& x) {
  return Expression::function("discriminant", {e, Expression::symbol(x)});
}

Expression polynomial_resultant(const Expression& e, const Expression& f, const Symbol& x) {
  return Expression::function("resultant", {e, f, Expression::symbol(x)});
}

}  // namespace quorvane::polynomials
