/*
 * Pins the stored data of the special functions and of the number theory family. Special records
 * come as an ordered list of name and record pairs and are also read through the global registry,
 * while number theory records are read from a container built in the test. Values are compared as
 * exact expressions, and relations, equations and explanations as literal LaTeX text. Neither
 * group can produce a derivative expression, though the special records do report having a
 * derivative.
 */
#include <gtest/gtest.h>

#include "functions/families/notation.hpp"
#include "functions/families/number_theory.hpp"
#include "functions/families/special_functions.hpp"
#include "functions/registry/universal_registry.hpp"

namespace quorvane {
namespace {

using namespace notation;

// Two calls are made so that their results can be compared: equal contents in different objects.
TEST(SpecialFunctions, SevenRecordsInFixedOrderBuiltAfresh) {
  const auto first = SpecialIntelligence::get_all_properties();
  const auto second = SpecialIntelligence::get_all_properties();
  const std::vector<std::string> order = {"gamma", "beta", "digamma", "polygamma", "bessel_j", "bessel_y", "zeta"};
  ASSERT_EQ(first.size(), order.size());
  // The counts and the Wolfram names are matched to the order list by index, so a new function has
  // to be inserted at the same place in all three.
  const std::size_t counts[] = {5, 1, 0, 0, 2, 1, 9};
  const std::optional<std::string> heads[] = {"Gamma", "Beta", {}, {}, {}, {}, "Zeta"};
  for (std::size_t i = 0; i < order.size(); ++i) {
    const FunctionProperties& record = first[i].second;
    EXPECT_EQ(first[i].first, order[i]);
    EXPECT_EQ(record.family(), FunctionFamily::Special);
    EXPECT_TRUE(record.has_derivative()) << order[i];
    EXPECT_FALSE(record.has_antiderivative()) << order[i];
    // As with the polynomials, a derivative rule is present but yields no expression, even for
    // gamma.
    EXPECT_FALSE(record.get_derivative_expression(sym("z")).has_value()) << order[i];
    EXPECT_EQ(record.special_value_count(), counts[i]) << order[i];
    EXPECT_EQ(record.wolfram_name(), heads[i]) << order[i];
    // Both lists are alive at this point, so different addresses prove that the second call built
    // its own records.
    EXPECT_NE(&record, &second[i].second);
    EXPECT_EQ(record.special()->special_values, second[i].second.special()->special_values);
  }
}

TEST(SpecialFunctions, ExactSpecialValues) {
  const auto zeta = UNIVERSAL_REGISTRY->find("zeta")->special()->special_values;
  // The order is part of the check and is not numeric: -5 and -7 come after 10. Inputs are
  // strings, while outputs are exact fractions or powers of pi divided by an integer, as in π²/6
  // for input 2.
  const std::pair<const char*, Expression> zeta_values[] = {
      {"0", frac(-1, 2)},
      {"-1", frac(-1, 12)},
      {"2", Expression::div(power(pi(), 2), num(6))},
      {"4", Expression::div(power(pi(), 4), num(90))},
      {"6", Expression::div(power(pi(), 6), num(945))},
      {"8", Expression::div(power(pi(), 8), num(9450))},
      {"10", Expression::div(power(pi(), 10), num(93555))},
      {"-5", frac(-1, 252)},
      {"-7", frac(1, 240)},
  };
  // Must stop the test on a mismatch, since the loop indexes the expected table by the length of
  // the stored list.
  ASSERT_EQ(zeta.size(), std::size(zeta_values));
  for (std::size_t i = 0; i < zeta.size(); ++i) {
    EXPECT_EQ(zeta[i].input, zeta_values[i].first);
    EXPECT_EQ(zeta[i].output, zeta_values[i].second) << zeta[i].input;
  }
  // The value -1/2 has to be held as a rational; a floating point number would lose exactness.
  EXPECT_TRUE(zeta[0].output.is_rational());
  EXPECT_EQ(zeta[9 - 1].latex_explanation, "\\zeta(-7) = \\frac{1}{240}");

  const auto gamma = UNIVERSAL_REGISTRY->find("gamma")->special()->special_values;
  const Expression sqrt_pi = call("sqrt", pi());
  EXPECT_EQ(gamma[2].output, Expression::mul(std::vector<Expression>{sqrt_pi}));
  EXPECT_EQ(gamma[3].output, Expression::div(sqrt_pi, num(2)));
  // Γ(z+1) = z·Γ(z) gives Γ(3/2) = √π/2, and then Γ(5/2) = 3/2·√π/2 = 3√π/4, which matches the
  // entry before it.
  EXPECT_EQ(gamma[4], value("5/2", Expression::div(product(num(3), sqrt_pi), num(4)),
                            "\\Gamma(5/2) = \\frac{3\\sqrt{\\pi}}{4}"));

  const auto bessel_y = UNIVERSAL_REGISTRY->find("bessel_y")->special()->special_values;
  // The input is a text naming two arguments, the order n and the point 0. The output is the
  // dedicated negative infinity expression, unlike the ∞ symbol used for the polynomial intervals.
  EXPECT_EQ(bessel_y[0], value("n, 0", Expression::negative_infinity(),
                               "Y_n(0) = -\\infty \\text{ (logarithmic singularity)}"));
}

TEST(SpecialFunctions, RelationsEquationsAndAsymptotics) {
  // The references point into records owned by the global registry, so nothing is copied here.
  const SpecialProperties& j = *UNIVERSAL_REGISTRY->find("bessel_j")->special();
  // Asserted because the next lines index up to element 2.
  ASSERT_EQ(j.recurrence_relations.size(), 3u);
  EXPECT_EQ(j.recurrence_relations[0],
            (RecurrenceRule{"Sum relation", "J_{n-1}(z) + J_{n+1}(z) = \\frac{2n}{z}J_n(z)", {}}));
  EXPECT_EQ(j.recurrence_relations[1],
            (RecurrenceRule{"Difference relation", "J_{n-1}(z) - J_{n+1}(z) = 2J'_n(z)", {}}));
  EXPECT_EQ(j.recurrence_relations[2], (RecurrenceRule{"Reflection formula", "J_{-n}(z) = (-1)^n J_n(z)", {}}));
  const SpecialProperties& y = *UNIVERSAL_REGISTRY->find("bessel_y")->special();
  EXPECT_EQ(y.recurrence_relations[1].relation, "Y_{n-1}(z) - Y_{n+1}(z) = 2Y'_n(z)");
  const DifferentialEquation bessel{"z^2 y'' + z y' + (z^2 - n^2)y = 0", {}, 2};
  // Both kinds of Bessel function solve the same equation, so their records are held to one shared
  // value.
  EXPECT_EQ(j.differential_equation, bessel);
  EXPECT_EQ(y.differential_equation, bessel);
  EXPECT_EQ(y.asymptotic_behavior->finite_point, "Y_n(0) = -\\infty \\text{ (logarithmic singularity)}");

  const SpecialProperties& gamma = *UNIVERSAL_REGISTRY->find("gamma")->special();
  EXPECT_EQ(gamma.recurrence_relations,
            (std::vector<RecurrenceRule>{{"Functional equation", "\\Gamma(z+1) = z \\cdot \\Gamma(z)", {}}}));
  EXPECT_EQ(gamma.asymptotic_behavior,
            (AsymptoticBehavior{"\\Gamma(z) \\sim \\sqrt{2\\pi/z} (z/e)^z \\text{ (Stirling's approximation)}",
                                "\\Gamma(z) \\sim 1/z \\text{ for } z \\to 0^+", num(1)}));
  EXPECT_FALSE(gamma.differential_equation.has_value());
  // The asymptotic data is optional, and these three records go without it; code that reads it has
  // to test the optional first.
  for (const char* name : {"beta", "digamma", "polygamma"}) {
    EXPECT_FALSE(UNIVERSAL_REGISTRY->find(name)->special()->asymptotic_behavior.has_value()) << name;
  }
  EXPECT_TRUE(UNIVERSAL_REGISTRY->find("polygamma")->special()->recurrence_relations.empty());
}

TEST(NumberTheory, FourRecordsWithOneValueEach) {
  const NumberTheoryIntelligence family;
  const Expression abs_b = call("abs", sym("b"));
  // is_prime gives its answer as a number, 1 for the prime 2, which fits its integer range. The
  // gcd and lcm values stay symbolic in b: gcd(0, b) and lcm(1, b) are both |b|.
  const std::tuple<const char*, SpecialValue, Domain, Range> cases[] = {
      {"gcd", value("0", abs_b, "\\gcd(0, b) = |b|"), Domain::integer(), Range::non_negative_integer()},
      {"lcm", value("1", abs_b, "\\text{lcm}(1, b) = |b|"), Domain::integer(), Range::non_negative_integer()},
      {"mod", value("0", num(0), "a \\bmod m = 0 \\text{ when } a = 0"), Domain::integer(), Range::integer()},
      {"is_prime", value("2", num(1), "2 \\text{ is prime}"), Domain::positive_integer(), Range::integer()},
  };
  EXPECT_EQ(family.get_all_properties().size(), 4u);
  for (const auto& [name, special, domain, range] : cases) {
    // Checked before the lookup below, because at() throws on a missing key and the failure would
    // then lose its context.
    ASSERT_TRUE(family.has_intelligence(name)) << name;
    const FunctionProperties& record = family.properties().at(name);
    const ElementaryProperties& r = *record.elementary();
    EXPECT_EQ(r.special_values, std::vector<SpecialValue>{special}) << name;
    EXPECT_EQ(r.domain_range, (DomainRangeData{domain, range, {}})) << name;
    // These functions act on integers, and their records hold neither rule, so the expression
    // query comes back empty instead of failing.
    EXPECT_FALSE(record.has_derivative()) << name;
    EXPECT_FALSE(record.has_antiderivative()) << name;
    EXPECT_FALSE(record.get_derivative_expression(sym("a")).has_value()) << name;
    EXPECT_TRUE(r.identities.empty());
    EXPECT_FALSE(r.periodicity.has_value());
    EXPECT_EQ(record.wolfram_name(), std::nullopt);
  }
  EXPECT_FALSE(family.has_intelligence("GCD"));
}

}  // namespace
}  // namespace quorvane
