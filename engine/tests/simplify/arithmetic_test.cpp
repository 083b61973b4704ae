#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "builders.hpp"
#include "matrices/unified/matrix.hpp"
#include "simplify/binary_product.hpp"
#include "simplify/power_combining.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

struct Case {
  const char* what;
  Expression actual;
  Expression expected;
};

void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(text(c.actual), text(c.expected)) << c.what;
}

Expression add(std::vector<Expression> v) { return Expression::add(std::move(v)); }
Expression mul(std::vector<Expression> v) { return Expression::mul(std::move(v)); }
Expression pw(Expression b, Expression e) { return Expression::pow(std::move(b), std::move(e)); }
Expression sin2(Expression a) { return rpow(call("sin", {std::move(a)}), num(2)); }
Expression cos2(Expression a) { return rpow(call("cos", {std::move(a)}), num(2)); }

const Expression x = sym("x"), y = sym("y"), z = sym("z");
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(CanonicalSum, Cases) {
  check({
      {"empty", add({}), num(0)},
      {"only the empty sum", add({radd({})}), num(0)},
      {"one term", add({x}), x},
      {"integers", add({num(2), num(3)}), num(5)},
      {"floats", add({flt(2.5), flt(0.5)}), flt(3.0)},
      {"integer and float", add({num(1), flt(0.5)}), flt(1.5)},
      {"halves stay rational", add({rat(1, 2), rat(1, 2)}), rat(1, 1)},
      {"rational total first", add({rat(1, 2), rat(1, 2), x}), radd({rat(1, 1), x})},
      {"zero dropped", add({x, num(0)}), x},
      {"float zero dropped", add({x, flt(0.0)}), x},
      {"tiny float dropped", add({x, flt(1e-11)}), x},
      {"total first", add({x, num(2)}), radd({num(2), x})},
      {"like terms", add({x, x}), rmul({num(2), x})},
      {"coefficients", add({rmul({num(2), x}), rmul({num(3), x})}), rmul({num(5), x})},
      {"cancel", add({x, rmul({num(-1), x})}), num(0)},
      {"float cancel", add({rmul({flt(0.1), x}), rmul({flt(-0.1), x})}), num(0)},
      {"distributes a number", add({rmul({num(2), radd({num(1), x})})}), radd({num(2), rmul({num(2), x})})},
      {"ordered by first factor", add({rmul({num(3), x}), rmul({num(2), y})}),
       radd({rmul({num(2), y}), rmul({num(3), x})})},
      {"nested rest", add({rmul({num(2), x, y}), z}), radd({z, rmul({num(2), rmul({x, y})})})},
      {"terms level at their first factor, either order",
       add({rmul({num(6), x, z}), rmul({num(6), x, y})}),
       radd({rmul({num(6), rmul({x, y})}), rmul({num(6), rmul({x, z})})})},
      {"terms level at their first factor, given order",
       add({rmul({num(6), x, y}), rmul({num(6), x, z})}),
       radd({rmul({num(6), rmul({x, y})}), rmul({num(6), rmul({x, z})})})},
      {"pythagoras", add({sin2(x), cos2(x)}), num(1)},
      {"pythagoras among others", add({cos2(x), y, sin2(x)}), radd({num(1), y})},
      {"no pythagoras with coefficients", add({rmul({num(2), sin2(x)}), rmul({num(2), cos2(x)})}),
       radd({rmul({num(2), cos2(x)}), rmul({num(2), sin2(x)})})},
      {"no pythagoras for other arguments", add({sin2(x), cos2(y)}), radd({cos2(y), sin2(x)})},
      {"big integer adds", add({big("100000000000000000000"), num(2)}), big("100000000000000000002")},
      {"big integer total first", add({x, big("100000000000000000000")}), radd({big("100000000000000000000"), x})},
      {"noncommutative order kept", add({msym("B"), msym("A")}), radd({msym("B"), msym("A")})},
      {"noncommutative with number", add({msym("A"), num(2)}), radd({num(2), msym("A")})},
  });
}

TEST(CanonicalSum, IntegerTotalsAreExact) {
  check({
      {"past the 64-bit range", add({num(kMax), num(1)}), big("9223372036854775808")},
      {"back into range", add({num(kMax), num(1), num(-1)}), num(kMax)},
      {"below the range", add({num(-kMax), num(-2)}), big("-9223372036854775809")},
      {"with a rational", add({num(kMax), num(kMax), rat(1, 2)}),
       Expression::big_rational(mpq_class("36893488147419103229/2"))},
  });
}

