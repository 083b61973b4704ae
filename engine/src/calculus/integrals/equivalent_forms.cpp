#include "calculus/integrals/equivalent_forms.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "calculus/integrals/integral_support.hpp"
#include "core/deep_walk.hpp"

namespace quorvane::inline calculus::integrals {
namespace {

enum class Reading { Powers, SineCosine, SecantCosecant };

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

Expression read(const Expression& e, Reading reading) {
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul: {
      std::vector<Expression> parts;
      for (const Expression& o : e.operands()) parts.push_back(read(o, reading));
      return e.is_add() ? sum(std::move(parts)) : product(std::move(parts));
    }
    case ExprKind::Pow: {
      Expression base = read(e.base(), reading);
      Expression n = read(e.exponent(), reading);
      if (reading == Reading::Powers) return spread_power(base, n);
      if (reading == Reading::SecantCosecant) return read_reciprocal_power(base, n);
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
    for (Reading reading : {Reading::Powers, Reading::SineCosine, Reading::SecantCosecant}) {
      Expression form = read(e, reading);
      if (form == e || std::find(out.begin(), out.end(), form) != out.end()) continue;
      out.push_back(std::move(form));
    }
    return out;
  });
}

}  // namespace quorvane::calculus::integrals
