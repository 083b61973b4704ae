// Placeholder canonical constructors: raw nodes until the canonical
// simplifier is in place.
#include "core/expression.hpp"

namespace quorvane {

Expression Expression::add(std::vector<Expression> terms) { return raw_add(std::move(terms)); }
Expression Expression::mul(std::vector<Expression> factors) { return raw_mul(std::move(factors)); }
Expression Expression::pow(Expression base, Expression exponent) { return raw_pow(std::move(base), std::move(exponent)); }
Expression Expression::simplify() const { return *this; }

}  // namespace quorvane
