#include "calculus/integrals/risch/rde.hpp"

#include <vector>

#include "calculus/derivatives/derivative.hpp"
#include "calculus/integrals/integral_support.hpp"
#include "calculus/integrals/risch/differential_extension.hpp"
#include "calculus/integrals/risch/helpers.hpp"

namespace quorvane::inline calculus::risch::rde {
namespace {

using integrals::call;
using integrals::depends_on;
using integrals::product;
using integrals::sum;

bool is_call_of(const Expression& e, std::string_view name) {
  return e.is_function() && e.function_name() == name && e.function_args().size() == 1;
}

bool is_call_of_x(const Expression& e, std::string_view name, const Symbol& x) {
  return is_call_of(e, name) && e.function_args()[0].is_symbol(x);
}

RischResult elementary(Expression e) { return RischResult{RischResult::Elementary{std::move(e)}}; }

std::optional<Expression> exponential_of_linear(const Expression& e, const Symbol& x) {
  if (!is_call_of(e, "exp")) return std::nullopt;
  auto a = extract_linear_coefficient(e.function_args()[0], x);
  if (!a) return std::nullopt;
  return Expression::div(e, *a);
}

// 1/x, 1/(a x + b) and 1/(a x).
std::optional<Expression> reciprocal_of_linear(const Expression& d, const Symbol& x) {
  if (d.is_symbol(x)) return call("ln", d);
  if (d.is_add() && d.operands().size() == 2) {
    const Expression& t0 = d.operands()[0];
    const Expression& t1 = d.operands()[1];
    std::optional<Expression> a, b;
    if (auto a0 = extract_linear_coefficient(t0, x); a0 && !depends_on(t1, x)) {
      a = a0;
      b = t1;
    } else if (auto a1 = extract_linear_coefficient(t1, x); a1 && !depends_on(t0, x)) {
      a = a1;
      b = t0;
    }
    if (!a) return std::nullopt;
    const Expression ax = product({*a, Expression::symbol(x)});
    const Expression l = b->is_integer(0) ? ax : sum({ax, *b});
    return Expression::div(call("ln", l), *a);
  }
  if (d.is_mul()) {
    auto a = extract_linear_coefficient(d, x);
    if (!a) return std::nullopt;
    return Expression::div(call("ln", product({*a, Expression::symbol(x)})), *a);
  }
  return std::nullopt;
}

std::optional<Expression> quotient_rules(const Expression& e, const Symbol& x) {
  auto q = helpers::extract_division(e);
  if (!q) return std::nullopt;
  const auto& [n, d] = *q;
  if (n.is_number() && n.number().is_one()) {
    if (auto r = reciprocal_of_linear(d, x)) return r;
  }
  if (d.depth() <= differential_extension::kMaxDifferentiatedDepth && n.simplify() == derivative(d, x).simplify())
    return call("ln", d);
  return std::nullopt;
}

bool has_no_elementary_antiderivative(const Expression& e, const Symbol& x) {
  if (auto q = helpers::extract_division(e)) {
    const auto& [n, d] = *q;
    if (d.is_symbol(x) && (is_call_of_x(n, "exp", x) || is_call_of_x(n, "sin", x))) return true;
    if (n.is_number() && n.number().is_one() && (is_call_of_x(d, "ln", x) || is_call_of_x(d, "log", x))) return true;
  }
  if (!is_call_of(e, "exp")) return false;
  const Expression* u = &e.function_args()[0];
  while (u->is_mul() && u->operands().size() == 2) {
    if (is_negative_one(u->operands()[0])) {
      u = &u->operands()[1];
    } else if (is_negative_one(u->operands()[1])) {
      u = &u->operands()[0];
    } else {
      break;
    }
  }
  return u->is_pow() && u->base().is_symbol(x) && u->exponent().is_integer(2);
}

}  // namespace

RischResult integrate_transcendental(const Expression& e, const Symbol& x) {
  if (auto r = exponential_of_linear(e, x)) return elementary(std::move(*r));
  if (auto r = quotient_rules(e, x)) return elementary(std::move(*r));
  if (e.is_mul() && e.operands().size() == 2) {
    const Expression& f = e.operands()[0];
    const Expression& g = e.operands()[1];
    if (auto r = check_exp_product(f, g, x)) return elementary(std::move(*r));
    if (auto r = check_exp_product(g, f, x)) return elementary(std::move(*r));
  }
  if (has_no_elementary_antiderivative(e, x)) return RischResult{RischResult::NonElementary{}};
  return RischResult{RischResult::Unhandled{}};
}

std::optional<Expression> extract_linear_coefficient(const Expression& u, const Symbol& x) {
  if (u.is_symbol(x)) return Expression::integer(1);
  if (!u.is_mul()) return std::nullopt;
  std::vector<Expression> free;
  bool found = false;
  for (const Expression& f : u.operands()) {
    if (f.is_symbol(x)) {
      found = true;
    } else if (depends_on(f, x)) {
      return std::nullopt;
    } else {
      free.push_back(f);
    }
  }
  if (!found) return std::nullopt;
  return free.empty() ? Expression::integer(1) : product(std::move(free));
}

std::optional<Expression> check_exp_product(const Expression& f, const Expression& g, const Symbol& x) {
  if (!f.is_symbol(x) || !is_call_of_x(g, "exp", x)) return std::nullopt;
  return product({sum({Expression::symbol(x), Expression::integer(-1)}), g});
}

bool is_negative_one(const Expression& e) {
  if (e.is_integer(-1)) return true;
  if (!e.is_mul() || e.operands().size() != 2) return false;
  const Expression& a = e.operands()[0];
  const Expression& b = e.operands()[1];
  if (!a.is_number() || !b.is_number()) return false;
  return (a.is_integer(-1) && b.number().is_one()) || (a.number().is_one() && b.is_integer(-1));
}

}  // namespace quorvane::calculus::risch::rde
