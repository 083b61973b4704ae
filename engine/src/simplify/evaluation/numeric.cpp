#include "core/evaluation/numeric.hpp"

#include <cmath>
#include <vector>

#include "core/deep_walk.hpp"
#include "core/evaluation/dispatch.hpp"
#include "core/expression_data.hpp"
#include "core/zero_one.hpp"
#include "core/matrix.hpp"
#include "simplify/evaluation/lost_scale_product.hpp"
#include "simplify/lost_scale_value.hpp"
#include "simplify/lost_values.hpp"
#include "simplify/made_values.hpp"
#include "simplify/numeric_accumulator.hpp"
#include "simplify/simplify_scope.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline core {

namespace {

// The canonical power keeps a Float power such as 1.3^2 as a power; a
// numeric evaluation folds it when the value is real.
Expression fold_float_power(Expression power) {
  if (!power.is_pow()) return power;
  const Expression& b = power.base();
  const Expression& x = power.exponent();
  if (!b.is_number() || !x.is_number() || !(b.is_float() || x.is_float())) return power;
  const double base = b.number().to_float();
  const double value = std::pow(base, x.number().to_float());
  if (std::isnan(value)) return power;
  // A finite nonzero base to a whole power past the doubles keeps its
  // exact form, which evaluateToF64 reads with a wide exponent.
  const bool finite_base = std::isfinite(base) && base != 0.0;
  if (finite_base && x.is_integer() && (!std::isfinite(value) || value == 0.0)) return power;
  return Expression::floating(value);
}

Expression constant_value(MathConstant c) {
  switch (c) {
    case MathConstant::Pi: return Expression::floating(3.141592653589793);
    case MathConstant::E: return Expression::floating(2.718281828459045);
    case MathConstant::GoldenRatio: return Expression::floating(1.618033988749895);
    case MathConstant::EulerGamma: return Expression::floating(0.5772156649015329);
    case MathConstant::TribonacciConstant: return Expression::floating(1.839286755214161);
    default: return Expression::constant(c);
  }
}

bool is_tiny_float(const Expression& e) {
  return e.is_float() && e.float_value() != 0.0 && std::fabs(e.float_value()) < 1e-10;
}

// A zero base: a tiny nonzero float (a folded power such as 0.1^12) is not
// one, other forms go by is_zero.
bool is_zero_base(const Expression& base) { return !is_tiny_float(base) && is_zero(base); }

class NumericEvaluator {
 public:
  MathResult<Expression> operator()(const Expression& e) const {
    switch (e.kind()) {
      case ExprKind::Number:
      case ExprKind::Symbol:
      case ExprKind::Calculus:
      case ExprKind::MethodCall:
        return e;
      case ExprKind::Constant:
        return constant_value(e.constant());
      case ExprKind::Add:
        return rebuild(e.operands(), [&](std::vector<Expression> v) {
          return decided_evaluation(e, settle_lost_scale(Expression::add(std::move(v)), LostScaleUse::Part));
        });
      // Nested products taken apart, as in substitution: the zero rule
      // judges the coefficient of the whole term.
      case ExprKind::Mul: {
        auto p = product(flat_factors(e));
        if (!p) return p;
        return decided_evaluation(e, std::move(p).value());
      }
      case ExprKind::Set:
        return rebuild(e.operands(), [](std::vector<Expression> v) { return Expression::set(std::move(v)); });
      case ExprKind::Pow:
        return power(e);
      case ExprKind::Function:
        return call(e);
      case ExprKind::Complex: {
        const ComplexData& c = e.complex_data();
        return pair(c.real, c.imag, [](Expression a, Expression b) { return Expression::complex(std::move(a), std::move(b)); });
      }
      case ExprKind::Relation: {
        const RelationData& r = e.relation_data();
        return pair(r.left, r.right, [&](Expression a, Expression b) {
          return Expression::relation(std::move(a), std::move(b), r.relation_type);
        });
      }
      case ExprKind::Interval: {
        const IntervalData& i = e.interval_data();
        return pair(i.start, i.end, [&](Expression a, Expression b) {
          return Expression::interval(std::move(a), std::move(b), i.start_inclusive, i.end_inclusive);
        });
      }
      case ExprKind::Piecewise:
        return piecewise(e.piecewise_data());
      case ExprKind::Matrix:
        return matrix(e.matrix_data());
    }
    return e;
  }

 private:
  MathResult<std::vector<Expression>> all(std::span<const Expression> items) const {
    std::vector<Expression> out;
    out.reserve(items.size());
    for (const Expression& item : items) {
      auto r = (*this)(item);
      if (!r) return std::move(r).error();
      out.push_back(std::move(r).value());
    }
    return out;
  }

  template <class Build>
  MathResult<Expression> rebuild(std::span<const Expression> items, Build build) const {
    auto values = all(items);
    if (!values) return std::move(values).error();
    return build(std::move(values).value());
  }

  template <class Build>
  MathResult<Expression> pair(const Expression& a, const Expression& b, Build build) const {
    auto first = (*this)(a);
    if (!first) return first;
    auto second = (*this)(b);
    if (!second) return second;
    return build(std::move(first).value(), std::move(second).value());
  }

