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

// Each use defines one named character array at namespace scope. The builders take the node name
// as a const char* template argument, and C++ does not accept a string literal there, while the
// address of an object with static storage is allowed. So kSin makes nb::unary<kSin> a function of
// its own, with its own address to put in the table, and that function passes the text "sin" to
// Expression::function. Because the arrays are constexpr, they are filled before any dynamic
// initialisation and are ready when the prioritised table below is built. The macro supplies the
// semicolon, so its uses have none.
#define QUORVANE_NODE_NAME(id, text) constexpr char id[] = text;
// The text is the name the expression node carries, and the table row chooses the exported name
// and the number of arguments separately. For besselJ the row exports camel case while the node is
// called bessel_j, and nb::binary makes it take n and x. The compiler does not check that a row
// and its constant agree: a sin row that used kCos would still build, and would return cos nodes.
// A new builder therefore needs a constant here and a matching row below. Rows such as parse,
// roots, degree, symbol and groebnerBasis have no constant because they call a function that does
// the work instead of wrapping arguments in a named node.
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
    {"ln", "ln", &function<&nb::unary<kLn>>, "x"},
    {"abs", "abs", &function<&nb::unary<kAbs>>, "x"},
    {"cos", "cos", &function<&nb::unary<kCos>>, "x"},
    {"erf", "erf", &function<&nb::unary<kErf>>, "x"},
    {"exp", "exp", &function<&nb::unary<kExp>>, "x"},
    {"gcd", "gcd", &function<&nb::binary<kGcd>>, "a, b"},
    {"lcm", "lcm", &function<&nb::binary<kLcm>>, "a, b"},
    {"sin", "sin", &function<&nb::unary<kSin>>, "x"},
    {"tan", "tan", &function<&nb::unary<kTan>>, "x"},
    {"acos", "acos", &function<&nb::unary<kAcos>>, "x"},
    {"asin", "asin", &function<&nb::unary<kAsin>>, "x"},
    {"atan", "atan", &function<&nb::unary<kAtan>>, "x"},
    {"beta", "beta", &function<&nb::binary<kBeta>>, "a, b"},
    {"ceil", "ceil", &function<&nb::unary<kCeil>>, "x"},
    {"cosh", "cosh", &function<&nb::unary<kCosh>>, "x"},
    {"erfc", "erfc", &function<&nb::unary<kErfc>>, "x"},
    {"sign", "sign", &function<&nb::unary<kSign>>, "x"},
    {"sinh", "sinh", &function<&nb::unary<kSinh>>, "x"},
    {"sqrt", "sqrt", &function<&nb::unary<kSqrt>>, "x"},
    {"tanh", "tanh", &function<&nb::unary<kTanh>>, "x"},
    {"zeta", "zeta", &function<&nb::unary<kZeta>>, "x"},
    {"floor", "floor", &function<&nb::unary<kFloor>>, "x"},
    {"gamma", "gamma", &function<&nb::unary<kGamma>>, "x"},
    {"log10", "log10", &function<&nb::unary<kLog10>>, "x"},
    {"parse", "parse", &function<&parser_members::parse_text>, "text"},
    {"roots", "roots", &function<&polynomial_queries::by_name<&quorvane::evaluators::roots>>, "polynomial, variable"},
    {"round", "round", &function<&nb::unary<kRound>>, "x"},
    {"degree", "degree",
         &function<&polynomial_queries::by_name<&quorvane::evaluators::degree>>, "polynomial, variable"},
    {"modulo", "modulo", &function<&nb::binary<kModulo>>, "a, b"},
    {"symbol", "symbol", &function<&symbol_functions::symbol>, "name"},
    {"digamma", "digamma", &function<&nb::unary<kDigamma>>, "x"},
    {"isprime", "isprime", &function<&nb::unary<kIsprime>>, "x"},
    {"symbols", "symbols", &function<&symbol_functions::symbols>, "names"},
    {"besselJ", "bessel_j", &function<&nb::binary<kBesselJ>>, "n, x"},
    {"besselY", "bessel_y", &function<&nb::binary<kBesselY>>, "n, x"},
    {"factorial", "factorial", &function<&nb::unary<kFactorial>>, "x"},
    {"polygamma", "polygamma", &function<&nb::binary<kPolygamma>>, "n, x"},
    {"groebnerBasis", "groebner_basis", &function<&groebner_members::groebner_basis>, "polynomials, variables, order"},
};

}  // namespace
}  // namespace quorvane_node::functions
