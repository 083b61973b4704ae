#include "solving/solvers/factored_form.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <map>
#include <unordered_set>

#include <gmpxx.h>

#include "core/evaluation/substitution.hpp"
#include "core/gmp_from_double.hpp"
#include "core/tree_walk.hpp"
#include "core/zero_one.hpp"
#include "matrices/closed_form_value.hpp"
#include "solving/equation_analyzer.hpp"
#include "polynomials/big_poly.hpp"
#include "polynomials/modular_gcd.hpp"
#include "solving/solvers/equation_form.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline solving {

namespace {

bool is_exact_number(const Expression& e) { return e.is_number() && e.number().is_exact(); }

// Whether e is free of floats: its value, if it has one, is known exactly.
bool is_float_free(const Expression& e) {
  return walk_tree(e, [](const Expression* node, std::vector<const Expression*>& stack) {
    if (node->is_float()) return false;
    if (node->is(ExprKind::Complex)) {
      stack.push_back(&node->complex_data().real);
      stack.push_back(&node->complex_data().imag);
    }
    push_arithmetic_children(*node, stack);
    return true;
  });
}

// A factor with the roots its solver gave and their values.
struct SolvedFactor {
  Expression base;
  SolverResult result;
  std::vector<std::optional<std::complex<double>>> values;
  bool float_free;
  // The base's coefficients (constant first), each float read as the exact
  // rational it is, read on first use; none when it is no polynomial over
  // the rationals.
  mutable std::optional<std::optional<BigRationalCoeffs>> coefficients;

  const std::optional<BigRationalCoeffs>& exact_coefficients_in(const Symbol& variable) const {
    if (!coefficients) {
      BigPolyRead read = read_big_poly(base, variable, FloatCoefficients::Exact);
      coefficients = read.status == BigPolyRead::Status::Ok && !read.coeffs.empty()
                         ? std::optional<BigRationalCoeffs>(std::move(read.coeffs))
                         : std::nullopt;
    }
    return *coefficients;
  }
};

SolvedFactor solved(const FactorPower& f, const std::function<SolverResult(const Expression&)>& solve_factor) {
  SolvedFactor out{f.base, solve_factor(f.base), {}, is_float_free(f.base), std::nullopt};
  for (const Expression& root : out.result.solutions()) out.values.push_back(closed_form_value(root));
  return out;
}

// One root: the factor that gave it and its place in that factor's list.
struct RootRef {
  const SolvedFactor* factor;
  std::size_t index;

  const Expression& root() const { return factor->result.solutions()[index]; }
  const std::optional<std::complex<double>>& value() const { return factor->values[index]; }
};

bool within(std::complex<double> a, std::complex<double> b, double relative) {
  return std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b));
}

// Values this close are looked at further; whether they are one root is
// then decided exactly where an exact root is involved.
constexpr double kNearby = 1e-9;
// Two float roots are taken as one where they agree to a few units in the
// last place.
constexpr double kFloatAgreement = 8 * std::numeric_limits<double>::epsilon();

// Whether the factor, a polynomial over the rationals (its floats read
// exactly), is zero at the number taken exactly: Horner's rule in exact
// rationals.
bool vanishes_at(const SolvedFactor& f, const Number& value, const Symbol& variable) {
  const auto& c = f.exact_coefficients_in(variable);
  const std::optional<mpq_class> at = value.is_float() ? mpq_from_double(value.float_value()) : value.to_mpq();
  if (!c || !at) return false;
  mpq_class sum = 0;
  for (auto k = c->size(); k-- > 0;) sum = sum * *at + (*c)[k];
  return sum == 0;
}

// Whether no other root of the factor lies nearer the value than this one.
bool nearest_in_factor(const RootRef& r, std::complex<double> value) {
  const double distance = std::abs(*r.value() - value);
  for (std::size_t k = 0; k < r.factor->values.size(); ++k)
    if (k != r.index && r.factor->values[k] && std::abs(*r.factor->values[k] - value) < distance) return false;
  return true;
}

