/*
 * Pins the trees that add, mul and pow build against expected trees put together by hand, along
 * with a few helpers that are called directly. The case tables go through check, which compares
 * the text of both sides, so a rule that changes the shape of a result shows up as well as one
 * that changes its value. Results holding a NaN or a rounded Float are taken apart instead: a test
 * first asserts the kind of the node, then reads the number from operand 0, where a sum keeps its
 * total and a product its coefficient. The tests share constant symbols and no mutable state, so
 * they run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "builders.hpp"
#include "core/evaluation/exact.hpp"
#include "core/matrix.hpp"
#include "simplify/binary_product.hpp"
#include "simplify/power_combining.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"
#include "shared/symbols.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// A row of a table. Every row is built before check compares the first one, so a failure while
// building an expression ends the test without the row's label being printed.
struct Case {
  // The sole clue to which row failed, since a failure reports the source line of the loop in
  // check; keep labels distinct within a table.
  const char* what;
  Expression actual;
  // Assembled with the raw_ builders where the tree has structure, so that the rules under test do
  // not shape their own expectation. The row "division" has mul on this side too and therefore
  // shows just that the two routes agree.
  Expression expected;
};

// EXPECT_EQ continues after a mismatch, so one run reports each failing row of a table.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(text(c.actual), text(c.expected)) << c.what;
}

// Left as a raw power of a call, the shape in which the sin² + cos² rule has to recognise its
// terms inside add.
Expression sin2(Expression a) { return raw_pow(call("sin", {std::move(a)}), num(2)); }
Expression cos2(Expression a) { return raw_pow(call("cos", {std::move(a)}), num(2)); }

using test_support::x, test_support::y, test_support::z;
// 2^63 - 1 = 9223372036854775807, the edge where integer totals must move to big integers. It is
// odd, which the power of -1 further down relies on.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Numbers gather into one total that stands first, and terms with the same rest add their
// coefficients: 2*x + 3*x gives 5*x, and x + -1*x gives 0. The kind of the total follows its
// parts: 1/2 + 1/2 stays the rational 1/1, while 1 + 0.5 becomes the Float 1.5. A Float total as
// small as 1e-11 beside x counts as zero and is dropped.
TEST(CanonicalSum, Cases) {
  // Products are ordered by their first factor, coefficient included, so 3*x + 2*y becomes 2*y +
  // 3*x. With equal coefficients the rest decides: 6*(x*y) comes before 6*(x*z) whichever was
  // given first. A rest of several factors is wrapped in a product of its own, hence 2*(x*y). The
  // sin² + cos² rule needs equal arguments and no coefficients. Matrix symbols keep the order
  // given, though a number still moves ahead of them.
  check({
      {"empty", add({}), num(0)},
      {"only the empty sum", add({raw_add({})}), num(0)},
      {"one term", add({x}), x},
      {"integers", add({num(2), num(3)}), num(5)},
      {"floats", add({flt(2.5), flt(0.5)}), flt(3.0)},
      {"integer and float", add({num(1), flt(0.5)}), flt(1.5)},
      {"halves stay rational", add({rat(1, 2), rat(1, 2)}), rat(1, 1)},
      {"rational total first", add({rat(1, 2), rat(1, 2), x}), raw_add({rat(1, 1), x})},
      {"zero dropped", add({x, num(0)}), x},
      {"float zero dropped", add({x, flt(0.0)}), x},
      {"tiny float dropped", add({x, flt(1e-11)}), x},
      {"total first", add({x, num(2)}), raw_add({num(2), x})},
      {"like terms", add({x, x}), raw_mul({num(2), x})},
      {"coefficients", add({raw_mul({num(2), x}), raw_mul({num(3), x})}), raw_mul({num(5), x})},
      {"cancel", add({x, raw_mul({num(-1), x})}), num(0)},
      {"float cancel", add({raw_mul({flt(0.1), x}), raw_mul({flt(-0.1), x})}), num(0)},
      {"distributes a number", add({raw_mul({num(2), raw_add({num(1), x})})}), raw_add({num(2), raw_mul({num(2), x})})},
      {"ordered by first factor", add({raw_mul({num(3), x}), raw_mul({num(2), y})}),
       raw_add({raw_mul({num(2), y}), raw_mul({num(3), x})})},
      {"nested rest", add({raw_mul({num(2), x, y}), z}), raw_add({z, raw_mul({num(2), raw_mul({x, y})})})},
      {"terms level at their first factor, either order",
       add({raw_mul({num(6), x, z}), raw_mul({num(6), x, y})}),
       raw_add({raw_mul({num(6), raw_mul({x, y})}), raw_mul({num(6), raw_mul({x, z})})})},
      {"terms level at their first factor, given order",
       add({raw_mul({num(6), x, y}), raw_mul({num(6), x, z})}),
       raw_add({raw_mul({num(6), raw_mul({x, y})}), raw_mul({num(6), raw_mul({x, z})})})},
      {"pythagoras", add({sin2(x), cos2(x)}), num(1)},
      {"pythagoras among others", add({cos2(x), y, sin2(x)}), raw_add({num(1), y})},
      {"no pythagoras with coefficients", add({raw_mul({num(2), sin2(x)}), raw_mul({num(2), cos2(x)})}),
       raw_add({raw_mul({num(2), cos2(x)}), raw_mul({num(2), sin2(x)})})},
      {"no pythagoras for other arguments", add({sin2(x), cos2(y)}), raw_add({cos2(y), sin2(x)})},
      {"big integer adds", add({big("100000000000000000000"), num(2)}), big("100000000000000000002")},
      {"big integer total first", add({x, big("100000000000000000000")}), raw_add({big("100000000000000000000"), x})},
      {"noncommutative order kept", add({matrix_sym("B"), matrix_sym("A")}),
       raw_add({matrix_sym("B"), matrix_sym("A")})},
      {"noncommutative with number", add({matrix_sym("A"), num(2)}), raw_add({num(2), matrix_sym("A")})},
  });
}

// The total may leave the 64-bit range and return: 2^63 - 1 + 1 - 1 ends as a plain integer again,
// not a big one. With a rational, twice 2^63 - 1 plus 1/2 is 36893488147419103229/2, with no
// rounding through a double.
TEST(CanonicalSum, IntegerTotalsAreExact) {
  check({
      {"past the 64-bit range", add({num(kMax), num(1)}), big("9223372036854775808")},
      {"back into range", add({num(kMax), num(1), num(-1)}), num(kMax)},
      {"below the range", add({num(-kMax), num(-2)}), big("-9223372036854775809")},
      {"with a rational", add({num(kMax), num(kMax), rat(1, 2)}),
       Expression::big_rational(mpq_class("36893488147419103229/2"))},
  });
}

// Ordered comparisons with a NaN are false, so a smallness check written the wrong way round could
// take it for zero. The NaN comes in directly, out of inf + -inf, and as a coefficient of like
// terms.
TEST(CanonicalSum, NaNIsNeverDropped) {
  const double inf = std::numeric_limits<double>::infinity();
  for (const Expression& s : {add({x, flt(std::nan(""))}), add({flt(inf), flt(-inf), x})}) {
    ASSERT_TRUE(s.is_add()) << text(s);
    // A NaN is unequal to itself, so isnan is needed here where other tests compare values.
    EXPECT_TRUE(s.operands()[0].is_float() && std::isnan(s.operands()[0].float_value())) << text(s);
  }
  // With no symbol left the result is a bare Float and has no operands to read.
  EXPECT_TRUE(std::isnan(add({flt(std::nan("")), num(1)}).float_value()));
  // The coefficients of x add to NaN + 1 = NaN, and the term has to survive as NaN*x.
  const Expression coefficient_sum = add({raw_mul({flt(std::nan("")), x}), raw_mul({num(1), x})});
  ASSERT_TRUE(coefficient_sum.is_mul());
  EXPECT_TRUE(std::isnan(coefficient_sum.operands()[0].float_value()));
}

// Matrices of one shape add entry by entry, and each entry is simplified: x + x gives 2*x and 1 +
// 1 gives 2.
TEST(CanonicalSum, Matrices) {
  const Expression m = Expression::matrix({{x, num(1)}, {num(2), y}});
  const Expression sum = add({m, m});
  ASSERT_TRUE(sum.is(ExprKind::Matrix));
  EXPECT_EQ(text(sum), text(Expression::matrix({{raw_mul({num(2), x}), num(2)}, {num(4), raw_mul({num(2), y})}})));
  // A 1×3 matrix beside a 2×2 one has no entrywise sum, so the sum stays as it was written.
  const Expression other = Expression::matrix({{x, num(1), num(3)}});
  EXPECT_EQ(text(add({m, other})), text(raw_add({m, other})));
}

TEST(CanonicalProduct, Cases) {
  // The zero rule makes an exception for this call: 0*undefined() stays a product where 0*x is 0.
  const Expression u = call("undefined", {});
  // Powers of one base merge before the factors are ordered, so x^2*x^3*y gives y*x^5, and a
  // merged 1 vanishes into the coefficient. Smallness is judged on the whole coefficient:
  // 146410000 * 1.4e-13 is about 2e-5 and stays, while 1000 * 1e-14 = 1e-11 makes the product 0.
  // Two Floats on their own are merely multiplied, so 1e-6 * 1e-6 remains 1e-12, yet beside x the
  // same pair gives 0. Likewise 2.0 * 0.5 stays 1.0 alone, while 0.5 * 2 becomes the integer 1.
  check({
      {"empty", mul({}), num(1)},
      {"one factor untouched", mul({raw_add({x, x})}), raw_add({x, x})},
      {"two integers", mul({num(2), num(3)}), num(6)},
      {"three integers", mul({num(2), num(3), num(4)}), num(24)},
      {"binary overflow", mul({num(std::int64_t{1} << 62), num(4)}),
       Expression::big_rational(mpq_class("18446744073709551616"))},
      {"zero", mul({num(0), x}), num(0)},
      {"zero second", mul({x, num(0)}), num(0)},
      {"tiny float is zero", mul({flt(1e-11), x}), num(0)},
      {"zero times undefined", mul({num(0), u}), raw_mul({num(0), u})},
      {"coefficient first", mul({x, num(2)}), raw_mul({num(2), x})},
      {"ordered", mul({y, x}), raw_mul({x, y})},
      {"square", mul({x, x}), raw_pow(x, num(2))},
      {"powers merge", mul({raw_pow(x, num(2)), raw_pow(x, num(3))}), raw_pow(x, num(5))},
      {"merge then order", mul({raw_pow(x, num(2)), raw_pow(x, num(3)), y}), raw_mul({y, raw_pow(x, num(5))})},
      {"reciprocal", mul({x, raw_pow(x, num(-1))}), num(1)},
      {"merged number joins the coefficient", mul({x, raw_pow(x, num(-1)), y}), y},
      {"merged one leaves the coefficient", mul({num(2), y, raw_pow(y, num(-1))}), num(2)},
      {"float near one", mul({flt(0.5), num(2)}), num(1)},
      {"float coefficient", mul({flt(0.5), num(4)}), flt(2.0)},
      {"binary floats", mul({flt(2.0), flt(0.5)}), flt(1.0)},
      {"float one dropped", mul({flt(2.0), flt(0.5), x}), x},
      {"binary tiny floats", mul({flt(1e-6), flt(1e-6)}), flt(1e-12)},
      {"tiny float product", mul({flt(1e-6), flt(1e-6), x}), num(0)},
      {"rational times integer", mul({rat(1, 2), num(2)}), num(1)},
      {"rationals", mul({rat(1, 2), rat(1, 3)}), rat(1, 6)},
      {"rational coefficient", mul({rat(1, 2), x}), raw_mul({rat(1, 2), x})},
      {"quotient", mul({num(3), pow(num(2), num(-1))}), rat(3, 2)},
      {"whole quotient", mul({num(4), pow(num(2), num(-1))}), num(2)},
      {"big integer factor", mul({big("100000000000000000000"), y, x}), raw_mul({big("100000000000000000000"), x, y})},
      {"big integer coefficient", mul({num(3), big("100000000000000000000"), x}),
       raw_mul({big("300000000000000000000"), x})},
      {"exact coefficient lifts tiny floats", mul({num(146410000), flt(1.4e-13), x}),
       raw_mul({flt(146410000 * 1.4e-13), x})},
      {"tiny as a whole", mul({num(1000), flt(1e-14), x}), num(0)},
      {"noncommutative order", mul({matrix_sym("B"), matrix_sym("A")}), raw_mul({matrix_sym("B"), matrix_sym("A")})},
      {"noncommutative no merge", mul({matrix_sym("A"), matrix_sym("A")}), raw_mul({matrix_sym("A"), matrix_sym("A")})},
      {"noncommutative coefficient", mul({matrix_sym("A"), num(2)}), raw_mul({num(2), matrix_sym("A")})},
      {"no distribution", mul({raw_add({num(1), x}), num(2)}), raw_mul({num(2), raw_add({num(1), x})})},
      {"sum collapsing", mul({num(3), raw_add({x, raw_mul({num(-1), x}), num(2)})}), num(6)},
      {"division", Expression::div(x, num(2)), mul({x, pow(num(2), num(-1))})},
  });
}

// 2^62 * 4 = 2^64 does not fit 64 bits and has to turn into a big integer, alone or as a
// coefficient. A following 1/8 brings it to 2^61, which must come back as a plain integer.
TEST(CanonicalProduct, IntegerProductsAreExact) {
  check({
      {"three factors past the range", mul({num(std::int64_t{1} << 62), num(2), num(2)}),
       big("18446744073709551616")},
      {"coefficient past the range", mul({num(std::int64_t{1} << 62), num(4), x}),
       raw_mul({big("18446744073709551616"), x})},
      {"back into range", mul({num(std::int64_t{1} << 62), num(4), rat(1, 8)}), num(std::int64_t{1} << 61)},
  });
}

// The zero rule reads the whole coefficient at its true scale: floats that
// underflow or overflow on their own still meet the exact factors.
TEST(CanonicalProduct, CoefficientKeepsItsScale) {
  // 10^300, a 1 followed by 300 zeros. Its square, 10^600, lies past the largest double (about
  // 1.8e308), and the reciprocal of that square lies below the smallest one.
  const std::string googol_cubed = "1" + std::string(300, '0');
  // A row type of its own, because these coefficients are rounded and need a tolerance in place of
  // equal text.
  const struct {
    const char* what;
    std::vector<Expression> factors;
    // The value of the whole coefficient. In the first row 2*10^600 * (1e-200)^3 = 2, though
    // 1e-200 * 1e-200 is already 0 in doubles; in the second 10^-600 * 10^900 = 1e300, though
    // 1e300 * 1e300 is already infinite.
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
    // Compared as a ratio, since the expected values run from about 2e-5 to 1e300 and no single
    // absolute tolerance would suit them.
    EXPECT_NEAR(p.operands()[0].float_value() / c.coefficient, 1.0, 1e-14) << c.what;
  }
}

// A power of a number beside a tiny coefficient is weighed with it: the
// product is zero only when its whole value is.
TEST(CanonicalProduct, ZeroRuleWeighsPowersOfNumbers) {
  const Expression big_power = Expression::raw_pow(flt(10.0), num(32));
  // The same 10^32 twice, once with a Float base and once with exact numbers and a rational
  // exponent. Times 4.3e-23 it is 4.3e9, far from zero although the Float alone is below 1e-10.
  for (const Expression& factor : {big_power, Expression::raw_pow(num(10), rat(64, 2))}) {
    const Expression p = mul({flt(4.3e-23), factor});
    EXPECT_FALSE(p.is_integer(0)) << text(p);
    EXPECT_FALSE(mul({flt(4.3e-23), factor, x}).is_integer(0)) << text(factor);
  }
  // Here the whole is small as well: 1e-43 * 10^32 = 1e-11, and below 1e-11 * √2 is about 1.4e-11,
  // both under 1e-10.
  EXPECT_EQ(mul({flt(1e-43), big_power}), num(0));
  EXPECT_EQ(mul({flt(1e-11), raw_pow(num(2), rat(1, 2))}), num(0));
  EXPECT_EQ(mul({flt(1e-11), x}), num(0));
}

// A finite Float meets exact numbers: where the value of the whole would
// overflow (or, in a product, fall below 1e-10) the two stay apart, the
// sign in the Float, and they join again where exact numbers bring the
// value back; the Floats among themselves keep the IEEE rules.
TEST(CanonicalProduct, FloatsBesideExactNumbersPastTheDoublesStayApart) {
  // 10^400 is exact and past the largest double, and 10^-400 is below the smallest subnormal, so
  // neither can be folded into a Float.
  const Expression ten400 = raw_pow(num(10), num(400)).simplify();
  const Expression tenth400 = raw_pow(num(10), num(-400)).simplify();
  const Expression apart = raw_mul({flt(2.5), ten400});
  const Expression sum_apart = raw_add({flt(2.5), ten400});
  // What counts is where the smallness comes from. 0.001 * 10^-8 is 1e-11 through its exact factor
  // and stays apart, whereas the Float 1e-34 is below 1e-10 by itself and gives 0 beside 2. Once
  // 10^-400 meets 2.5 * 10^400 the exact part is 1 again and the plain Float 2.5 comes back.
  check({
      {"2.5 · 10^400", mul({ten400, flt(2.5)}), apart},
      {"-2.5 · 10^400: the sign in the Float", mul({flt(2.5), num(-1), ten400}), raw_mul({flt(-2.5), ten400})},
      {"2.5 · 10^-400", mul({flt(2.5), tenth400}), raw_mul({flt(2.5), tenth400})},
      {"0.001 · 10^-8", mul({flt(0.001), rat(1, 100000000)}), raw_mul({flt(0.001), rat(1, 100000000)})},
      {"with a symbol", mul({flt(2.5), x, ten400}), raw_mul({flt(2.5), ten400, x})},
      {"brought back", mul({apart, tenth400}), flt(2.5)},
      {"like terms cancel", add({apart, mul({num(-1), apart})}), num(0)},
      {"a Float near 1 drops out", mul({flt(1.0), ten400}), ten400},
      {"2.5 + 10^400", add({ten400, flt(2.5)}), sum_apart},
      {"2.5 + 10^400 - 10^400", add({sum_apart, mul({num(-1), ten400})}), flt(2.5)},
      {"Floats alone below 1e-10", mul({flt(1e-6), flt(1e-6), x}), num(0)},
      {"a Float below 1e-10 beside an exact number", mul({flt(1e-34), num(2)}), num(0)},
      {"within the doubles", mul({flt(2.5), num(4)}), flt(10.0)},
  });
  // The separated forms must be stable: simplifying a second time may neither join the parts nor
  // reorder them.
  for (const Expression& e : {apart, sum_apart, raw_mul({flt(2.5), ten400, x})})
    EXPECT_EQ(text(e.simplify().simplify()), text(e.simplify())) << text(e);
  // A power of them keeps the Float's power (2.5^2), whose value is read
  // whole.
  const MathResult<double> squared = evaluate_to_f64(mul({raw_pow(apart, num(2)), tenth400, tenth400}));
  ASSERT_TRUE(squared.ok());
  // 6.25 is exact in binary, so plain equality holds. The factors 10^800 and 10^-800 have to
  // cancel before anything is turned into a double.
  EXPECT_EQ(*squared, 6.25);
  // 2.5 * 10^400 has no finite double, and the evaluation reports an error instead of returning
  // infinity.
  EXPECT_FALSE(evaluate_to_f64(apart).ok());
  // A long product, built a factor at a time, keeps them apart as well.
  Expression chain = flt(2.5);
  // Forty different symbols, so that no two merge into a power and the product really grows long.
  for (int k = 0; k < 40; ++k) chain = mul({chain, sym("v" + std::to_string(k))});
  const Expression long_product = mul({chain, ten400});
  EXPECT_TRUE(long_product.is_mul() && long_product.operands()[0].is_float() && long_product.operands()[1].is_number())
      << text(long_product);
}

TEST(CanonicalProduct, NaNCoefficientStays) {
  const Expression p = mul({flt(std::nan("")), x, y});
  ASSERT_TRUE(p.is_mul());
  EXPECT_TRUE(std::isnan(p.operands()[0].float_value()));
}

// A Float zero is zero beside finite factors; beside an infinity, a NaN or
// a power of a Float zero to a negative number the doubles decide.
TEST(CanonicalProduct, FloatZeroMeetsInfinitiesAsTheDoublesDo) {
  const double nan = std::nan(""), inf = INFINITY;
  // In doubles 0.0^-1 is infinity. Both are kept raw so that the rules meet them inside the
  // product and not beforehand.
  const Expression zero = flt(0.0), pole = raw_pow(flt(0.0), num(-1));
  const struct {
    const char* what;
    Expression product;
    double expected;  // NaN matches NaN
  } cases[] = {
      {"0.0/0.0", raw_mul({zero, pole}), nan},
      {"0.0/0.0 the other way round", raw_mul({pole, zero}), nan},
      {"0.0 * 0.0^-2", raw_mul({zero, raw_pow(flt(0.0), num(-2))}), nan},
      {"0.0 * 0.0^-0.5", raw_mul({zero, raw_pow(flt(0.0), flt(-0.5))}), nan},
      {"0.0 * 0.0^(-1/2) * 3", raw_mul({zero, raw_pow(flt(0.0), rat(-1, 2)), num(3)}), nan},
      {"0.0 * inf", raw_mul({zero, flt(inf)}), nan},
      {"0.0 * NaN", raw_mul({zero, flt(nan)}), nan},
      {"1.0/0.0", raw_mul({flt(1.0), pole}), inf},
      {"-2.5/0.0", raw_mul({flt(-2.5), pole}), -inf},
      {"0.0 * 0.0", raw_mul({zero, zero}), 0.0},
  };
  for (const auto& c : cases) {
    // The rows hold raw products, so the rules run here through simplify and not through mul.
    const Expression p = c.product.simplify();
    ASSERT_TRUE(p.is_float()) << c.what << ": " << text(p);
    if (std::isnan(c.expected)) EXPECT_TRUE(std::isnan(p.float_value())) << c.what;
    else EXPECT_EQ(p.float_value(), c.expected) << c.what;
  }
  // Symbolic factors and exact numbers keep the zero and the exact rules.
  EXPECT_EQ(mul({zero, x}), num(0));
  // A symbolic x^-1 is not taken for an infinity, so the zero wins as it does beside x.
  EXPECT_EQ(mul({zero, raw_pow(x, num(-1))}), num(0));
  EXPECT_EQ(mul({flt(1e-11), x}), num(0));
  // An exact 2 does not bring in the doubles' rules: the product stays as written, where 1.0
  // beside the same pole gives infinity.
  EXPECT_EQ(text(mul({num(2), pole})), text(raw_mul({num(2), pole})));
  // 0.0 * 0.0^-1 is NaN and has to stay as the coefficient of x instead of turning the product
  // into 0.
  EXPECT_TRUE(std::isnan(mul({zero, pole, x}).operands()[0].float_value()));
}

// The two-factor shortcut answers with an empty optional when the divisor is an exact zero,
// integer or rational, so no division by zero takes place. For 4/1 * (2/1)^-1 it gives the
// rational 2/1.
TEST(CanonicalProduct, BinaryQuotientsByZeroDoNotApply) {
  EXPECT_FALSE(try_simplify_binary(num(3), raw_pow(num(0), num(-1))).has_value());
  EXPECT_FALSE(try_simplify_binary(rat(1, 2), raw_pow(Expression::big_rational(mpq_class(0)), num(-1))).has_value());
  EXPECT_EQ(text(*try_simplify_binary(rat(4, 1), raw_pow(rat(2, 1), num(-1)))), text(rat(2, 1)));
}

TEST(CanonicalProduct, CombineLikePowers) {
  // The exponents of each base are added: x * x^2 gives x^3 and y * y^-1 gives a literal 1. That 1
  // stays in the list, so a caller has to fold it into its coefficient, as the results of mul
  // show.
  const auto combined = combine_like_powers({x, num(2), raw_pow(x, num(2)), y, raw_pow(y, num(-1))});
  EXPECT_EQ(text(Expression::raw_mul(combined)), text(raw_mul({num(2), raw_pow(x, num(3)), num(1)})));
}

// Each exponential cancels at most one of the opposite exact argument.
TEST(CanonicalProduct, ReciprocalExponentialsCancelInPairs) {
  const Expression e = call("exp", {rat(3, 2)}), inverse = call("exp", {rat(-3, 2)});
  // One exp(-3/2) pairs with exp(3/2) and the second is left over. The arguments y and -1*y are
  // not exact numbers, so that pair stays.
  std::vector<Expression> factors = {inverse, e, x, inverse, call("exp", {y}), call("exp", {raw_mul({num(-1), y})})};
  cancel_reciprocal_exponentials(factors);
  EXPECT_EQ(text(raw_mul(factors)), text(raw_mul({x, inverse, call("exp", {y}), call("exp", {raw_mul({num(-1), y})})})));
  // Inside mul the pair is found although x stands between its two halves.
  EXPECT_EQ(mul({e, x, inverse}), x);
}

TEST(CanonicalProduct, Matrices) {
  const Expression a = Expression::matrix({{num(1), num(2)}, {num(3), num(4)}});
  // A product of numeric matrices comes back with Float entries even where the inputs are
  // integers: the first is 1*1 + 2*3 = 7.0.
  EXPECT_EQ(text(mul({a, a})), text(Expression::matrix({{flt(7), flt(10)}, {flt(15), flt(22)}})));
  const Expression row = Expression::matrix({{x, num(1)}});
  const Expression col = Expression::matrix({{num(1)}, {raw_mul({num(-1), x})}});
  // x*1 + 1*(-x) cancels to 0, and the result remains a 1×1 matrix rather than a bare number.
  EXPECT_EQ(text(mul({row, col})), text(Expression::matrix(Matrix::dense({{num(0)}}))));
  // Two 1×2 matrices do not chain, so the product is left alone and is not rewritten as a square
  // either.
  EXPECT_EQ(text(mul({row, row})), text(raw_mul({row, row})));
}

TEST(CanonicalPower, Cases) {
  const Expression u = call("undefined", {});
  // Nested powers merge where the value cannot change: (x^(1/2))^2 becomes x^1, but (x^2)^(1/2)
  // stays, since for x = -3 it is 3 and not -3. A merged exponent of 1 is kept as a power. An
  // integer power spreads over a commuting product, (2*x)^3 giving 8*x^3, but not over matrix
  // symbols and not for the exponent -1. Float bases and exponents are left unevaluated. Negative
  // powers of an integer give rationals, so (-1)^-1 is -1/1.
  check({
      {"x^1", pow(x, num(1)), x},
      {"x^0", pow(x, num(0)), num(1)},
      {"0^0", pow(num(0), num(0)), num(1)},
      {"1^x", pow(num(1), x), num(1)},
      {"1^-3", pow(num(1), num(-3)), num(1)},
      {"0^5", pow(num(0), num(5)), num(0)},
      {"0^-1", pow(num(0), num(-1)), u},
      {"0^-2 raw", pow(num(0), num(-2)), raw_pow(num(0), num(-2))},
      {"0^x raw", pow(num(0), x), raw_pow(num(0), x)},
      {"2^10", pow(num(2), num(10)), num(1024)},
      {"(-2)^3", pow(num(-2), num(3)), num(-8)},
      {"2^63", pow(num(2), num(63)), Expression::big_rational(mpq_class("9223372036854775808"))},
      {"2^-1", pow(num(2), num(-1)), rat(1, 2)},
      {"(-2)^-1", pow(num(-2), num(-1)), rat(-1, 2)},
      {"2^-3", pow(num(2), num(-3)), rat(1, 8)},
      {"(-1)^-1", pow(num(-1), num(-1)), rat(-1, 1)},
      {"(2/3)^2", pow(rat(2, 3), num(2)), rat(4, 9)},
      {"(1/2)^-1", pow(rat(1, 2), num(-1)), rat(2, 1)},
      {"(1/2)^-2 raw", pow(rat(1, 2), num(-2)), raw_pow(rat(1, 2), num(-2))},
      {"(0/1)^-1", pow(Expression::big_rational(mpq_class(0)), num(-1)), u},
      {"float base raw", pow(flt(2.5), num(2)), raw_pow(flt(2.5), num(2))},
      {"float exponent raw", pow(x, flt(2.0)), raw_pow(x, flt(2.0))},
      {"x^1.0 raw", pow(x, flt(1.0)), raw_pow(x, flt(1.0))},
      {"rational exponent raw", pow(x, rat(1, 1)), raw_pow(x, rat(1, 1))},
      {"(xy)^2", pow(raw_mul({x, y}), num(2)), raw_mul({raw_pow(x, num(2)), raw_pow(y, num(2))})},
      {"(2x)^3", pow(raw_mul({num(2), x}), num(3)), raw_mul({num(8), raw_pow(x, num(3))})},
      {"(xy)^-1 raw", pow(raw_mul({x, y}), num(-1)), raw_pow(raw_mul({x, y}), num(-1))},
      {"(AB)^2 raw", pow(raw_mul({matrix_sym("A"), matrix_sym("B")}), num(2)),
       raw_pow(raw_mul({matrix_sym("A"), matrix_sym("B")}), num(2))},
      {"(x^2)^3", pow(raw_pow(x, num(2)), num(3)), raw_pow(x, num(6))},
      {"(x^2)^(1/2) raw", pow(raw_pow(x, num(2)), rat(1, 2)), raw_pow(raw_pow(x, num(2)), rat(1, 2))},
      {"(x^(1/2))^2", pow(raw_pow(x, rat(1, 2)), num(2)), raw_pow(x, num(1))},
      {"(x^(2/3))^(3/2)", pow(raw_pow(x, rat(2, 3)), rat(3, 2)), raw_pow(x, num(1))},
      {"(x^-1)^(1/2) raw", pow(raw_pow(x, num(-1)), rat(1, 2)), raw_pow(raw_pow(x, num(-1)), rat(1, 2))},
      {"(2^x)^(1/2)", pow(raw_pow(num(2), x), rat(1, 2)), raw_pow(num(2), raw_mul({rat(1, 2), x}))},
      {"((-3.0)^2)^(1/2) raw", pow(raw_pow(flt(-3.0), num(2)), rat(1, 2)),
       raw_pow(raw_pow(flt(-3.0), num(2)), rat(1, 2))},
      {"sqrt(x)^2", pow(call("sqrt", {x}), num(2)), x},
      {"sqrt(x)^3 raw", pow(call("sqrt", {x}), num(3)), raw_pow(call("sqrt", {x}), num(3))},
      {"sqrt(x, y)^2 raw", pow(call("sqrt", {x, y}), num(2)), raw_pow(call("sqrt", {x, y}), num(2))},
      {"(x+1)^2 raw", pow(raw_add({x, num(1)}), num(2)), raw_pow(raw_add({num(1), x}), num(2))},
  });
  EXPECT_EQ(text(pow(num(2), num(100))),
            text(Expression::big_rational(mpq_class("1267650600228229401496703205376"))));
}

TEST(CanonicalPower, HugeExactPowersStayUnevaluated) {
  // 7^4000000000 would have over three billion digits, so the power is kept as written. A base of
  // -1 needs just the parity of its exponent: 2^63 - 1 is odd and gives -1, -2^63 is even and
  // gives 1/1. The latter exponent cannot be negated within 64 bits.
  check({
      {"7^4000000000", pow(num(7), num(4000000000)), raw_pow(num(7), num(4000000000))},
      {"7^-4000000000", pow(num(7), num(-4000000000)), raw_pow(num(7), num(-4000000000))},
      {"(2/3)^4000000000", pow(rat(2, 3), num(4000000000)), raw_pow(rat(2, 3), num(4000000000))},
      {"(-1)^huge", pow(num(-1), num(kMax)), num(-1)},
      {"(-1)^most negative", pow(num(-1), num(std::numeric_limits<std::int64_t>::min())), rat(1, 1)},
  });
  // The other side of the size limit: 3^600000, close to a million bits, is still worked out in
  // full. GMP computes the reference value directly, independently of pow.
  EXPECT_EQ(pow(num(3), num(600000)).rational_value().get_num(), [] {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 3, 600000);
    return p;
  }());
}

}  // namespace
