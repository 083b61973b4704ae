#include "solving/solvers/factored_form.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "core/evaluation/substitution.hpp"
#include "core/zero_one.hpp"
#include "matrices/closed_form_value.hpp"
#include "solving/equation_analyzer.hpp"
#include "solving/solvers/equation_form.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline solving {

namespace {

bool is_exact_number(const Expression& e) { return e.is_number() && e.number().is_exact(); }

// The zeros of the denominator factors. A factor that its solver solves
// completely into exact numbers has them in `exact`, so an exact root is
// tested by one lookup there (thousands of roots over thousands of such
// factors cost no millions of substitutions); the other factors, and
// every factor for a root that is not an exact number, are tested by
// substitution.
class Poles {
 public:
  Poles(const std::vector<FactorPower>& factors,
        const std::function<SolverResult(const Expression&)>& solve_factor) {
    for (const FactorPower& f : factors) {
      if (f.exponent >= 0) continue;
      all_.push_back(f.base);
      const SolverResult r = solve_factor(f.base);
      const bool solved = r.kind() == SolverResultKind::Single || r.kind() == SolverResultKind::Multiple;
      const auto& zeros = r.solutions();
      if (solved && std::all_of(zeros.begin(), zeros.end(), is_exact_number)) {
        exact_.insert(zeros.begin(), zeros.end());
      } else {
        tested_.push_back(f.base);
      }
    }
  }

  bool contain(const Expression& root, const Symbol& variable) const {
    const bool exact = is_exact_number(root);
    if (exact && exact_.contains(root)) return true;
    const VariableMap at_root{{std::string(variable.name()), root}};
    return std::any_of((exact ? tested_ : all_).begin(), (exact ? tested_ : all_).end(),
                       [&](const Expression& base) { return is_zero(substitute(base, at_root)); });
  }

 private:
  std::unordered_set<Expression, ExpressionHash> exact_;
  std::vector<Expression> tested_, all_;
};

// Two factors may give one root in different forms: 1/2 from 2x − 1 and
// the correctly rounded 0.5 of −4x² + 1, or 5/3 and the unreduced
// (5 + √25)/6 of 3x² − 5x. Exact numbers are one root only when equal;
// other forms where their values agree to a few units in the last place,
// as distinct roots of factors with coefficients of ordinary size lie far
// further apart.
bool same_root(const Expression& a, const Expression& b) {
  if (a == b) return true;
  if (is_exact_number(a) && is_exact_number(b)) return false;
  const auto va = closed_form_value(a), vb = closed_form_value(b);
  if (!va || !vb) return false;
  return std::abs(*va - *vb) <= 8 * std::numeric_limits<double>::epsilon() * std::max(std::abs(*va), std::abs(*vb));
}

// Exact roots ascending, then the others in their order, each once:
// repeats of one written form are found by hash (ten thousand factors cost
// no hundred million comparisons), and the other forms of an exact root or
// of one met before by value.
std::vector<Expression> ordered_roots(const std::vector<Expression>& roots) {
  std::vector<Expression> out;
  std::unordered_set<Expression, ExpressionHash> seen;
  for (const Expression& r : roots)
    if (is_exact_number(r) && seen.insert(r).second) out.push_back(r);
  std::sort(out.begin(), out.end(), [](const Expression& a, const Expression& b) {
    return a.number().to_mpq() < b.number().to_mpq();
  });
  for (const Expression& r : roots)
    if (!is_exact_number(r) && seen.insert(r).second &&
        std::none_of(out.begin(), out.end(), [&](const Expression& o) { return same_root(o, r); }))
      out.push_back(r);
  return out;
}

}  // namespace

std::vector<FactorPower> factors_in(const Expression& e, const Symbol& variable) {
  std::vector<FactorPower> out;
  for (const Expression& f : flat_factors(e)) {
    if (!contains_variable(f, variable)) continue;
    if (f.is_pow() && f.exponent().is_integer() && !f.exponent().is_integer(0))
      out.push_back({f.base(), f.exponent().integer_value()});
    else
      out.push_back({f, 1});
  }
  return out;
}

std::uint64_t factored_degree(const std::vector<FactorPower>& factors, const Symbol& variable) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t total = 0;
  for (const FactorPower& f : factors) {
    if (f.exponent < 0) continue;
    const std::uint64_t d = EquationAnalyzer::find_highest_degree(f.base, variable);
    const auto n = static_cast<std::uint64_t>(f.exponent);
    const std::uint64_t term = d != 0 && n > kMax / d ? kMax : d * n;
    total = term > kMax - total ? kMax : total + term;
  }
  return total;
}

std::optional<SolverResult> solve_factor_by_factor(const std::vector<FactorPower>& factors, const Symbol& variable,
                                                   const std::function<SolverResult(const Expression&)>& solve_factor) {
  std::size_t numerators = 0;
  bool repeated = false;
  for (const FactorPower& f : factors) {
    if (f.exponent < 0) continue;
    ++numerators;
    repeated = repeated || f.exponent > 1;
  }
  if (numerators < 2 && !repeated) return std::nullopt;
  std::vector<Expression> roots;
  bool complete = true;
  const Poles poles(factors, solve_factor);
  for (const FactorPower& f : factors) {
    if (f.exponent < 0) continue;
    const SolverResult r = solve_factor(f.base);
    switch (r.kind()) {
      case SolverResultKind::Single:
      case SolverResultKind::Multiple: break;
      case SolverResultKind::NoSolution: continue;
      case SolverResultKind::Partial: complete = false; break;
      case SolverResultKind::InfiniteSolutions:
      case SolverResultKind::Parametric: return std::nullopt;
    }
    for (const Expression& root : r.solutions())
      if (!poles.contain(root, variable)) roots.push_back(root);
  }
  roots = ordered_roots(roots);
  if (!complete) return SolverResult::partial(std::move(roots));
  if (roots.empty()) return SolverResult::no_solution();
  if (roots.size() == 1) return SolverResult::single(std::move(roots.front()));
  return SolverResult::multiple(std::move(roots));
}

}  // namespace quorvane::solving
