#pragma once
// Builders shared by the calculus tests: expressions from text, numbers,
// and a float value of an expression at a point.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/evaluation/numeric.hpp"
#include "core/evaluation/substitution.hpp"
#include "shared/builders.hpp"
#include "shared/parse.hpp"

namespace calculus_test {

using namespace quorvane;
using test_support::parse;

using test_support::canon;
using test_support::flt;
using test_support::num;
inline const Symbol x_var("x");
inline const Expression x = Expression::symbol(x_var);
inline const Symbol z_var("z");
inline const Expression z = Expression::symbol(z_var);

// The float value of e with x := at, if it evaluates to a number.
inline std::optional<double> value_at(const Expression& e, double at) {
  VariableMap map{{"x", Expression::floating(at)}};
  auto r = eval_numeric(substitute(e, map));
  if (!r.ok() || !r.value().is_number()) return std::nullopt;
  return r.value().number().to_float();
}

}  // namespace calculus_test
