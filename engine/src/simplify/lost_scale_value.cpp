#include "simplify/lost_scale_value.hpp"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/exact_number_calls.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/lost_values.hpp"

namespace quorvane::inline simplify {

namespace {

// Nodes read of one expression: its reading stays small beside the
// simplification that asks for it, and the recursion shallow.
constexpr int kMaxNodesRead = 64;
constexpr long kMaxExponent = 1L << 52;
// A sum whose value lies this many bits below its largest term has lost
// too much of the working precision to cancellation.
constexpr long kMaxCancelledBits = 60;

// Reads the value of numbers and calls of exact input joined by sums,
// products and whole powers, with a wide exponent; a call whose argument
// is itself such an expression takes the argument's value.
class LostScaleReader {
 public:
  bool read_lost_call() const { return lost_call_; }

  std::optional<BigFloat> read(const Expression& e) {
    if (--nodes_left_ < 0) return std::nullopt;
    return bounded(value_of(e));
  }

 private:
  static std::optional<BigFloat> bounded(std::optional<BigFloat> w) {
    if (w && (!w->is_finite() || (!w->is_zero() && std::labs(w->exponent()) > kMaxExponent))) return std::nullopt;
    return w;
  }

  std::optional<BigFloat> value_of(const Expression& e) {
    if (e.is_number()) return wide_number(e);
    if (e.is_function()) return call(e);
    if (e.is_mul()) {
      BigFloat product = BigFloat::of(1.0);
      for (const Expression& f : e.operands()) {
        const std::optional<BigFloat> w = read(f);
        if (!w || !bounded(product = product * *w)) return std::nullopt;
      }
      return product;
    }
    if (e.is_add()) return sum(e);
    if (e.is_pow()) return power(e);
    return std::nullopt;
  }

  std::optional<BigFloat> call(const Expression& e) {
    std::optional<BigFloat> w = exact_call_value(e);
    if (!w && e.function_args().size() == 1 &&
        (exact_constant_arguments(e.function_args()) || numbers_kept_apart(e.function_args()[0]))) {
      // An argument read to the working precision carries its relative
      // error into the value scaled by its size: none past 2^64.
      const std::optional<BigFloat> a = read(e.function_args()[0]);
      if (a && (a->is_zero() || a->exponent() <= 64)) w = function_value(e.function_name(), *a);
    }
    lost_call_ = lost_call_ || (w && is_lost_float(w->to_double()));
    return w;
  }

  std::optional<BigFloat> sum(const Expression& e) {
    BigFloat total = BigFloat::of(0.0);
    long largest = LONG_MIN;
    for (const Expression& t : e.operands()) {
      const std::optional<BigFloat> w = read(t);
      if (!w) return std::nullopt;
      if (!w->is_zero()) largest = std::max(largest, w->exponent());
      total = total + *w;
    }
    if (largest != LONG_MIN && (total.is_zero() || total.exponent() < largest - kMaxCancelledBits))
      return std::nullopt;
    return total;
  }

  // Whole exponents; a zero base only to a positive one.
  std::optional<BigFloat> power(const Expression& e) {
    const std::optional<mpq_class> n = exact_value(e.exponent());
    if (!n || n->get_den() != 1) return std::nullopt;
    const std::optional<BigFloat> base = read(e.base());
    if (!base || (base->is_zero() && sgn(*n) <= 0)) return std::nullopt;
    // The base's relative error grows with the exponent: a base read to
    // the working precision keeps 64 bits through exponents up to 2^60.
    if (mpz_sizeinbase(n->get_num_mpz_t(), 2) > 60) return std::nullopt;
    return base->pow(n->get_num());
  }