// Whether two factors are shown to have no root in common: both are
// polynomials over the rationals (floats read exactly) and their gcd is a
// constant.
bool coprime(const SolvedFactor& a, const SolvedFactor& b, const Symbol& variable) {
  const auto &ca = a.exact_coefficients_in(variable), &cb = b.exact_coefficients_in(variable);
  if (!ca || !cb) return false;
  const auto g = modular_gcd(content_and_primitive(*ca).primitive, content_and_primitive(*cb).primitive);
  return g && g->size() == 1;
}

// Two factors may give one root in different forms: 1/2 from 2x − 1 and
// the rounded 0.5 of −4x² + 1, or 5/3 and the unreduced (5 + √25)/6 of
// 3x² − 5x. A root known exactly is the same as another only where that is
// shown exactly: the other's factor vanishes at an exact number, and of
// that factor's roots the other is the one nearest it; other exact forms
// only when written alike. Two float roots are one where their values
// agree to a few units in the last place, unless their factors have
// rational coefficients and are coprime: two floats that print alike are
// listed once even where the exact values of their factors' float
// coefficients tell them apart.
bool same_root(const RootRef& a, const RootRef& b, const Symbol& variable) {
  if (a.root() == b.root() && is_float_free(a.root())) return true;
  if (is_exact_number(a.root()) && is_exact_number(b.root())) return false;
  if (!a.value() || !b.value() || !within(*a.value(), *b.value(), kNearby)) return false;
  if (is_exact_number(b.root()) && vanishes_at(*a.factor, b.root().number(), variable))
    return nearest_in_factor(a, *b.value());
  if (is_exact_number(a.root()) && vanishes_at(*b.factor, a.root().number(), variable))
    return nearest_in_factor(b, *a.value());
  if (is_float_free(a.root()) || is_float_free(b.root())) return false;
  const bool rational = a.factor->float_free && b.factor->float_free;
  return within(*a.value(), *b.value(), kFloatAgreement) && !(rational && coprime(*a.factor, *b.factor, variable));
}

// Whether the root is a number that its factor, read exactly, is zero at:
// an exact number, or a float that is the root itself rather than its
// rounding (0.5 of x − 0.5, not 0.7071067811865476 of x² − 0.5).
bool exact_root(const RootRef& r, const Symbol& variable) {
  return r.root().is_number() && (r.root().number().is_exact() || vanishes_at(*r.factor, r.root().number(), variable));
}

// Whether a root of a numerator factor lies at a zero of a denominator
// factor, decided exactly wherever both are polynomials over the rationals,
// their floats read as the exact rationals they are. A root that is exact
// (see exact_root) is a pole where the denominator vanishes at it. Another
// root stands for the root of its factor nearest it: a pole where its
// factor vanishes at an exact zero of which it is the nearest root, or
// where the two factors share a root and the root and the zero are each
// other's nearest. Where no exact test reaches, a pole is found as float
// roots are merged: written alike, or floats agreeing to a few units in
// the last place.
bool at_pole(const RootRef& zero, const RootRef& root, const Symbol& variable) {
  if (zero.root() == root.root() && is_float_free(root.root())) return true;
  if (!root.value() || !zero.value() || !within(*root.value(), *zero.value(), kNearby)) return false;
  const SolvedFactor &numerator = *root.factor, &denominator = *zero.factor;
  const bool numerator_exact = numerator.exact_coefficients_in(variable).has_value();
  const bool denominator_exact = denominator.exact_coefficients_in(variable).has_value();
  if (denominator_exact && exact_root(root, variable))
    return vanishes_at(denominator, root.root().number(), variable);
  if (numerator_exact && exact_root(zero, variable))
    return vanishes_at(numerator, zero.root().number(), variable) && nearest_in_factor(root, *zero.value());
  if (numerator_exact && denominator_exact)
    return !coprime(numerator, denominator, variable) && nearest_in_factor(root, *zero.value()) &&
           nearest_in_factor(zero, *root.value());
  if (is_float_free(root.root()) && is_float_free(zero.root())) return false;
  return within(*root.value(), *zero.value(), kFloatAgreement);
}