  // A float power folded to a tiny nonzero value is a value, not noise: the
  // product it joins keeps it (and so does a product that already did).
  MathResult<Expression> product(std::span<const Expression> factors) const {
    auto values = all(factors);
    if (!values) return std::move(values).error();
    if (auto ieee = lost_scale_product(*values)) return std::move(*ieee);
    bool keep_tiny = false;
    for (std::size_t i = 0; i < factors.size(); ++i)
      keep_tiny = keep_tiny || (factors[i].is_pow() && is_tiny_float((*values)[i])) ||
                  ((*values)[i].is_mul() && is_tiny_float(read_term((*values)[i]).coefficient));
    if (!keep_tiny) return settle_lost_scale(Expression::mul(std::move(values).value()), LostScaleUse::Part);
    TinyFloatProductsKept kept;
    Expression result = Expression::mul(std::move(values).value());
    if (result.is_mul()) result.mark_simplified();
    return result;
  }

  MathResult<Expression> power(const Expression& e) const {
    auto base = (*this)(e.base());
    if (!base) return base;
    auto exponent = (*this)(e.exponent());
    if (!exponent) return exponent;
    if (exponent->is_number() && is_number_negative(exponent->number()) && is_zero_base(*base))
      return MathError::division_by_zero();
    Expression result = Expression::pow(std::move(base).value(), std::move(exponent).value());
    return decided_evaluation(e, settle_lost_scale(fold_float_power(std::move(result)), LostScaleUse::Part));
  }

  // A circular function of an exact angle holding π is reduced exactly
  // before π becomes a Float; one of another exact angle too large for its
  // Float to serve stays as it is, and so does a call of exact arguments
  // whose Float is lost (simplify/lost_values.hpp).
  MathResult<Expression> call(const Expression& e) const {
    if (auto value = evaluate_exact_pi_angle(e.function_name(), e.function_args())) return std::move(*value);
    auto args = all(e.function_args());
    if (!args) return std::move(args).error();
    if (loses_exact_angle(e.function_name(), e.function_args(), *args)) return e;
    if (std::optional<Expression> whole = kept_apart_call_value(e.function_name(), *args)) return std::move(*whole);
    auto value = evaluate_function_dispatch(e.function_name(), *args);
    if (value && value->is_float())
      if (std::optional<Expression> rounded = correctly_rounded_call(e.function_name(), *args)) value = std::move(rounded);
    if (value && !is_lost_call_value(*value, *args)) {
      if (keeps_lost_call(e.function_args(), *value)) return e;
      return std::move(*value);
    }
    return Expression::function(e.function_name(), std::move(args).value());
  }

  // Conditions are kept as written.
  MathResult<Expression> piecewise(const PiecewiseData& p) const {
    PiecewiseData out;
    out.pieces.reserve(p.pieces.size());
    for (const auto& [value, condition] : p.pieces) {
      auto v = (*this)(value);
      if (!v) return v;
      out.pieces.emplace_back(std::move(v).value(), condition);
    }
    if (p.default_value) {
      auto d = (*this)(*p.default_value);
      if (!d) return d;
      out.default_value = std::move(d).value();
    }
    return Expression::piecewise(std::move(out));
  }

  // Element by element into a dense matrix, which the matrix constructor
  // puts back into its special form. A matrix too large to hold densely
  // has its stored elements evaluated in place instead.
  MathResult<Expression> matrix(const Matrix& m) const {
    if (const auto* d = m.get_if<MatrixData>(); d && d->rows.empty()) return Expression::matrix(Matrix::dense({}));
    const auto [rows, cols] = m.dimensions();
    if (rows != 0 && cols > kMaxDenseMatrixElements / rows) return stored_elements(m);
    std::vector<std::vector<Expression>> out(rows);
    for (std::uint64_t i = 0; i < rows; ++i) {
      out[i].reserve(cols);
      for (std::uint64_t j = 0; j < cols; ++j) {
        auto v = (*this)(m.get_element(i, j));
        if (!v) return v;
        out[i].push_back(std::move(v).value());
      }
    }
    return Expression::matrix(std::move(out));
  }

  MathResult<Expression> stored_elements(Matrix m) const {
    std::optional<MathError> failure;
    m.for_each_stored_mut([&](Expression& element) {
      if (failure) return;
      auto v = (*this)(element);
      if (v) element = std::move(v).value();
      else failure = std::move(v).error();
    });
    if (failure) return std::move(*failure);
    return Expression::matrix(std::move(m).optimize());
  }
};

}  // namespace

bool is_number_negative(const Number& n) { return n.sign() < 0; }

// A result held by lost calls is a Float wherever it is a normal double.
MathResult<Expression> eval_numeric(const Expression& e) {
  return bounded_walk(e, "numeric evaluation", [&]() -> MathResult<Expression> {
    SimplifyScope scope;
    auto r = NumericEvaluator{}(e);
    if (!r) return r;
    return settle_lost_scale(std::move(r).value(), LostScaleUse::Result);
  });
}

}  // namespace quorvane::core
