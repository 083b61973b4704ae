/*
 * Substitutes by matching from the top down and rebuilding from the bottom up. subs opens the
 * guarded walk and the simplifier's memo, then runs a Substitution on the root. A node equal to
 * the pattern is swapped whole; any other has its members substituted first, is rebuilt according
 * to its kind and is then simplified. The memo of finished nodes and the size budget belong to
 * that one Substitution, so they start fresh with each call of subs.
 */
#include "simplify/substitution/pattern_subs.hpp"

#include <vector>

#include "core/evaluation/substitution_budget.hpp"
#include "core/expression_data.hpp"
#include "core/node_memo.hpp"
#include "core/matrix.hpp"
#include "simplify/rewrite/deep_walk.hpp"
#include "simplify/rewrite/rebuild.hpp"
#include "simplify/simplify_scope.hpp"

namespace quorvane::inline simplify {

namespace {

// Callable, so that it can pass itself to map_members and rebuild_call as the mapping for members.
// It holds references only: pattern and replacement must outlive it.
class Substitution {
 public:
  Substitution(const Expression& pattern, const Expression& replacement)
      : pattern_(pattern), replacement_(replacement) {}

  Expression operator()(const Expression& e) const {
    // The match is tested before the descent and the replacement is not walked, so replacing x by
    // x + 1 ends after one pass: x·y becomes (x + 1)·y.
    if (e == pattern_) return replacement_;
    // The simplified result is what gets stored, so a subtree that occurs again is neither rebuilt
    // nor simplified a second time.
    return done_.get_or(e, [&] { return rebuild(e).simplify(); });
  }

 private:
  const Expression& pattern_;
  const Expression& replacement_;
  // Mutable because the walk runs through const methods yet has to record results and charge the
  // budget.
  mutable NodeMemo done_;
  mutable SubstitutionBudget budget_;

  Expression rebuild(const Expression& e) const {
    switch (e.kind()) {
      // The raw constructors suffice for sums and powers, since operator() simplifies whatever
      // rebuild returns. The budget is charged before the node is built.
      case ExprKind::Add: return Expression::raw_add(budget_.charge_list(ExprKind::Add, map_members(e.operands(), *this)));
      case ExprKind::Mul: return Expression::mul(budget_.charge_list(ExprKind::Mul, map_members(e.operands(), *this)));
      case ExprKind::Pow: {
        auto [base, exponent] = budget_.charge_pair((*this)(e.base()), (*this)(e.exponent()));
        return Expression::raw_pow(std::move(base), std::move(exponent));
      }
      case ExprKind::Function: return rebuild_call(e, *this);
      case ExprKind::Set: return Expression::set(map_members(e.operands(), *this));
      case ExprKind::Complex: return Expression::complex((*this)(e.complex_data().real), (*this)(e.complex_data().imag));
      case ExprKind::Matrix: return rebuild_matrix(e);
      case ExprKind::Relation: {
        const RelationData& r = e.relation_data();
        return Expression::relation((*this)(r.left), (*this)(r.right), r.relation_type);
      }
      case ExprKind::Piecewise: {
        // A copy, so the pieces can be overwritten without touching the node being read.
        PiecewiseData p = e.piecewise_data();
        for (auto& [value, condition] : p.pieces) {
          value = (*this)(value);
          condition = (*this)(condition);
        }
        if (p.default_value) p.default_value = (*this)(*p.default_value);
        return Expression::piecewise(std::move(p));
      }
      case ExprKind::Interval: {
        const IntervalData& i = e.interval_data();
        return Expression::interval((*this)(i.start), (*this)(i.end), i.start_inclusive, i.end_inclusive);
      }
      case ExprKind::Calculus: return rebuild_calculus(e);
      case ExprKind::MethodCall: {
        const MethodCallData& m = e.method_call_data();
        return Expression::method_call((*this)(m.object), m.method_name, map_members(m.args, *this));
      }
      // Kinds without a case come back unchanged; one that equals the pattern was already replaced
      // in operator().
      default: return e;
    }
  }

  // Every element read by position into dense rows, then the most special
  // form; matrices too large to spell out stay as they are.
  Expression rebuild_matrix(const Expression& e) const {
    const Matrix& m = e.matrix_data();
    const auto [rows, cols] = m.dimensions();
    // Dividing avoids the overflow that rows * cols could have, and the zero test guards the
    // division. With a bound of 10 and 4 rows, 10 / 4 is 2, so 3 columns are refused.
    if (rows != 0 && cols > kMaxDenseMatrixElements / rows) return e;
    std::vector<std::vector<Expression>> dense(rows);
    for (std::uint64_t i = 0; i < rows; ++i) {
      dense[i].reserve(cols);
      for (std::uint64_t j = 0; j < cols; ++j) dense[i].push_back((*this)(m.get_element(i, j)));
    }
    return Expression::matrix(std::move(dense));
  }

  Expression rebuild_calculus(const Expression& e) const {
    CalculusData data = e.calculus_data();
    std::visit(
        [&](auto& form) {
          using F = std::decay_t<decltype(form)>;
          if constexpr (std::is_same_v<F, DerivativeForm>) {
            form.expression = (*this)(form.expression);
          } else if constexpr (std::is_same_v<F, IntegralForm>) {
            form.integrand = (*this)(form.integrand);
            // Only an integral that has bounds gets them substituted.
            if (form.bounds) form.bounds = std::pair{(*this)(form.bounds->first), (*this)(form.bounds->second)};
          } else if constexpr (std::is_same_v<F, LimitForm>) {
            form.expression = (*this)(form.expression);
            form.point = (*this)(form.point);
          } else {
            // Every remaining form lands here and must have an expression, a start and an end, or
            // this does not compile.
            form.expression = (*this)(form.expression);
            form.start = (*this)(form.start);
            form.end = (*this)(form.end);
          }
        },
        data.form());
    return Expression::calculus(std::move(data));
  }
};

}  // namespace

// The scope is opened inside the callable because it binds to the state of the thread that
// constructs it.
Expression subs(const Expression& e, const Expression& pattern, const Expression& replacement) {
  return walk_guarded(e, [&] {
    // One memo for the whole walk: each level's re-simplification finds its
    // already simplified members there.
    SimplifyScope scope;
    return Substitution(pattern, replacement)(e);
  });
}

}  // namespace quorvane::simplify
