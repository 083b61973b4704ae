#include "calculus/integrals/equivalent_forms.hpp"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/strategy.hpp"
#include "calculus/spread_products.hpp"
#include "core/deep_walk.hpp"
#include "polynomials/big_poly.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline calculus::integrals {
namespace {

enum class Reading { Powers, SineCosine, SecantCosecant, Exponentials };

Expression minus_one() { return Expression::integer(-1); }

// (a·b)^n as a^n·b^n and (b^p)^n as b^(p·n) for an Integer n, where both
// hold for every real value; sqrt(u) as u^(1/2).
Expression spread_power(const Expression& base, const Expression& n) {
  if (!n.is_integer()) return power(base, n);
  if (base.is_mul()) {
    std::vector<Expression> factors;
    for (const Expression& f : base.operands()) factors.push_back(spread_power(f, n));
    return product(std::move(factors));
  }
  if (base.is_pow() && base.exponent().is_number()) return power(base.base(), product({base.exponent(), n}));
  return power(base, n);
}

Expression read_call(const Reading reading, const std::string_view name, const Expression& u) {
  const auto f = [&](std::string_view g) { return call(g, u); };
  if (reading == Reading::Powers && name == "sqrt") return power(u, Expression::rational(1, 2));
  if (reading == Reading::SineCosine) {
    if (name == "sec") return power(f("cos"), minus_one());
    if (name == "csc") return power(f("sin"), minus_one());
    if (name == "cot") return product({f("cos"), power(f("sin"), minus_one())});
    if (name == "tan") return product({f("sin"), power(f("cos"), minus_one())});
  }
  return f(name);
}

// cos(u)^(-n) as sec(u)^n and sin(u)^(-n) as csc(u)^n.
Expression read_reciprocal_power(const Expression& base, const Expression& n) {
  if (n.is_integer() && n.integer_value() < 0 && n.integer_value() > INT64_MIN && base.is_function() &&
      base.function_args().size() == 1) {
    const Expression& u = base.function_args()[0];
    if (base.function_name() == "cos") return power(call("sec", u), Expression::integer(-n.integer_value()));
    if (base.function_name() == "sin") return power(call("csc", u), Expression::integer(-n.integer_value()));
  }
  return power(base, n);
}

bool is_exponential(const Expression& e) { return e.is_function("exp") && e.function_args().size() == 1; }

// exp(u) simplified, so that exp(0) is 1.
Expression exponential(Expression u) { return call("exp", std::move(u)).simplify(); }

// exp(a)·exp(b)·… as exp(a + b + …), the other factors kept.
Expression combine_exponentials(std::vector<Expression> factors) {
  std::vector<Expression> others, arguments;
  for (const Expression& f : factors) {
    if (is_exponential(f)) {
      arguments.push_back(f.function_args()[0]);
    } else {
      others.push_back(f);
    }
  }
  if (arguments.size() < 2) return product(std::move(factors));
  others.push_back(exponential(sum(std::move(arguments))));
  return product(std::move(others));
}

// exp(u)^n as exp(n·u) for an Integer n.
Expression read_exponential_power(const Expression& base, const Expression& n) {
  if (is_exponential(base) && n.is_integer()) return exponential(product({n, base.function_args()[0]}));
  return power(base, n);
}

// True when every part is the very operand it was read from.
bool unchanged(const std::vector<Expression>& parts, std::span<const Expression> operands) {
  if (parts.size() != operands.size()) return false;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!parts[i].same_node(operands[i]) && !(parts[i] == operands[i])) return false;
  return true;
}