// Whether an indexed root and a sought one are the same.
using SameRoot = bool (*)(const RootRef& indexed, const RootRef& sought, const Symbol& variable);

// Roots gathered from several factors, found again by their written form
// when free of floats (a hash lookup, so thousands of factors cost no
// millions of comparisons) or by value among the few that lie near, which
// `same` then judges.
class RootIndex {
 public:
  RootIndex(const Symbol& variable, SameRoot same) : variable_(variable), same_(same) {}

  void add(const RootRef& r) {
    if (is_float_free(r.root())) written_.insert(r.root());
    if (r.value()) by_real_part_.emplace(r.value()->real(), r);
  }

  bool holds(const RootRef& r) const {
    if (written_.contains(r.root())) return true;
    if (!r.value()) return false;
    const double reach = kNearby * std::abs(*r.value());
    const auto last = by_real_part_.upper_bound(r.value()->real() + reach);
    for (auto it = by_real_part_.lower_bound(r.value()->real() - reach); it != last; ++it)
      if (same_(it->second, r, variable_)) return true;
    return false;
  }

 private:
  const Symbol& variable_;
  SameRoot same_;
  std::unordered_set<Expression, ExpressionHash> written_;
  std::multimap<double, RootRef> by_real_part_;
};

// The zeros of the denominator factors. The zeros of a factor solved
// completely are indexed and a root is looked up among them; a factor
// solved in part is tested at the root: exactly where the root is exact
// (see exact_root) and the factor a polynomial over the rationals, else by
// substituting the root.
class Poles {
 public:
  Poles(const std::vector<SolvedFactor>& denominators, const Symbol& variable)
      : variable_(variable), zeros_(variable, at_pole) {
    for (const SolvedFactor& f : denominators) {
      switch (f.result.kind()) {
        case SolverResultKind::Single:
        case SolverResultKind::Multiple:
          for (std::size_t k = 0; k < f.result.solutions().size(); ++k) zeros_.add({&f, k});
          break;
        case SolverResultKind::NoSolution: break;
        default: tested_.push_back(&f);
      }
    }
  }

  bool contain(const RootRef& r) const {
    if (zeros_.holds(r)) return true;
    const VariableMap at_root{{std::string(variable_.name()), r.root()}};
    return std::any_of(tested_.begin(), tested_.end(), [&](const SolvedFactor* f) {
      if (f->exact_coefficients_in(variable_) && exact_root(r, variable_))
        return vanishes_at(*f, r.root().number(), variable_);
      try {
        return is_zero(substitute(f->base, at_root));
      } catch (const SubstitutionTooLarge&) {
        return false;
      }
    });
  }

 private:
  const Symbol& variable_;
  RootIndex zeros_;
  std::vector<const SolvedFactor*> tested_;
};

// Exact numbers ascending, then the other roots in the order found, each
// once and none a pole.
std::vector<Expression> distinct_roots(const std::vector<SolvedFactor>& numerators, const Poles& poles,
                                       const Symbol& variable) {
  RootIndex kept(variable, same_root);
  std::vector<Expression> exact, others;
  for (const bool exact_pass : {true, false}) {
    for (const SolvedFactor& f : numerators) {
      for (std::size_t k = 0; k < f.result.solutions().size(); ++k) {
        const RootRef r{&f, k};
        if (is_exact_number(r.root()) != exact_pass || kept.holds(r) || poles.contain(r)) continue;
        kept.add(r);
        (exact_pass ? exact : others).push_back(r.root());
      }
    }
  }
  std::sort(exact.begin(), exact.end(), [](const Expression& a, const Expression& b) {
    return a.number().to_mpq() < b.number().to_mpq();
  });
  exact.insert(exact.end(), others.begin(), others.end());
  return exact;
}

}  // namespace

