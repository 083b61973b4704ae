// Temporary bodies: every evaluator leaves its call unevaluated.
#include "functions/evaluators.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::evaluators {
// Defines evaluators that compute nothing and hand their arguments on to a function node. The
// macro stamps out the one-argument ones, taking the C++ name and the node's name separately; the
// functions after it are written by hand because they take two arguments or ones that are not
// Expressions. An integer order or a Symbol is first turned into an Expression, the only kind of
// argument the node builder accepts.
#define QV_STUB1(f, name) \
  Expression f(const Expression& x) { return unevaluated(name, x); }
QV_STUB1(ln, "ln")
QV_STUB1(log10, "log10")
QV_STUB1(exp, "exp")
QV_STUB1(sqrt, "sqrt")
QV_STUB1(abs, "abs")
QV_STUB1(sign, "sign")
QV_STUB1(floor, "floor")
QV_STUB1(ceil, "ceil")
QV_STUB1(round, "round")
QV_STUB1(sin, "sin")
QV_STUB1(cos, "cos")
QV_STUB1(tan, "tan")
QV_STUB1(arctan, "arctan")
QV_STUB1(sinh, "sinh")
QV_STUB1(cosh, "cosh")
QV_STUB1(tanh, "tanh")
QV_STUB1(erf, "erf")
QV_STUB1(erfc, "erfc")
QV_STUB1(gamma, "gamma")
QV_STUB1(digamma, "digamma")
QV_STUB1(zeta, "zeta")
QV_STUB1(factorial, "factorial")
QV_STUB1(isprime, "isprime")
#undef QV_STUB1
Expression polygamma(std::int32_t order, const Expression& x) { return unevaluated("polygamma", Expression::integer(order), x); }
Expression beta(const Expression& a, const Expression& b) { return unevaluated("beta", a, b); }
// The order becomes the first argument of the node, so order 2 at x is held as bessel_j(2, x) with
// 2 as an Integer.
Expression bessel_j(std::int32_t order, const Expression& x) { return unevaluated("bessel_j", Expression::integer(order), x); }
Expression bessel_y(std::int32_t order, const Expression& x) { return unevaluated("bessel_y", Expression::integer(order), x); }
Expression lcm(const Expression& a, const Expression& b) { return unevaluated("lcm", a, b); }
// The node is named mod, unlike the function, so code that matches nodes by name has to look for
// mod.
Expression modulo(const Expression& a, const Expression& b) { return unevaluated("mod", a, b); }
Expression roots(const Expression& p, const Symbol& x) { return unevaluated("roots", p, Expression(x)); }
Expression degree(const Expression& p, const Symbol& x) { return unevaluated("degree", p, Expression(x)); }
// The parameter is unnamed because the result does not depend on it.
Expression expand_hermite_symbolic(std::uint64_t) { return Expression::integer(1); }
Expression expand_legendre_symbolic(std::uint64_t) { return Expression::integer(1); }
Expression expand_laguerre_symbolic(std::uint64_t) { return Expression::integer(1); }
Expression expand_chebyshev_first_symbolic(std::uint64_t) { return Expression::integer(1); }
Expression expand_chebyshev_second_symbolic(std::uint64_t) { return Expression::integer(1); }
}  // namespace quorvane::evaluators
