/*
 * Pins the registry's records for five orthogonal polynomials: recurrence, orthogonality data,
 * Rodrigues formula, generating function, special values, antiderivative and symbolic expander.
 * Most tests walk a table keyed by the registered name and compare stored data for equality, so
 * coefficients such as legendre_alpha(n) are checked as unevaluated calls. The expander test is
 * the one that produces actual polynomials. The container test asks the family objects directly
 * and does not go through the registry.
 */
#include <gtest/gtest.h>

#include "functions/families/chebyshev.hpp"
#include "functions/families/hermite.hpp"
#include "functions/families/laguerre.hpp"
#include "functions/families/legendre.hpp"
#include "functions/families/notation.hpp"
#include "functions/families/polynomial.hpp"
#include "registered.hpp"

namespace quorvane {
namespace {

using namespace notation;

// Fetches the record and checks that it is the polynomial variant. On a mismatch the helper
// reports a failure and returns an empty record, so the field comparisons still run and fail with
// the name.
const PolynomialProperties& polynomial(std::string_view name) {
  return testing::registered_as<PolynomialProperties>(name);
}

TEST(OrthogonalFamilies, RecurrencesAndFirstMembers) {
  const Expression x = sym("x");
  const Expression n = sym("n");
  // The first three entries are the coefficients of the step and the last two are the members of
  // degree 0 and 1. For chebyshev_first, {2, 0, -1, 1, x} gives T_2 = 2x·x - 1 = 2x² - 1. The
  // second kind shares the step and differs in its start 2x, which gives U_2 = 2x·2x - 1 = 4x² -
  // 1.
  const std::tuple<const char*, PolynomialFamily, ThreeTermRecurrence> cases[] = {
      {"legendre_p", PolynomialFamily::Legendre,
       {call("legendre_alpha", n), num(0), call("legendre_gamma", n), num(1), x}},
      {"hermite", PolynomialFamily::Hermite, {num(2), num(0), product(num(-2), n), num(1), product(num(2), x)}},
      {"laguerre", PolynomialFamily::Laguerre,
       {call("laguerre_alpha", n), call("laguerre_beta", n), call("laguerre_gamma", n), num(1),
        sum(num(1), product(num(-1), x))}},
      {"chebyshev_first", PolynomialFamily::Chebyshev, {num(2), num(0), num(-1), num(1), x}},
      {"chebyshev_second", PolynomialFamily::Chebyshev, {num(2), num(0), num(-1), num(1), product(num(2), x)}},
  };
  for (const auto& [name, family, recurrence] : cases) {
    const PolynomialProperties& r = polynomial(name);
    EXPECT_EQ(r.family, family) << name;
    EXPECT_EQ(r.recurrence, recurrence) << name;
    EXPECT_EQ(r.evaluation_method, EvaluationMethod::Recurrence);
    // Fixes the numeric value of the enumerator as well, so reordering the enumeration is noticed.
    EXPECT_EQ(static_cast<int>(r.evaluation_method), 1);
    EXPECT_FALSE(r.wolfram_name.has_value());
  }
  EXPECT_EQ(polynomial_family_name(PolynomialFamily::Chebyshev), "Chebyshev");
}

TEST(OrthogonalFamilies, OrthogonalityRodriguesAndGeneratingFunctions) {
  // Infinity is an ordinary symbol named ∞ in these bounds, and the lower bound of hermite is -1
  // times that symbol. Code that looks for a dedicated infinity expression would not recognise
  // them.
  const Expression x = sym("x"), n = sym("n"), t = sym("t"), inf = sym("∞");
  // The orthogonality entries are the weight, the two ends of the interval and the squared norm.
  // The Rodrigues formula is optional, and chebyshev_second has none. Hermite is the one row with
  // an exponential generating function.
  const std::tuple<const char*, OrthogonalityData, std::optional<RodriguesFormula>, GeneratingFunction> cases[] = {
      {"legendre_p",
       {num(1), num(-1), num(1), call("legendre_norm_squared", n)},
       RodriguesFormula{"P_n(x) = (1/2^n n!) d^n/dx^n (x²-1)^n", call("legendre_rodrigues_norm", n),
                        call("legendre_rodrigues_weight", {n, x})},
       {call("legendre_generating", {x, t}), GeneratingFunctionType::Ordinary}},
      {"hermite",
       {call("gaussian_weight", x), product(num(-1), inf), inf, call("hermite_norm_squared", n)},
       RodriguesFormula{"H_n(x) = (-1)^n e^{x²} d^n/dx^n e^{-x²}", power(num(-1), n), call("gaussian_weight", x)},
       {call("hermite_generating", {x, t}), GeneratingFunctionType::Exponential}},
      {"laguerre",
       {call("exp", product(num(-1), x)), num(0), inf, num(1)},
       RodriguesFormula{"L_n(x) = (e^x/n!) d^n/dx^n (x^n e^{-x})", call("laguerre_rodrigues_norm", n),
                        call("laguerre_rodrigues_weight", {n, x})},
       {call("laguerre_generating", {x, t}), GeneratingFunctionType::Ordinary}},
      {"chebyshev_first",
       {call("chebyshev_weight", x), num(-1), num(1), call("chebyshev_norm_squared", n)},
       RodriguesFormula{"T_n(x) = cos(n arccos(x))", num(1), call("chebyshev_weight", x)},
       {call("chebyshev_generating", {x, t}), GeneratingFunctionType::Ordinary}},
      {"chebyshev_second",
       {call("chebyshev_u_weight", x), num(-1), num(1), call("chebyshev_u_norm", std::vector<Expression>{})},
       std::nullopt,
       {call("chebyshev_u_generating", {x, t}), GeneratingFunctionType::Ordinary}},
  };
  for (const auto& [name, orthogonality, rodrigues, generating] : cases) {
    const PolynomialProperties& r = polynomial(name);
    EXPECT_EQ(r.orthogonality, orthogonality) << name;
    EXPECT_EQ(r.rodrigues_formula, rodrigues) << name;
    EXPECT_EQ(r.generating_function, generating) << name;
  }
}

TEST(OrthogonalFamilies, SpecialValues) {
  const Expression n = sym("n");
  // Values at a point may depend on the degree and are then expressions in n, such as (-1)^n at
  // -1. The explanations are raw strings so that LaTeX backslashes need no escaping, and they are
  // compared character for character.
  const std::pair<const char*, std::vector<SpecialValue>> cases[] = {
      {"legendre_p",
       {value("1", num(1), R"(P_n(1) = 1 \text{ for all } n \geq 0)"),
        value("-1", power(num(-1), n), R"(P_n(-1) = (-1)^n \text{ for all } n \geq 0)"),
        value("0", call("legendre_zero_value", n),
              R"(P_n(0) = \begin{cases} (-1)^{n/2} \frac{(n-1)!!}{n!!} & \text{if } n \text{ even} \\ 0 & \text{if } n \text{ odd} \end{cases})")}},
      {"hermite",
       {value("0", call("hermite_zero_value", n),
              R"(H_n(0) = \begin{cases} (-1)^{n/2} \frac{n!}{(n/2)!} 2^{-n/2} & \text{if } n \text{ even} \\ 0 & \text{if } n \text{ odd} \end{cases})")}},
      {"laguerre", {value("0", num(1), R"(L_n(0) = 1 \text{ for all } n \geq 0)")}},
      {"chebyshev_first",
       {value("1", num(1), R"(T_n(1) = 1 \text{ for all } n \geq 0)"),
        value("-1", power(num(-1), n), R"(T_n(-1) = (-1)^n \text{ for all } n \geq 0)")}},
      {"chebyshev_second", {value("1", sum(n, num(1)), "U_n(1) = n + 1")}},
  };
  // Whole vectors are compared, so an extra value or a different order fails just as a wrong value
  // does.
  for (const auto& [name, values] : cases) EXPECT_EQ(polynomial(name).special_values, values) << name;
}

TEST(OrthogonalFamilies, AntiderivativeIsTheUnevaluatedIntegral) {
  const Symbol t = Symbol::scalar("t");
  // The letter is the conventional symbol of the polynomial and is used solely to assemble the
  // expected text below.
  const std::pair<const char*, char> cases[] = {
      {"legendre_p", 'P'}, {"hermite", 'H'}, {"laguerre", 'L'}, {"chebyshev_first", 'T'}, {"chebyshev_second", 'U'}};
  for (const auto& [name, letter] : cases) {
    const FunctionProperties& record = *UNIVERSAL_REGISTRY->find(name);
    EXPECT_TRUE(record.has_derivative()) << name;
    EXPECT_TRUE(record.has_antiderivative()) << name;
    // The record reports a derivative, yet no expression can be built from it, so the two queries
    // are checked side by side.
    EXPECT_FALSE(record.get_derivative_expression(sym("x")).has_value()) << name;
    const AntiderivativeRule& rule = record.polynomial()->antiderivative_rule;
    const auto* custom = std::get_if<antiderivative_kind::Custom>(&rule.rule_type);
    ASSERT_NE(custom, nullptr) << name;
    // The builder does not integrate. For hermite and t it returns the integral of hermite(t) over
    // t as an expression, with the function name applied to the variable alone and no degree.
    EXPECT_EQ((*custom->builder)(t), Expression::integral(call(name, Expression::symbol(t)), t)) << name;
    // The text is written in x whatever symbol the builder is given, and the long dash-separated
    // remark is part of the stored value.
    EXPECT_EQ(rule.result_text, std::string("∫") + letter +
                                    "_n(x) dx (symbolic - orthogonal polynomial integration requires specialized "
                                    "techniques)");
  }
}

TEST(OrthogonalFamilies, ContainersHoldTheirNames) {
  const PolynomialIntelligence all;
  EXPECT_EQ(all.legendre_family.properties().size(), 1u);
  EXPECT_TRUE(all.legendre_family.has_function("legendre_p"));
  EXPECT_TRUE(all.hermite_family.has_function("hermite"));
  EXPECT_TRUE(all.laguerre_family.has_function("laguerre"));
  // Both Chebyshev kinds live in one container, which is why four containers cover five names.
  EXPECT_EQ(all.chebyshev_family.properties().size(), 2u);
  EXPECT_TRUE(all.chebyshev_family.has_function("chebyshev_second"));
  EXPECT_TRUE(all.is_polynomial_function("chebyshev_first"));
  // Containment goes by the registered name; the common notation T does not serve as an alias.
  EXPECT_FALSE(all.is_polynomial_function("chebyshev_t"));
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// Checks that the expander turns a degree into an explicit polynomial in x, in contrast to the
// recurrence data, which stays symbolic.
TEST(OrthogonalFamilies, SymbolicExpandersBuildTheExplicitPolynomials) {
  const Expression x = Expression::symbol("x");
  // T_3 follows from the recurrence: T_2 = 2x² - 1, so T_3 = 2x·(2x² - 1) - x = 4x³ - 3x.
  const Expression expected_t3 = Expression::add(Expression::mul(Expression::integer(4), Expression::pow(x, Expression::integer(3))),
                                                 Expression::mul(Expression::integer(-3), x));
  const auto& chebyshev = testing::registered_as<PolynomialProperties>("chebyshev_first");
  // The expander can be null in a record, so it is asserted before the call.
  ASSERT_NE(chebyshev.symbolic_expander, nullptr);
  EXPECT_EQ(chebyshev.symbolic_expander(3), expected_t3);
  for (const char* name : {"legendre_p", "hermite", "laguerre", "chebyshev_second"}) {
    const auto& record = testing::registered_as<PolynomialProperties>(name);
    ASSERT_NE(record.symbolic_expander, nullptr) << name;
    // Degree 0 is the constant 1 in all four of these families, and it has to come back as the
    // integer 1.
    EXPECT_TRUE(record.symbolic_expander(0).is_integer(1)) << name;
  }
}

}  // namespace
}  // namespace quorvane
