#pragma once
// Shared builders of the polynomial tests: parsing, dense polynomials from
// coefficient lists, and seeded random integer polynomials.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/expression.hpp"
#include "polynomials/poly.hpp"
#include "core/evaluation/substitution.hpp"
#include "parser/parser.hpp"
#include "shared/builders.hpp"
#include "simplify/expand/expand.hpp"

namespace polynomial_test {

using namespace quorvane;

inline const Symbol x("x");
inline const Symbol y("y");

inline Expression P(const std::string& text) {
  auto r = Parser{}.parse(text);
  EXPECT_TRUE(r.ok()) << text;
  return r.ok() ? r.value().simplify() : Expression::integer(0);
}

using test_support::num;

// Two expressions are equal once their difference is expanded.
inline bool same(const Expression& a, const Expression& b) {
  return a.simplify() == b.simplify() || expand(Expression::sub(a, b)).simplify() == num(0);
}

// Equal as functions of x and y: exactly equal at a few integer points
// (for quotients whose coefficients are fractions in y).
inline bool same_at_points(const Expression& a, const Expression& b) {
  for (auto [px, py] : {std::pair{3, 7}, {-5, 11}, {13, 4}}) {
    const VariableMap at{{"x", num(px)}, {"y", num(py)}};
    if (substitute(Expression::sub(a, b), at).simplify() != num(0)) return false;
  }
  return true;
}

// A dense polynomial of this degree whose coefficients are uniform in
// [-bound, bound], with a non-zero leading coefficient.
inline IntPoly random_poly(std::mt19937_64& rng, std::size_t degree, std::int64_t bound) {
  std::uniform_int_distribution<std::int64_t> coeff(-bound, bound);
  IntPoly p;
  p.coeffs.resize(degree + 1);
  for (auto& c : p.coeffs) c = coeff(rng);
  while (p.coeffs.back() == 0) p.coeffs.back() = coeff(rng);
  return p;
}

// The product of two dense polynomials in 128-bit arithmetic; false when a
// coefficient does not fit 64 bits.
inline bool multiply(const IntPoly& a, const IntPoly& b, IntPoly& out) {
  std::vector<__int128> acc(a.coeffs.size() + b.coeffs.size() - 1, 0);
  for (std::size_t i = 0; i < a.coeffs.size(); ++i)
    for (std::size_t j = 0; j < b.coeffs.size(); ++j) acc[i + j] += static_cast<__int128>(a.coeffs[i]) * b.coeffs[j];
  out.coeffs.clear();
  for (__int128 c : acc) {
    if (c > INT64_MAX || c < INT64_MIN) return false;
    out.coeffs.push_back(static_cast<std::int64_t>(c));
  }
  return true;
}

}  // namespace polynomial_test