TEST(CanonicalSum, NaNIsNeverDropped) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const Expression& s : {add({x, flt(std::nan(""))}), add({flt(inf), flt(-inf), x})}) {
    ASSERT_TRUE(s.is_add()) << text(s);
    EXPECT_TRUE(s.operands()[0].is_float() && std::isnan(s.operands()[0].float_value())) << text(s);
  }
  EXPECT_TRUE(std::isnan(add({flt(std::nan("")), num(1)}).float_value()));
  const Expression coefficient_sum = add({rmul({flt(std::nan("")), x}), rmul({num(1), x})});
  ASSERT_TRUE(coefficient_sum.is_mul());
  EXPECT_TRUE(std::isnan(coefficient_sum.operands()[0].float_value()));
}

TEST(CanonicalSum, Matrices) {
  const Expression m = Expression::matrix({{x, num(1)}, {num(2), y}});
  const Expression sum = add({m, m});
  ASSERT_TRUE(sum.is(ExprKind::Matrix));
  EXPECT_EQ(text(sum), text(Expression::matrix({{rmul({num(2), x}), num(2)}, {num(4), rmul({num(2), y})}})));
  const Expression other = Expression::matrix({{x, num(1), num(3)}});
  EXPECT_EQ(text(add({m, other})), text(radd({m, other})));
}

TEST(CanonicalProduct, Cases) {
  const Expression u = call("undefined", {});
  check({
      {"empty", mul({}), num(1)},
      {"one factor untouched", mul({radd({x, x})}), radd({x, x})},
      {"two integers", mul({num(2), num(3)}), num(6)},
      {"three integers", mul({num(2), num(3), num(4)}), num(24)},
      {"binary overflow", mul({num(std::int64_t{1} << 62), num(4)}),
       Expression::big_rational(mpq_class("18446744073709551616"))},
      {"zero", mul({num(0), x}), num(0)},
      {"zero second", mul({x, num(0)}), num(0)},
      {"tiny float is zero", mul({flt(1e-11), x}), num(0)},
      {"zero times undefined", mul({num(0), u}), rmul({num(0), u})},
      {"coefficient first", mul({x, num(2)}), rmul({num(2), x})},
      {"ordered", mul({y, x}), rmul({x, y})},
      {"square", mul({x, x}), rpow(x, num(2))},
      {"powers merge", mul({rpow(x, num(2)), rpow(x, num(3))}), rpow(x, num(5))},
      {"merge then order", mul({rpow(x, num(2)), rpow(x, num(3)), y}), rmul({y, rpow(x, num(5))})},
      {"reciprocal", mul({x, rpow(x, num(-1))}), num(1)},
      {"merged number joins the coefficient", mul({x, rpow(x, num(-1)), y}), y},
      {"merged one leaves the coefficient", mul({num(2), y, rpow(y, num(-1))}), num(2)},
      {"float near one", mul({flt(0.5), num(2)}), num(1)},
      {"float coefficient", mul({flt(0.5), num(4)}), flt(2.0)},
      {"binary floats", mul({flt(2.0), flt(0.5)}), flt(1.0)},
      {"float one dropped", mul({flt(2.0), flt(0.5), x}), x},
      {"binary tiny floats", mul({flt(1e-6), flt(1e-6)}), flt(1e-12)},
      {"tiny float product", mul({flt(1e-6), flt(1e-6), x}), num(0)},
      {"rational times integer", mul({rat(1, 2), num(2)}), num(1)},
      {"rationals", mul({rat(1, 2), rat(1, 3)}), rat(1, 6)},
      {"rational coefficient", mul({rat(1, 2), x}), rmul({rat(1, 2), x})},
      {"quotient", mul({num(3), pw(num(2), num(-1))}), rat(3, 2)},
      {"whole quotient", mul({num(4), pw(num(2), num(-1))}), num(2)},
      {"big integer factor", mul({big("100000000000000000000"), y, x}), rmul({big("100000000000000000000"), x, y})},
      {"big integer coefficient", mul({num(3), big("100000000000000000000"), x}), rmul({big("300000000000000000000"), x})},
      {"exact coefficient lifts tiny floats", mul({num(146410000), flt(1.4e-13), x}), rmul({flt(146410000 * 1.4e-13), x})},
      {"tiny as a whole", mul({num(1000), flt(1e-14), x}), num(0)},
      {"noncommutative order", mul({msym("B"), msym("A")}), rmul({msym("B"), msym("A")})},
      {"noncommutative no merge", mul({msym("A"), msym("A")}), rmul({msym("A"), msym("A")})},
      {"noncommutative coefficient", mul({msym("A"), num(2)}), rmul({num(2), msym("A")})},
      {"no distribution", mul({radd({num(1), x}), num(2)}), rmul({num(2), radd({num(1), x})})},
      {"sum collapsing", mul({num(3), radd({x, rmul({num(-1), x}), num(2)})}), num(6)},
      {"division", Expression::div(x, num(2)), mul({x, pw(num(2), num(-1))})},
  });
}

