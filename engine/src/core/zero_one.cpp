/*
 * Both tests share one path: a number is tested as it stands, without the cost of simplify, and a
 * simplified form must itself be a number before the test reads it.
 */
#include "core/zero_one.hpp"

#include "core/matrix.hpp"

namespace quorvane::inline core {

namespace {

template <class NumberTest>
bool test_simplified(const Expression& e, NumberTest test) {
  if (e.is_number()) return test(e);
  const Expression simplified = e.simplify();
  return simplified.is_number() && test(simplified);
}

}  // namespace

bool is_zero(const Expression& e) { return test_simplified(e, [](const Expression& n) { return is_numeric_zero(n); }); }

bool is_one(const Expression& e) { return test_simplified(e, [](const Expression& n) { return n.number().is_one(); }); }

}  // namespace quorvane::core
