#pragma once
// The transcendental method of the Risch-style integrator: a short list of
// integrand shapes in a fixed order, each answered with a closed form, a
// few classical integrands reported as having no elementary
// antiderivative, and Unhandled for everything else.
#include <optional>
#include <variant>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

struct RischResult {
  struct Elementary {
    Expression antiderivative;
    bool operator==(const Elementary&) const = default;
  };
  struct NonElementary {
    bool operator==(const NonElementary&) const = default;
  };
  struct Unhandled {
    bool operator==(const Unhandled&) const = default;
  };
  std::variant<Elementary, NonElementary, Unhandled> value;

  bool operator==(const RischResult&) const = default;
  RischResult clone() const { return *this; }
};

namespace risch::rde {

// The rules in order: exp of a linear argument; 1/x, 1/(a x + b) and
// 1/(a x); n/d with n the derivative of d; x·exp(x); then exp(x)/x,
// sin(x)/x, 1/ln(x), 1/log(x), exp(±x^2) as NonElementary.
RischResult integrate_transcendental(const Expression& e, const Symbol& x);

// a with u = a·x: x itself, or a product of x and factors free of x.
std::optional<Expression> extract_linear_coefficient(const Expression& u, const Symbol& x);

// (x - 1)·exp(x) when f is x and g is exp(x).
std::optional<Expression> check_exp_product(const Expression& f, const Expression& g, const Symbol& x);

// Integer -1, or a product of exactly Integer -1 and a number that is one.
bool is_negative_one(const Expression& e);

}  // namespace risch::rde

}  // namespace quorvane::calculus
