/*
 * Replaces symbols of an expression tree by the expressions a map gives them and rebuilds the
 * nodes above them through the canonical constructors. substitute() starts the walk; Substituter
 * then recurses through operator() and rebuild(), children before parents. One memo and one size
 * budget serve the whole walk, so both belong to a single map and a single call.
 */
#include "core/evaluation/substitution.hpp"

#include <vector>

#include "core/deep_walk.hpp"
#include "core/expression_data.hpp"
#include "core/node_memo.hpp"
#include "simplify/simplify_scope.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline core {

namespace {

class Substituter {
 public:
  explicit Substituter(const VariableMap& map) : map_(map) {}

  Expression operator()(const Expression& e) const {
    // The memo is keyed by node alone, so its results hold only while the map is unchanged; a
    // second map needs a new Substituter.
    return done_.get_or(e, [&] { return rebuild(e); });
  }

 private:
  Expression rebuild(const Expression& e) const {
    switch (e.kind()) {
      case ExprKind::Symbol: {
        auto it = map_.find(e.symbol_name());
        // The replacement is not walked again. With x -> y and y -> x the two symbols swap, and x
        // -> x + 1 stops after one step.
        return it == map_.end() ? e : it->second;
      }
      case ExprKind::Number:
      case ExprKind::Constant:
      case ExprKind::Matrix:
        return e;
      case ExprKind::Add:
        return Expression::add(budget_.charge_list(ExprKind::Add, all(e.operands())));
      // Nested products are taken apart, so that the numbers of a whole
      // term meet in one coefficient: 5·(z·w^-40) at z = 1.5, w = 1.8 is
      // 7.5·1.8^-40, not 5 times the partial product z·w^-40, whose
      // coefficient alone lies below the zero tolerance.
      case ExprKind::Mul:
        return Expression::mul(budget_.charge_list(ExprKind::Mul, all(flat_factors(e))));
      case ExprKind::Pow: {
        // Both parts are substituted first, so the budget is charged for what pow will really
        // combine.
        auto [base, exponent] = budget_.charge_pair((*this)(e.base()), (*this)(e.exponent()));
        return Expression::pow(std::move(base), std::move(exponent));
      }
      case ExprKind::Function:
        return Expression::function(e.function_name(), all(e.function_args()));
      case ExprKind::Set:
        return Expression::set(all(e.operands()));
      case ExprKind::Complex:
        return Expression::complex((*this)(e.complex_data().real), (*this)(e.complex_data().imag));
      case ExprKind::Relation: {
        const RelationData& r = e.relation_data();
        return Expression::relation((*this)(r.left), (*this)(r.right), r.relation_type);
      }
      case ExprKind::Interval: {
        const IntervalData& i = e.interval_data();
        return Expression::interval((*this)(i.start), (*this)(i.end), i.start_inclusive, i.end_inclusive);
      }
      case ExprKind::Piecewise:
        return piecewise(e.piecewise_data());
      case ExprKind::Calculus:
        return calculus(e.calculus_data());
      case ExprKind::MethodCall: {
        const MethodCallData& m = e.method_call_data();
        return Expression::method_call((*this)(m.object), m.method_name, all(m.args));
      }
    }
    // Reached only by a kind that has no case above; such a node comes back unchanged.
    return e;
  }

  // Keeps the number and order of the items, which function arguments and noncommutative products
  // depend on.
  std::vector<Expression> all(std::span<const Expression> items) const {
    std::vector<Expression> out;
    out.reserve(items.size());
    for (const Expression& item : items) out.push_back((*this)(item));
    return out;
  }

  Expression piecewise(const PiecewiseData& p) const {
    PiecewiseData out;
    out.pieces.reserve(p.pieces.size());
    for (const auto& [value, condition] : p.pieces) out.pieces.emplace_back((*this)(value), (*this)(condition));
    if (p.default_value) out.default_value = (*this)(*p.default_value);
    return Expression::piecewise(std::move(out));
  }

  // The bound variable is kept; the map applies to the body as it is.
  Expression calculus(const CalculusData& c) const {
    return std::visit(
        [&](const auto& f) -> Expression {
          using F = std::decay_t<decltype(f)>;
          if constexpr (std::is_same_v<F, DerivativeForm>) {
            return Expression::calculus(DerivativeForm{(*this)(f.expression), f.variable, f.order});
          } else if constexpr (std::is_same_v<F, IntegralForm>) {
            IntegralForm out{(*this)(f.integrand), f.variable, std::nullopt};
            // Without bounds the member stays empty, so an indefinite integral remains indefinite.
            if (f.bounds) out.bounds.emplace((*this)(f.bounds->first), (*this)(f.bounds->second));
            return Expression::calculus(std::move(out));
          } else if constexpr (std::is_same_v<F, LimitForm>) {
            return Expression::calculus(LimitForm{(*this)(f.expression), f.variable, (*this)(f.point), f.direction});
          } else {
            // Takes each remaining form, which must list expression, variable, start and end in
            // this order; a form with other members needs its own branch.
            return Expression::calculus(F{(*this)(f.expression), f.variable, (*this)(f.start), (*this)(f.end)});
          }
        },
        c.form());
  }

  // Held by reference, so the map must outlive this object.
  const VariableMap& map_;
  // The memo and the budget change during const calls, so one object must not serve two threads at
  // once.
  mutable NodeMemo done_;
  mutable SubstitutionBudget budget_;
};

}  // namespace

Expression substitute(const Expression& e, const VariableMap& map) {
  // With nothing to replace, e itself is returned and no constructor runs on it again.
  if (map.empty()) return e;
  Substituter substituter(map);
  return walk_on_fitting_stack(e, [&] {
    SimplifyScope scope;
    return substituter(e);
  });
}

}  // namespace quorvane::core
