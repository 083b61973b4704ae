/*
 * Turns a list of polynomial expressions into a Gröbner basis and answers ideal membership by
 * repeated division. compute converts the expressions to sparse polynomials, runs the kernel on
 * them and converts the result back, while contains and reduce stay on expressions and share
 * reduce_fully. A nonzero remainder in contains disproves membership only when the list is a
 * Gröbner basis, so compute has to come first for that answer. compute also clears the flag that
 * lets reduce return early.
 */
#include "polynomials/groebner/groebner_basis.hpp"

#include <algorithm>
#include <unordered_set>

#include "polynomials/groebner/efficient_buchberger.hpp"
#include "polynomials/groebner/reduction.hpp"
#include "polynomials/sparse_polynomial/conversion.hpp"
#include "core/zero_one.hpp"
#include "simplify/expand/expand.hpp"

namespace quorvane::inline polynomials {

std::string GroebnerError::fmt_debug() const {
  return std::visit([](const auto& e) { return e.fmt_debug(); }, v_);
}

namespace {

// The value of the error is the quantity that passed the bound.
MathError bound_exceeded(std::uint64_t measured, std::string reason) {
  return MathError::domain_error("groebner_basis", Expression::integer(static_cast<std::int64_t>(measured)),
                                 std::move(reason));
}

}  // namespace

Result<std::monostate, GroebnerError> GroebnerBasis::compute() {
  if (variables_.size() > kMaxSparseVariables)
    return GroebnerError(
        bound_exceeded(variables_.size(), "more than " + std::to_string(kMaxSparseVariables) + " variables"));
  if (basis_.size() > kMaxGroebnerGenerators)
    return GroebnerError(
        bound_exceeded(basis_.size(), "more than " + std::to_string(kMaxGroebnerGenerators) + " generators"));
  std::vector<SparsePolynomial> generators;
  generators.reserve(basis_.size());
  for (const auto& e : basis_) {
    auto p = sparse_from_expression(e, variables_);
    if (!p)
      return GroebnerError(PolynomialError::not_polynomial(
          e, "not a polynomial with exact coefficients in the listed variables, exponents from 1 to " +
                 std::to_string(kMaxSparseExponent)));
    if (!p->empty()) generators.push_back(std::move(*p));
  }
  auto result = groebner::buchberger(generators, order_);
  if (!result) {
    // Running out of pairs is reported as an iteration limit; the other bounds become a domain
    // error carrying the measured quantity.
    if (result.error().kind == groebner::KernelFailure::Kind::MaxPairs)
      return GroebnerError(MathError::max_iterations_reached(groebner::kMaxPairs));
    return GroebnerError(bound_exceeded(result.error().measured, result.error().describe()));
  }
  std::vector<Expression> next;
  if (generators.empty()) {
    next.push_back(Expression::integer(0));
  } else {
    for (const auto& p : result.value()) next.push_back(p.to_expression(variables_));
  }
  // Assigned only after the kernel has succeeded, so each early return above leaves the old basis
  // in place.
  basis_ = std::move(next);
  is_reduced_ = false;
  return std::monostate{};
}

Result<Expression, GroebnerError> GroebnerBasis::reduce_fully(const Expression& e,
                                                             std::span<const Expression> by) const {
  Expression r = expand(e);
  // A nonzero remainder produced by the last allowed step is an error even if nothing divides it,
  // since no step is left to find it unchanged.
  for (std::size_t step = 0; step < kMaxReductionSteps; ++step) {
    auto [next, changed] = groebner::reduction::poly_reduce(r, by, variables_, order_);
    if (!changed) return r;
    r = expand(next);
    if (is_zero(r)) return r;
  }
  return GroebnerError(MathError::max_iterations_reached(kMaxReductionSteps));
}

Result<bool, GroebnerError> GroebnerBasis::contains(const Expression& e) const {
  auto r = reduce_fully(e, basis_);
  if (!r) return std::move(r).error();
  return is_zero(r.value());
}

Result<std::monostate, GroebnerError> GroebnerBasis::reduce() {
  if (is_reduced_) return std::monostate{};
  std::vector<Expression> kept;
  for (const auto& g : basis_) {
    if (is_zero(g)) continue;
    // Only elements already kept divide g, and those are not revisited when a later one joins, so
    // the order of the list affects the result.
    auto r = reduce_fully(g, kept);
    if (!r) return std::move(r).error();
    if (!is_zero(r.value())) kept.push_back(std::move(r).value());
  }
  basis_ = std::move(kept);
  is_reduced_ = true;
  return std::monostate{};
}

std::vector<Symbol> GroebnerBasis::get_variables() const {
  std::unordered_set<Symbol, SymbolHash> set;
  for (const auto& g : basis_) g.collect_symbols(set);
  // The set iterates in no fixed order, so the sort is what makes the result repeatable.
  std::vector<Symbol> out(set.begin(), set.end());
  std::sort(out.begin(), out.end(), symbol_order);
  return out;
}

}  // namespace quorvane::polynomials
