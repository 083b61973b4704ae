/*
 * Answers questions about the shape of an expression with small recursive walks over its tree, and
 * combines them in classify. Each walk has a public wrapper that runs it through
 * walk_on_fitting_stack, because its recursion is as deep as the tree; the walks call themselves
 * directly and not the wrappers. Sums and products pass the question on to their operands, while
 * powers are where the walks differ. A node kind that a walk does not list gets false, or adds no
 * symbol.
 */
#include "polynomials/classification.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/deep_walk.hpp"
#include "polynomials/properties.hpp"

namespace quorvane::inline polynomials {

namespace {

// The kind is tested first, so integer_value is read only from an integer.
bool is_natural_integer(const Expression& e) { return e.is_integer() && e.integer_value() >= 0; }

template <class Pred>
bool all_operands(const Expression& e, Pred&& pred) {
  const auto ops = e.operands();
  return std::all_of(ops.begin(), ops.end(), pred);
}

// Any number counts as a coefficient here, floats and fractions included, but x^(1/2) and x^y are
// refused for their exponents.
bool polynomial_walk(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Symbol: return true;
    case ExprKind::Add:
    case ExprKind::Mul: return all_operands(e, polynomial_walk);
    case ExprKind::Pow: return is_natural_integer(e.exponent()) && polynomial_walk(e.base());
    default: return false;
  }
}

void collect_walk(const Expression& e, SymbolSet& into) {
  switch (e.kind()) {
    case ExprKind::Symbol: into.insert(e.symbol()); break;
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& child : e.operands()) collect_walk(child, into);
      break;
    case ExprKind::Pow:
      collect_walk(e.base(), into);
      // Exponents count too, so x^y yields both x and y.
      collect_walk(e.exponent(), into);
      break;
    default: break;
  }
}

bool polynomial_in_walk(const Expression& e, const Symbol& x) {
  switch (e.kind()) {
    case ExprKind::Number:
    case ExprKind::Symbol: return true;
    case ExprKind::Add:
    case ExprKind::Mul: return all_operands(e, [&](const Expression& c) { return polynomial_in_walk(c, x); });
    case ExprKind::Pow: {
      // The base is tested whatever the exponent is, so sin(x)^2 is refused before the exponent
      // matters.
      if (!polynomial_in_walk(e.base(), x)) return false;
      if (is_natural_integer(e.exponent())) return true;
      // Symbols are gathered only for an exponent that is not a natural integer: for x, 2^y passes
      // and 2^x does not.
      SymbolSet in_exponent;
      collect_walk(e.exponent(), in_exponent);
      return !in_exponent.contains(x);
    }
    default: return false;
  }
}

bool integer_coefficients_walk(const Expression& e) {
  switch (e.kind()) {
    // Fractions and floats are refused, so x/2 fails although it is a polynomial.
    case ExprKind::Number: return e.is_integer();
    case ExprKind::Symbol: return true;
    case ExprKind::Add:
    case ExprKind::Mul: return all_operands(e, integer_coefficients_walk);
    case ExprKind::Pow: return is_natural_integer(e.exponent()) && integer_coefficients_walk(e.base());
    default: return false;
  }
}

constexpr std::array<std::string_view, 15> kTranscendentalNames = {
    "ln", "sin", "cos", "tan", "cot", "sec", "csc", "exp", "log", "sinh", "cosh", "tanh", "arcsin", "arccos", "arctan"};

bool transcendental_walk(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Function:
      // The name alone decides, by exact match; the arguments are not looked at, so a listed
      // function inside an unlisted one is not found.
      return std::find(kTranscendentalNames.begin(), kTranscendentalNames.end(), e.function_name()) !=
             kTranscendentalNames.end();
    case ExprKind::Add:
    case ExprKind::Mul: {
      const auto ops = e.operands();
      return std::any_of(ops.begin(), ops.end(), transcendental_walk);
    }
    case ExprKind::Pow: return transcendental_walk(e.base()) || transcendental_walk(e.exponent());
    default: return false;
  }
}

}  // namespace

bool ExpressionClass::operator==(const ExpressionClass& other) const {
  using namespace expression_classes;
  // Equal tags mean that both sides hold the same alternative, which the std::get calls below need
  // in order not to throw.
  if (tag() != other.tag()) return false;
  if (const auto* u = std::get_if<Univariate>(&v_)) {
    const auto& o = std::get<Univariate>(other.v_);
    return u->degree == o.degree && u->variable == o.variable;
  }
  if (const auto* m = std::get_if<Multivariate>(&v_)) {
    const auto& o = std::get<Multivariate>(other.v_);
    return m->degree == o.degree && m->variables == o.variables;
  }
  // The remaining classes carry no data, so equal tags are enough.
  return true;
}

bool is_polynomial_impl(const Expression& e) {
  return walk_on_fitting_stack(e, [&] { return polynomial_walk(e); });
}

bool is_polynomial_in_impl(const Expression& e, const Symbol& x) {
  return walk_on_fitting_stack(e, [&] { return polynomial_in_walk(e, x); });
}

void collect_vars_impl(const Expression& e, SymbolSet& into) {
  walk_on_fitting_stack(e, [&] {
    collect_walk(e, into);
    // The value is not used; the call is made for what it adds to `into`.
    return true;
  });
}

std::vector<Symbol> polynomial_variables(const Expression& e) {
  SymbolSet set;
  collect_vars_impl(e, set);
  std::vector<Symbol> out(set.begin(), set.end());
  // A hash set has no dependable order, and ExpressionClass compares its variables in list order,
  // so without the sort two equal sets could compare as different.
  std::sort(out.begin(), out.end(), symbol_order);
  return out;
}

bool has_only_integer_coefficients(const Expression& e) {
  return walk_on_fitting_stack(e, [&] { return integer_coefficients_walk(e); });
}

bool contains_transcendental(const Expression& e) {
  return walk_on_fitting_stack(e, [&] { return transcendental_walk(e); });
}

ExpressionClass classify(const Expression& e) {
  using namespace expression_classes;
  if (e.is_integer()) return IntegerConstant{};
  // The polynomial test comes before the search for functions, so the last line sees only
  // expressions that failed it.
  if (is_polynomial_impl(e)) {
    const std::vector<Symbol> variables = polynomial_variables(e);
    if (variables.empty()) {
      if (e.is_rational()) return RationalConstant{};
      return IntegerConstant{};
    }
    if (variables.size() == 1) return Univariate{variables[0], compute_degree_impl(e, variables[0]).value_or(0)};
    std::int64_t degree = 0;
    // Adds the degree in each variable, not the largest degree of a term: x^2*y + y^3 gives 2 + 3
    // = 5. The sum saturates instead of overflowing.
    for (const Symbol& v : variables) degree = saturating_add(degree, compute_degree_impl(e, v).value_or(0));
    return Multivariate{variables, degree};
  }
  // Both branches are wrapped because the conditional operator needs one common type. sin(x) + 1
  // becomes Transcendental, x^(1/2) NonPolynomial.
  return contains_transcendental(e) ? ExpressionClass(Transcendental{}) : ExpressionClass(NonPolynomial{});
}

bool is_intpoly_compatible(const Expression& e) {
  SymbolSet set;
  collect_vars_impl(e, set);
  // 2*x + 1 passes; 5 has no variable and x*y has two. The symbol walk skips functions, so x +
  // sin(y) counts one variable and is refused by the second test.
  return set.size() == 1 && has_only_integer_coefficients(e);
}

}  // namespace quorvane::polynomials