  int nodes_left_ = kMaxNodesRead;
  bool lost_call_ = false;
};

// Whether the reader could meet a lost call in `e`: a call of exact number
// arguments among the nodes it reads (the operands of products and sums,
// the bases of powers), within its node bound. A test without arithmetic
// or allocation, so that the products and sums that hold no such call,
// nearly all of them, are not read with wide numbers.
bool may_hold_exact_call(const Expression& e, int& nodes_left) {
  if (--nodes_left < 0) return false;
  if (e.is_function())
    return is_exact_number_call(e) || (e.function_args().size() == 1 && is_exact_number_call(e.function_args()[0]));
  if (e.is_pow()) return may_hold_exact_call(e.base(), nodes_left);
  if (e.is_mul() || e.is_add())
    for (const Expression& operand : e.operands())
      if (may_hold_exact_call(operand, nodes_left)) return true;
  return false;
}


bool taken(double v, LostScaleUse use) {
  if (use == LostScaleUse::Part) return !is_lost_float(v);
  return std::isfinite(v) && std::fabs(v) >= DBL_MIN;
}

// The numbers and lost-scale factors of a product, and their product.
struct ScaleFactors {
  BigFloat product = BigFloat::of(1.0);
  std::vector<bool> taken;
  std::size_t count = 0;
  bool lost_call = false;
};

// None when the product's exponent passes the bound.
std::optional<ScaleFactors> scale_factors(std::span<const Expression> factors) {
  ScaleFactors s;
  s.taken.assign(factors.size(), false);
  for (std::size_t k = 0; k < factors.size(); ++k) {
    const Expression& f = factors[k];
    if (!f.is_number() && !f.is_function() && !f.is_pow() && !f.is_add()) continue;
    LostScaleReader reader;
    const std::optional<BigFloat> w = reader.read(f);
    if (!w) continue;
    s.product = s.product * *w;
    if (!s.product.is_zero() && std::labs(s.product.exponent()) > kMaxExponent) return std::nullopt;
    s.lost_call = s.lost_call || reader.read_lost_call();
    s.taken[k] = true;
    ++s.count;
  }
  return s;
}

bool holds_lost_call(std::span<const Expression> factors) {
  return std::any_of(factors.begin(), factors.end(), [](const Expression& f) {
    if (!f.is_function() && !f.is_pow() && !f.is_add()) return false;
    if (!may_hold_exact_call(f)) return false;
    LostScaleReader reader;
    const bool read = reader.read(f).has_value();
    // Calls kept in an exact form count as lost: their product is.
    return reader.read_lost_call() || (read && exact_calls_kept());
  });
}

// The exact product of the numbers among the factors; none for an exact
// zero, an infinite or NaN Float and a product past kMaxExactNumberBits.
std::optional<mpq_class> exact_product_of_numbers(std::span<const Expression> factors) {
  mpq_class product(1);
  for (const Expression& f : factors) {
    if (!f.is_number()) continue;
    if (f.is_float() && !std::isfinite(f.float_value())) return std::nullopt;
    const std::optional<mpq_class> q = f.is_float() ? mpq_class(f.float_value()) : exact_value(f);
    if (!q || sgn(*q) == 0) return std::nullopt;
    product *= *q;
    if (rational_bits(product) > kMaxExactNumberBits) return std::nullopt;
  }
  return product;
}

}  // namespace

bool may_hold_exact_call(const Expression& e) {
  // The mark each node keeps settles nearly every tree without a walk.
  if (!may_reach_exact_number_call(e)) return false;
  int nodes_left = kMaxNodesRead;
  return may_hold_exact_call(e, nodes_left);
}

bool numbers_kept_apart(const Expression& e) {
  if (!e.is_mul() && !e.is_add()) return false;
  const auto operands = e.operands();
  return operands.size() == 2 && operands[0].is_number() && operands[1].is_number() &&
         (operands[0].is_float() || operands[1].is_float());
}

Expression settle_lost_scale(Expression e, LostScaleUse use) {
  if (e.is_number() || (!may_hold_exact_call(e) && !numbers_kept_apart(e))) return e;
  // Calls of exact input stand in an evaluation's result only where their
  // value was lost, or that of the sum, product or power around them.
  const std::optional<BigFloat> w = numeric_value(e);
  if (!w || !taken(w->to_double(), use)) return e;
  return Expression::floating(w->to_double());
}

bool fold_lost_scale_factors(std::vector<Expression>& factors) {
  if (std::none_of(factors.begin(), factors.end(), [](const Expression& f) { return may_hold_exact_call(f); }))
    return false;
  // An exact form keeps its calls (simplify/lost_values.hpp).
  if (exact_calls_kept()) return false;
  const std::optional<ScaleFactors> s = scale_factors(factors);
  if (!s || s->count < 2 || !s->lost_call || !taken(s->product.to_double(), LostScaleUse::Part))
    return false;
  std::vector<Expression> rest;
  rest.reserve(factors.size() - s->count + 1);
  rest.push_back(Expression::floating(s->product.to_double()));
  for (std::size_t k = 0; k < factors.size(); ++k)
    if (!s->taken[k]) rest.push_back(std::move(factors[k]));
  factors = std::move(rest);
  return true;
}

bool exact_numbers_beside_lost_calls(std::vector<Expression>& factors) {
  if (!holds_lost_call(factors)) return false;
  BigFloat floats = BigFloat::of(1.0);
  BigFloat numbers = BigFloat::of(1.0);
  for (const Expression& f : factors) {
    if (!f.is_number()) continue;
    const std::optional<BigFloat> w = wide_number(f);
    if (!w) return false;
    numbers = numbers * *w;
    if (f.is_float()) floats = floats * *w;
  }
  if (is_lost_float(floats.to_double()) || !is_lost_float(numbers.to_double())) return false;
  const std::optional<mpq_class> product = exact_product_of_numbers(factors);
  if (!product) return false;
  std::vector<Expression> rest;
  rest.reserve(factors.size());
  rest.push_back(rational_expression(*product));
  for (Expression& f : factors)
    if (!f.is_number()) rest.push_back(std::move(f));
  factors = std::move(rest);
  return true;
}

std::optional<BigFloat> numeric_value(const Expression& e) {
  LostScaleReader reader;
  return reader.read(e);
}

}  // namespace quorvane::simplify