TEST(CanonicalProduct, IntegerProductsAreExact) {
  check({
      {"three factors past the range", mul({num(std::int64_t{1} << 62), num(2), num(2)}),
       big("18446744073709551616")},
      {"coefficient past the range", mul({num(std::int64_t{1} << 62), num(4), x}),
       rmul({big("18446744073709551616"), x})},
      {"back into range", mul({num(std::int64_t{1} << 62), num(4), rat(1, 8)}), num(std::int64_t{1} << 61)},
  });
}

// The zero rule reads the whole coefficient at its true scale: floats that
// underflow or overflow on their own still meet the exact factors.
TEST(CanonicalProduct, CoefficientKeepsItsScale) {
  const std::string googol_cubed = "1" + std::string(300, '0');
  const struct {
    const char* what;
    std::vector<Expression> factors;
    double coefficient;
  } cases[] = {
      {"exact beyond f64 times underflowing floats",
       {Expression::big_integer(2 * mpz_class(googol_cubed) * mpz_class(googol_cubed)), flt(1e-200), flt(1e-200),
        flt(1e-200), x},
       2.0},
      {"reciprocal beyond f64 times huge float",
       {Expression::big_rational(mpq_class(mpz_class(1), mpz_class(googol_cubed) * mpz_class(googol_cubed))), flt(1e300),
        flt(1e300), flt(1e300), x},
       1e300},
      {"float powers of the scale of a fraction", {num(146410000), flt(std::pow(11.75, -12)), x}, 2.1140552894541905e-05},
  };
  for (const auto& c : cases) {
    const Expression p = mul(c.factors);
    ASSERT_TRUE(p.is_mul() && p.operands()[0].is_float()) << c.what << ": " << text(p);
    EXPECT_NEAR(p.operands()[0].float_value() / c.coefficient, 1.0, 1e-14) << c.what;
  }
}

// A power of a number beside a tiny coefficient is weighed with it: the
// product is zero only when its whole value is.
TEST(CanonicalProduct, ZeroRuleWeighsPowersOfNumbers) {
  const Expression big_power = Expression::raw_pow(flt(10.0), num(32));
  for (const Expression& factor : {big_power, Expression::raw_pow(num(10), rat(64, 2))}) {
    const Expression p = mul({flt(4.3e-23), factor});
    EXPECT_FALSE(p.is_integer(0)) << text(p);
    EXPECT_FALSE(mul({flt(4.3e-23), factor, x}).is_integer(0)) << text(factor);
  }
  EXPECT_EQ(mul({flt(1e-43), big_power}), num(0));
  EXPECT_EQ(mul({flt(1e-11), rpow(num(2), rat(1, 2))}), num(0));
  EXPECT_EQ(mul({flt(1e-11), x}), num(0));
}

TEST(CanonicalProduct, NaNCoefficientStays) {
  const Expression p = mul({flt(std::nan("")), x, y});
  ASSERT_TRUE(p.is_mul());
  EXPECT_TRUE(std::isnan(p.operands()[0].float_value()));
}

TEST(CanonicalProduct, BinaryQuotientsByZeroDoNotApply) {
  EXPECT_FALSE(try_simplify_binary(num(3), rpow(num(0), num(-1))).has_value());
  EXPECT_FALSE(try_simplify_binary(rat(1, 2), rpow(Expression::big_rational(mpq_class(0)), num(-1))).has_value());
  EXPECT_EQ(text(*try_simplify_binary(rat(4, 1), rpow(rat(2, 1), num(-1)))), text(rat(2, 1)));
}

TEST(CanonicalProduct, CombineLikePowers) {
  const auto combined = combine_like_powers({x, num(2), rpow(x, num(2)), y, rpow(y, num(-1))});
  EXPECT_EQ(text(Expression::raw_mul(combined)), text(rmul({num(2), rpow(x, num(3)), num(1)})));
}

TEST(CanonicalProduct, Matrices) {
  const Expression a = Expression::matrix({{num(1), num(2)}, {num(3), num(4)}});
  EXPECT_EQ(text(mul({a, a})), text(Expression::matrix({{flt(7), flt(10)}, {flt(15), flt(22)}})));
  const Expression row = Expression::matrix({{x, num(1)}});
  const Expression col = Expression::matrix({{num(1)}, {rmul({num(-1), x})}});
  EXPECT_EQ(text(mul({row, col})), text(Expression::matrix(Matrix::dense({{num(0)}}))));
  EXPECT_EQ(text(mul({row, row})), text(rmul({row, row})));
}

