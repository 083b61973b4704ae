/*
 * Builds the records for the integer functions during construction and writes them straight into
 * the object's own map, without the shared family base class. None of them has a derivative or an
 * antiderivative, so the local helper takes just a special value, a domain and a range.
 */
#include "functions/families/number_theory.hpp"

#include "functions/families/notation.hpp"

namespace quorvane::inline functions {

using namespace notation;

namespace {

// Number-theory records know one special value and their domain and range,
// nothing else.
ElementaryProperties record(SpecialValue special_value, Domain domain, Range range) {
  return ElementaryProperties{
      .derivative_rule = std::nullopt,
      .antiderivative_rule = std::nullopt,
      .special_values = {std::move(special_value)},
      .identities = {},
      .domain_range = DomainRangeData{std::move(domain), std::move(range), {}},
      .periodicity = std::nullopt,
      .wolfram_name = std::nullopt,
  };
}

}  // namespace

NumberTheoryIntelligence::NumberTheoryIntelligence() {
  properties_.reserve(14);
  // Shared by gcd and lcm. The special value fixes the first argument and leaves b free: for b =
  // -6, both gcd(0, b) and lcm(1, b) are 6.
  const Expression abs_b = call("abs", sym("b"));
  properties_.insert_or_assign("gcd", record(value("0", abs_b, "\\gcd(0, b) = |b|"), Domain::integer(),
                                             Range::non_negative_integer()));
  properties_.insert_or_assign("lcm", record(value("1", abs_b, "\\text{lcm}(1, b) = |b|"), Domain::integer(),
                                             Range::non_negative_integer()));
  properties_.insert_or_assign("mod", record(value("0", num(0), "a \\bmod m = 0 \\text{ when } a = 0"),
                                             Domain::integer(), Range::integer()));
  // Truth is written as an integer, so 1 stands for prime.
  properties_.insert_or_assign("is_prime", record(value("2", num(1), "2 \\text{ is prime}"),
                                                  Domain::positive_integer(), Range::integer()));
}

}  // namespace quorvane::functions
