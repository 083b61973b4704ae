// The hand-written free functions, in their registration order. They are
// registered before every generated function (the higher initialisation
// priority runs first), so a generated function of the same name replaces
// its hand-written namesake on the exports.
#include "conversions/js_expression.hpp"
#include "functions/node_builders.hpp"
#include "functions/polynomial_queries.hpp"
#include "operations/groebner_members.hpp"
#include "functions/symbol_functions.hpp"
#include "operations/parser_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::functions {
namespace {

namespace nb = node_builders;

#define QUORVANE_NODE_NAME(id, text) constexpr char id[] = text;
QUORVANE_NODE_NAME(kLn, "ln")
QUORVANE_NODE_NAME(kAbs, "abs")
QUORVANE_NODE_NAME(kCos, "cos")
QUORVANE_NODE_NAME(kErf, "erf")
QUORVANE_NODE_NAME(kExp, "exp")
QUORVANE_NODE_NAME(kGcd, "gcd")
QUORVANE_NODE_NAME(kLcm, "lcm")
QUORVANE_NODE_NAME(kSin, "sin")
QUORVANE_NODE_NAME(kTan, "tan")
QUORVANE_NODE_NAME(kAcos, "acos")
QUORVANE_NODE_NAME(kAsin, "asin")
QUORVANE_NODE_NAME(kAtan, "atan")
QUORVANE_NODE_NAME(kBeta, "beta")
QUORVANE_NODE_NAME(kCeil, "ceil")
QUORVANE_NODE_NAME(kCosh, "cosh")
QUORVANE_NODE_NAME(kErfc, "erfc")
QUORVANE_NODE_NAME(kSign, "sign")
QUORVANE_NODE_NAME(kSinh, "sinh")
QUORVANE_NODE_NAME(kSqrt, "sqrt")
QUORVANE_NODE_NAME(kTanh, "tanh")
QUORVANE_NODE_NAME(kZeta, "zeta")
QUORVANE_NODE_NAME(kFloor, "floor")
QUORVANE_NODE_NAME(kGamma, "gamma")
QUORVANE_NODE_NAME(kLog10, "log10")
QUORVANE_NODE_NAME(kRound, "round")
QUORVANE_NODE_NAME(kModulo, "modulo")
QUORVANE_NODE_NAME(kDigamma, "digamma")
QUORVANE_NODE_NAME(kIsprime, "isprime")
QUORVANE_NODE_NAME(kBesselJ, "bessel_j")
QUORVANE_NODE_NAME(kBesselY, "bessel_y")
QUORVANE_NODE_NAME(kFactorial, "factorial")
QUORVANE_NODE_NAME(kPolygamma, "polygamma")
#undef QUORVANE_NODE_NAME

__attribute__((init_priority(60000))) const ExportRegistration hand_written[] = {
    {"ln", "ln", &function<&nb::unary<kLn>>},
    {"abs", "abs", &function<&nb::unary<kAbs>>},
    {"cos", "cos", &function<&nb::unary<kCos>>},
    {"erf", "erf", &function<&nb::unary<kErf>>},
    {"exp", "exp", &function<&nb::unary<kExp>>},
    {"gcd", "gcd", &function<&nb::binary<kGcd>>},
    {"lcm", "lcm", &function<&nb::binary<kLcm>>},
    {"sin", "sin", &function<&nb::unary<kSin>>},
    {"tan", "tan", &function<&nb::unary<kTan>>},
    {"acos", "acos", &function<&nb::unary<kAcos>>},
    {"asin", "asin", &function<&nb::unary<kAsin>>},
    {"atan", "atan", &function<&nb::unary<kAtan>>},
    {"beta", "beta", &function<&nb::binary<kBeta>>},
    {"ceil", "ceil", &function<&nb::unary<kCeil>>},
    {"cosh", "cosh", &function<&nb::unary<kCosh>>},
    {"erfc", "erfc", &function<&nb::unary<kErfc>>},
    {"sign", "sign", &function<&nb::unary<kSign>>},
    {"sinh", "sinh", &function<&nb::unary<kSinh>>},
    {"sqrt", "sqrt", &function<&nb::unary<kSqrt>>},
    {"tanh", "tanh", &function<&nb::unary<kTanh>>},
    {"zeta", "zeta", &function<&nb::unary<kZeta>>},
    {"floor", "floor", &function<&nb::unary<kFloor>>},
    {"gamma", "gamma", &function<&nb::unary<kGamma>>},
    {"log10", "log10", &function<&nb::unary<kLog10>>},
    {"parse", "parse", &function<&parser_members::parse_text>},
    {"roots", "roots", &function<&polynomial_queries::by_name<&quorvane::evaluators::roots>>},
    {"round", "round", &function<&nb::unary<kRound>>},
    {"degree", "degree", &function<&polynomial_queries::by_name<&quorvane::evaluators::degree>>},
    {"modulo", "modulo", &function<&nb::binary<kModulo>>},
    {"symbol", "symbol", &function<&symbol_functions::symbol>},
    {"digamma", "digamma", &function<&nb::unary<kDigamma>>},
    {"isprime", "isprime", &function<&nb::unary<kIsprime>>},
    {"symbols", "symbols", &function<&symbol_functions::symbols>},
    {"besselJ", "bessel_j", &function<&nb::binary<kBesselJ>>},
    {"besselY", "bessel_y", &function<&nb::binary<kBesselY>>},
    {"factorial", "factorial", &function<&nb::unary<kFactorial>>},
    {"polygamma", "polygamma", &function<&nb::binary<kPolygamma>>},
    {"groebnerBasis", "groebner_basis", &function<&groebner_members::groebner_basis>},
};

}  // namespace
}  // namespace quorvane_node::functions
