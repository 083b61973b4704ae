#pragma once
// The differential extension tower of an integrand: the base field of
// rational functions in x, then at most one exponential and at most one
// logarithmic level, each with the true derivative of its generator.
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus {

struct DifferentialExtension {
  struct Base {
    bool operator==(const Base&) const = default;
  };
  // t = exp(argument), derivative = t'.
  struct Exponential {
    Expression argument;
    Expression derivative;
    bool operator==(const Exponential&) const = default;
  };
  // t = ln(argument) (or log, base 10), derivative = t'.
  struct Logarithmic {
    Expression argument;
    Expression derivative;
    bool operator==(const Logarithmic&) const = default;
  };
  std::variant<Base, Exponential, Logarithmic> value;

  bool operator==(const DifferentialExtension&) const = default;
  DifferentialExtension clone() const { return *this; }
};

namespace risch::differential_extension {

// Arguments deeper than this are not differentiated: a tower level holds
// the unevaluated derivative instead, and the quotient rule of the
// transcendental method does not apply.
inline constexpr std::uint32_t kMaxDifferentiatedDepth = 200;

// The simplified derivative of e, or the unevaluated one beyond that depth.
Expression bounded_derivative(const Expression& e, const Symbol& x);

// [Base], then the exponential level of detect_exponential_extension, then
// a logarithmic level for ln(u) or log(u) with u in x (derivative u'/u, or
// u'/(u ln 10) for log), or else for a reciprocal 1/d with d in x
// (derivative d'/d). Never empty.
std::vector<DifferentialExtension> build_extension_tower(const Expression& integrand, const Symbol& x);

// exp(u) with u in x (derivative u'·exp(u)), or the first such level among
// the factors of a product.
std::optional<DifferentialExtension> detect_exponential_extension(const Expression& e, const Symbol& x);

// A derivative that knows only polynomial structure: symbols, sums,
// products of two factors and powers with exponents free of x; every other
// node (and products of other lengths) gives 0.
Expression derivative_of(const Expression& e, const Symbol& x);

}  // namespace risch::differential_extension

}  // namespace quorvane::calculus