Expression read(const Expression& e, Reading reading) {
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul: {
      // A sum or product whose reading changes no operand stays as it is:
      // rebuilding it would order its operands again for nothing.
      std::vector<Expression> parts;
      if (e.is_mul() && reading == Reading::Exponentials) {
        // The factors of a coefficient's nested product meet the others.
        for (const Expression& f : flat_factors(e)) parts.push_back(read(f, reading));
        if (unchanged(parts, e.operands()) && std::count_if(parts.begin(), parts.end(), is_exponential) < 2) return e;
        return combine_exponentials(std::move(parts));
      }
      for (const Expression& o : e.operands()) parts.push_back(read(o, reading));
      if (unchanged(parts, e.operands())) return e;
      return e.is_add() ? sum(std::move(parts)) : product(std::move(parts));
    }
    case ExprKind::Pow: {
      Expression base = read(e.base(), reading);
      Expression n = read(e.exponent(), reading);
      if (reading == Reading::Powers) return spread_power(base, n);
      if (reading == Reading::SecantCosecant) return read_reciprocal_power(base, n);
      if (reading == Reading::Exponentials) return read_exponential_power(base, n);
      return power(base, n);
    }
    case ExprKind::Function:
      if (e.function_args().size() == 1)
        return read_call(reading, e.function_name(), read(e.function_args()[0], reading));
      return e;
    default: return e;
  }
}

}  // namespace

bool holds_tan_cot_sec_csc(const Expression& e) {
  return walk_on_fitting_stack(e, [&] { return !(read(e, Reading::SineCosine) == e); });
}

Expression through_sine_cosine(const Expression& e) {
  return walk_on_fitting_stack(e, [&] { return read(e, Reading::SineCosine); });
}

std::vector<Expression> equivalent_forms(const Expression& e) {
  return walk_on_fitting_stack(e, [&] {
    std::vector<Expression> out;
    const auto keep = [&](Expression form) {
      if (form == e || std::find(out.begin(), out.end(), form) != out.end()) return;
      out.push_back(std::move(form));
    };
    for (Reading reading : {Reading::Powers, Reading::SineCosine, Reading::SecantCosecant}) keep(read(e, reading));
    return out;
  });
}

std::optional<Expression> exponentials_combined(const Expression& e) {
  Expression combined = walk_on_fitting_stack(e, [&] { return read(e, Reading::Exponentials); });
  if (combined == e) return std::nullopt;
  return combined;
}

namespace {

// The product of sums multiplied out: as a dense polynomial when it is one
// in x with rational coefficients (its canonical sum of monomials, without
// a canonical product per product formed), else term by term.
std::optional<Expression> spread_sums(const Expression& sums, const Symbol& x, const DistributionAllowance& allow) {
  // Degree d takes about d²/2 coefficient products, the count of products
  // that one multiplying out may form.
  constexpr std::int64_t kMaxDenseDegree = 632;
  static_assert(kMaxDenseDegree * kMaxDenseDegree / 2 <= kMaxIntegrandNodes);
  BigPolyRead dense = read_big_poly(sums, x, FloatCoefficients::Rejected, {kMaxDenseDegree});
  if (dense.status == BigPolyRead::Status::Ok) return big_poly_to_expression(dense.coeffs, x);
  return spread_products(sums, allow);
}

// A product's sum factors multiplied out among themselves, then its other
// factors joined to each term of that: the other factors (the many powers
// of a long quotient) are ordered once per term of the result rather than
// once per product formed on the way. Anything else is spread as it
// stands.
std::optional<Expression> spread_sums_first(const Expression& e, const Symbol& x, const DistributionAllowance& allow) {
  if (!e.is_mul()) return spread_products(e, allow);
  std::vector<Expression> sums, others;
  for (const Expression& f : e.operands()) (f.is_add() ? sums : others).push_back(f);
  if (sums.size() < 2 || others.empty()) return spread_products(e, allow);
  auto spread = spread_sums(product(std::move(sums)), x, allow);
  if (!spread) return std::nullopt;
  others.push_back(std::move(*spread));
  return spread_products(product(std::move(others)), allow);
}

}  // namespace

std::optional<Expression> multiplied_out(const Expression& e, const Symbol& x) {
  std::uint64_t formed = 0;
  auto spread = spread_sums_first(e, x, [&](const Distribution& d) {
    formed += d.products;
    return d.products <= kMaxIntegrandNodes && formed <= kMaxIntegrandNodes;
  });
  if (!spread || *spread == e || !spread->is_add()) return std::nullopt;
  return walk_on_fitting_stack(*spread, [&] { return read(*spread, Reading::Exponentials); });
}

}  // namespace quorvane::calculus::integrals
