/*
 * Computes the lcm of two whole numbers and leaves other pairs as a call.
 */
#include "simplify/factor/lcm.hpp"

#include "core/whole_numbers.hpp"

namespace quorvane::inline simplify {

Expression lcm(const Expression& a, const Expression& b) {
  if (auto l = whole_number_lcm(a, b)) return std::move(*l);
  return Expression::function("lcm", {a, b});
}

}  // namespace quorvane::simplify
