#pragma once
// The integral table: elementary integrands recognised by their exact shape
// after a constant factor is split off, answered without recursion. Past
// the named entries, (c + k·x²)^(−1/2) with rational c and k gives its
// inverse sine or logarithm.
#include <cstdint>
#include <optional>

#include "core/expression.hpp"

namespace quorvane::inline calculus::table {

enum class TableEntry : std::uint8_t {
  Power,
  Reciprocal,
  SquareRoot,
  Exponential,
  Logarithm,
  Sine,
  Cosine,
  Tangent,
  Cotangent,
  Secant,
  Cosecant,
  HyperbolicSine,
  HyperbolicCosine,
  HyperbolicTangent,
};

// The antiderivative of a table integrand, or none.
std::optional<Expression> try_table_lookup(const Expression& e, const Symbol& x);
// Numbers, constants, other symbols and calls, sums, products and powers of
// those; every other node kind counts as not constant.
bool is_constant_wrt(const Expression& e, const Symbol& x);
// The antiderivative of one entry with its parameter (the exponent n or the
// coefficient a); none when a coefficient would divide by zero.
std::optional<Expression> integrate_pattern(TableEntry entry, std::int64_t parameter, const Symbol& x);

}  // namespace quorvane::calculus::table
