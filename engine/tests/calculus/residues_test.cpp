#include "calculus/residues/residues.hpp"

#include "support.hpp"

namespace calculus_test {
namespace {

Expression limit_call(const Expression& e, const Expression& a) {
  return Expression::function("limit", {e, z, a});
}

TEST(Residues, PolesAreDistinctRootsOfTheDenominator) {
  struct Case {
    const char* e;
    std::vector<Expression> poles;
  };
  const Case cases[] = {
      {"1/z", {num(0)}},
      {"z/(z - 1)", {num(1)}},
      {"1/(z^2 - 2*z + 1)", {num(1)}},
      {"1/((z - 1)*(z + 2))", {num(1), num(-2)}},
      {"z^2 + 1", {}},
  };
  for (const Case& c : cases) {
    auto poles = find_poles(parse(c.e), z_var);
    ASSERT_EQ(poles.size(), c.poles.size()) << c.e;
    for (const Expression& p : c.poles)
      EXPECT_NE(std::find(poles.begin(), poles.end(), p), poles.end()) << c.e << " misses " << p.fmt_debug();
  }
  EXPECT_TRUE(find_poles(Expression::function("g", {z}), z_var).empty());
}

TEST(Residues, OrdersAndFormulas) {
  // Rational functions with exact coefficients get their value.
  EXPECT_EXPR(residue(parse("z/(z - 1)"), z_var, num(1)), num(1));
  EXPECT_EXPR(residue(parse("z/(z^2 - 2*z + 1)"), z_var, num(1)), num(1));
  // Residue at a point where the denominator does not vanish.
  EXPECT_EXPR(residue(parse("z/(z - 1)"), z_var, num(3)), num(0));
  Expression plain = parse("z");
  EXPECT_EXPR(residue(plain, z_var, num(2)), Expression::function("residue", {plain, z, num(2)}));

  // A numerator analytic at the pole gives a value: ln(1) = 0, and
  // ln′′′(1)/3! = 1/3 at the pole of order 4 of ((z − 1)^2)^2.
  Expression fourfold = Expression::mul(num(1), Expression::pow(parse("(z^2 - 2*z + 1)^2"), num(-1)));
  EXPECT_EXPR(residue(parse("ln(z)/(z - 1)"), z_var, num(1)), num(0));
  EXPECT_EXPR(residue(Expression::mul(parse("ln(z)"), fourfold), z_var, num(1)), Expression::rational(1, 3));
  // On the cut of ln no pole is shown: the residue stays unevaluated,
  // whatever the order to which the denominator vanishes.
  Expression on_cut = parse("ln(z)/(z + 1)");
  EXPECT_EXPR(residue(on_cut, z_var, num(-1)), Expression::function("residue", {on_cut, z, num(-1)}));
  Expression fourfold_at_minus_one = Expression::mul(num(1), Expression::pow(parse("(z^2 + 2*z + 1)^2"), num(-1)));
  EXPECT_TRUE(residue(Expression::mul(parse("ln(z)"), fourfold_at_minus_one), z_var, num(-1)).is_function("residue"));

  EXPECT_EXPR(ResidueMethods::factorial(5), num(120));
  EXPECT_EXPR(ResidueMethods::factorial(25), Expression::big_integer(mpz_class("15511210043330985984000000")));
  EXPECT_EXPR(ResidueMethods::simple_pole_residue(num(1), z, z_var, num(0)), limit_call(num(1), num(0)));
}

TEST(Residues, ContourIntegrals) {
  EXPECT_EXPR(contour_integral(parse("z^2 + 1"), z_var), num(0));
  Expression one_over_z = contour_integral(parse("1/z"), z_var);
  EXPECT_FALSE(one_over_z == num(0));
  EXPECT_TRUE(one_over_z.is_mul());
  // A denominator whose roots are not found, over coefficients that are not
  // exact numbers, leaves the integral unevaluated.
  Expression hard = parse("1/(z^7 + a*z + 1)");
  EXPECT_EXPR(contour_integral(hard, z_var), Expression::function("contour_integral", {hard, z}));
}

TEST(Residues, ZeroAsWritten) {
  EXPECT_TRUE(is_expression_zero(flt(1e-11)));
  EXPECT_FALSE(is_expression_zero(Expression::raw_add({x, Expression::raw_mul({num(-1), x})})));
  EXPECT_TRUE(is_expression_zero(Expression::raw_mul({x, num(0)})));
}

}  // namespace
}  // namespace calculus_test