TEST(CanonicalPower, Cases) {
  const Expression u = call("undefined", {});
  check({
      {"x^1", pw(x, num(1)), x},
      {"x^0", pw(x, num(0)), num(1)},
      {"0^0", pw(num(0), num(0)), num(1)},
      {"1^x", pw(num(1), x), num(1)},
      {"1^-3", pw(num(1), num(-3)), num(1)},
      {"0^5", pw(num(0), num(5)), num(0)},
      {"0^-1", pw(num(0), num(-1)), u},
      {"0^-2 raw", pw(num(0), num(-2)), rpow(num(0), num(-2))},
      {"0^x raw", pw(num(0), x), rpow(num(0), x)},
      {"2^10", pw(num(2), num(10)), num(1024)},
      {"(-2)^3", pw(num(-2), num(3)), num(-8)},
      {"2^63", pw(num(2), num(63)), Expression::big_rational(mpq_class("9223372036854775808"))},
      {"2^-1", pw(num(2), num(-1)), rat(1, 2)},
      {"(-2)^-1", pw(num(-2), num(-1)), rat(-1, 2)},
      {"2^-3", pw(num(2), num(-3)), rat(1, 8)},
      {"(-1)^-1", pw(num(-1), num(-1)), rat(-1, 1)},
      {"(2/3)^2", pw(rat(2, 3), num(2)), rat(4, 9)},
      {"(1/2)^-1", pw(rat(1, 2), num(-1)), rat(2, 1)},
      {"(1/2)^-2 raw", pw(rat(1, 2), num(-2)), rpow(rat(1, 2), num(-2))},
      {"(0/1)^-1", pw(Expression::big_rational(mpq_class(0)), num(-1)), u},
      {"float base raw", pw(flt(2.5), num(2)), rpow(flt(2.5), num(2))},
      {"float exponent raw", pw(x, flt(2.0)), rpow(x, flt(2.0))},
      {"x^1.0 raw", pw(x, flt(1.0)), rpow(x, flt(1.0))},
      {"rational exponent raw", pw(x, rat(1, 1)), rpow(x, rat(1, 1))},
      {"(xy)^2", pw(rmul({x, y}), num(2)), rmul({rpow(x, num(2)), rpow(y, num(2))})},
      {"(2x)^3", pw(rmul({num(2), x}), num(3)), rmul({num(8), rpow(x, num(3))})},
      {"(xy)^-1 raw", pw(rmul({x, y}), num(-1)), rpow(rmul({x, y}), num(-1))},
      {"(AB)^2 raw", pw(rmul({msym("A"), msym("B")}), num(2)), rpow(rmul({msym("A"), msym("B")}), num(2))},
      {"(x^2)^3", pw(rpow(x, num(2)), num(3)), rpow(x, num(6))},
      {"(x^2)^(1/2)", pw(rpow(x, num(2)), rat(1, 2)), rpow(x, num(1))},
      {"sqrt(x)^2", pw(call("sqrt", {x}), num(2)), x},
      {"sqrt(x)^3 raw", pw(call("sqrt", {x}), num(3)), rpow(call("sqrt", {x}), num(3))},
      {"sqrt(x, y)^2 raw", pw(call("sqrt", {x, y}), num(2)), rpow(call("sqrt", {x, y}), num(2))},
      {"(x+1)^2 raw", pw(radd({x, num(1)}), num(2)), rpow(radd({num(1), x}), num(2))},
  });
  EXPECT_EQ(text(pw(num(2), num(100))),
            text(Expression::big_rational(mpq_class("1267650600228229401496703205376"))));
}

TEST(CanonicalPower, HugeExactPowersStayUnevaluated) {
  check({
      {"7^4000000000", pw(num(7), num(4000000000)), rpow(num(7), num(4000000000))},
      {"7^-4000000000", pw(num(7), num(-4000000000)), rpow(num(7), num(-4000000000))},
      {"(2/3)^4000000000", pw(rat(2, 3), num(4000000000)), rpow(rat(2, 3), num(4000000000))},
      {"(-1)^huge", pw(num(-1), num(kMax)), num(-1)},
      {"(-1)^most negative", pw(num(-1), num(std::numeric_limits<std::int64_t>::min())), rat(1, 1)},
  });
  EXPECT_EQ(pw(num(3), num(600000)).rational_value().get_num(), [] {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 3, 600000);
    return p;
  }());
}

}  // namespace