std::vector<FactorPower> factors_in(const Expression& e, const Symbol& variable) {
  // A power of a product or of a power with an integer exponent is opened
  // into its factors, the exponents multiplied (saturated, keeping the
  // sign), so that a quotient of products gives each denominator factor
  // on its own. A work list keeps deep nestings off the call stack.
  std::vector<FactorPower> out, pending{{e, 1}};
  while (!pending.empty()) {
    FactorPower f = std::move(pending.back());
    pending.pop_back();
    for (const Expression& factor : flat_factors(f.base)) {
      if (!contains_variable(factor, variable)) continue;
      if (!factor.is_pow() || !factor.exponent().is_integer() || factor.exponent().is_integer(0)) {
        out.push_back({factor, f.exponent});
        continue;
      }
      std::int64_t exponent = 0;
      if (__builtin_mul_overflow(f.exponent, factor.exponent().integer_value(), &exponent))
        exponent = (f.exponent < 0) != (factor.exponent().integer_value() < 0) ? -std::numeric_limits<std::int64_t>::max()
                                                                               : std::numeric_limits<std::int64_t>::max();
      const Expression& base = factor.base();
      if (base.is_mul() || base.is_pow())
        pending.push_back({base, exponent});
      else
        out.push_back({base, exponent});
    }
  }
  return out;
}

std::uint64_t factored_degree(const std::vector<FactorPower>& factors, const Symbol& variable, FactorSides sides) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t total = 0;
  for (const FactorPower& f : factors) {
    if (f.exponent < 0 && sides == FactorSides::Numerator) continue;
    const std::uint64_t d = EquationAnalyzer::find_highest_degree(f.base, variable);
    const std::uint64_t n = f.exponent < 0 ? 0 - static_cast<std::uint64_t>(f.exponent) : static_cast<std::uint64_t>(f.exponent);
    const std::uint64_t term = d != 0 && n > kMax / d ? kMax : d * n;
    total = term > kMax - total ? kMax : total + term;
  }
  return total;
}

std::optional<SolverResult> solve_factor_by_factor(const std::vector<FactorPower>& factors, const Symbol& variable,
                                                   const std::function<SolverResult(const Expression&)>& solve_factor) {
  std::size_t numerator_count = 0;
  bool repeated = false;
  for (const FactorPower& f : factors) {
    if (f.exponent < 0) continue;
    ++numerator_count;
    repeated = repeated || f.exponent > 1;
  }
  if (numerator_count < 2 && !repeated && numerator_count == factors.size()) return std::nullopt;
  std::vector<SolvedFactor> numerators, denominators;
  bool complete = true;
  for (const FactorPower& f : factors) {
    if (f.exponent < 0) {
      denominators.push_back(solved(f, solve_factor));
      continue;
    }
    SolvedFactor s = solved(f, solve_factor);
    switch (s.result.kind()) {
      case SolverResultKind::Single:
      case SolverResultKind::Multiple:
      case SolverResultKind::NoSolution: break;
      case SolverResultKind::Partial: complete = false; break;
      case SolverResultKind::InfiniteSolutions:
      case SolverResultKind::Parametric: return std::nullopt;
    }
    numerators.push_back(std::move(s));
  }
  const Poles poles(denominators, variable);
  std::vector<Expression> roots = distinct_roots(numerators, poles, variable);
  if (!complete) return SolverResult::partial(std::move(roots));
  if (roots.empty()) return SolverResult::no_solution();
  if (roots.size() == 1) return SolverResult::single(std::move(roots.front()));
  return SolverResult::multiple(std::move(roots));
}

}  // namespace quorvane::solving
