#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include <gmpxx.h>

#include "core/evaluation/numeric.hpp"
#include "shared/builders.hpp"
#include "shared/reference_values.hpp"

using namespace quorvane;

namespace {

using test_support::call;
using test_support::flt;
using test_support::num;
using test_support::raw_add;
using test_support::raw_mul;
using test_support::raw_pow;
using test_support::reference;
using test_support::reference_pi;
using test_support::reference_sin;

// A circular function of x + b·π, b a whole or half multiple of up to
// 10^25 and x a Float or a square root, in numeric evaluation: the
// multiple of π is reduced exactly (b mod 2), the rest added after. The
// reference reduces b here and sums the series of the small angle left.
TEST(PiMultipleAngles, RandomAnglesWithAFloatOrARootBesideAMultipleOfPi) {
  std::mt19937_64 rng(20261217);
  gmp_randclass random(gmp_randinit_default);
  random.seed(20261217);
  const char* names[] = {"sin", "cos", "tan"};
  for (int round = 0; round < 200; ++round) {
    const mpz_class whole = mpz_class(random.get_z_range(mpz_class("10000000000000000000000000"))) + 1;
    const bool half = round % 3 == 2;
    const mpq_class b = half ? mpq_class(2 * whole + 1, 2) : mpq_class(whole);
    Expression x;
    mpf_class x_value(0, test_support::kReferenceBits);
    if (round % 2 == 0) {
      const double v = std::uniform_real_distribution<double>(-5, 5)(rng);
      x = flt(v);
      x_value = mpf_class(v, test_support::kReferenceBits);
    } else {
      const long n = std::uniform_int_distribution<long>(2, 50)(rng);
      x = raw_pow(num(n), Expression::rational(1, 2));
      x_value = sqrt(reference(n));
    }
    const char* name = names[round % 3];
    const Expression angle = raw_add({x, raw_mul({Expression::big_rational(b), Expression::pi()})});
    const Expression e = call(name, {angle});

    // b mod 2 exactly, then the series of the angle that is left.
    mpq_class reduced = b - 2 * mpq_class(mpz_class(floor(mpf_class(b / 2))));
    const mpf_class small = x_value + reference(reduced) * reference_pi();
    const mpf_class sine = reference_sin(small), cosine = reference_sin(small + reference_pi() / 2);
    const mpf_class value = name[0] == 's' ? sine : name[0] == 'c' ? cosine : sine / cosine;
    const double want = test_support::to_double(value);
    // A root enters as its Float, within half a unit of its last place:
    // the value moves by that times the derivative.
    const double s = test_support::to_double(sine), c = test_support::to_double(cosine);
    const double slope = name[0] == 's' ? std::fabs(c) : name[0] == 'c' ? std::fabs(s) : 1 + want * want;
    const double entry = x.is_float() ? 0.0 : slope * std::fabs(test_support::to_double(x_value)) * 0x1p-53;
    const double tolerance = entry + 4e-16 * std::max(1.0, std::fabs(want));

    for (const Expression& written : {e, e.simplify()}) {
      const std::string context = written.fmt_debug();
      const auto r = eval_numeric(written);
      ASSERT_TRUE(r && r->is_float()) << context << ": " << (r ? r->fmt_debug() : r.error().fmt_debug());
      EXPECT_NEAR(r->float_value(), want, tolerance) << context;
    }
  }
}

// An exact rest too large for its Float to fix the angle leaves the call
// as it is; a Float the user wrote is the binary fraction it is.
TEST(PiMultipleAngles, ALargeExactRestLeavesTheCall) {
  const Expression root = raw_pow(num(2), Expression::rational(1, 2));
  const Expression angle = raw_add({raw_mul({num(1000000000), root}), raw_mul({num(3), Expression::pi()})});
  const auto r = eval_numeric(call("sin", {angle}));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->is_function("sin")) << r->fmt_debug();
}

}  // namespace
