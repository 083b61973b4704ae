// Special values, domains, ranges, singular points, periods and identities
// of the elementary families.
#include <gtest/gtest.h>

#include "functions/families/absolute_value.hpp"
#include "functions/families/circular_trig.hpp"
#include "functions/families/exponential.hpp"
#include "functions/families/hyperbolic.hpp"
#include "functions/families/inverse_trig.hpp"
#include "functions/families/logarithmic.hpp"
#include "functions/families/notation.hpp"
#include "functions/families/sqrt.hpp"
#include "registered.hpp"

namespace quorvane {
namespace {

using namespace notation;

// The tables of values, domains, periods and identities read their records through this lookup by
// name. The family tests further down build the family objects themselves.
const ElementaryProperties& elementary(std::string_view name) {
  return testing::registered_as<ElementaryProperties>(name);
}

// The input is compared as text, such as "π/2", while the output is compared as an expression.
struct ValueCase {
  const char* input;
  Expression output;
  const char* latex;
};

// Compares by position, so a reordered list fails even with the same entries. The fatal size check
// keeps the loop from indexing past the shorter list. It leaves only this helper, so the caller
// still goes on to the next name.
void expect_values(std::string_view name, const std::vector<SpecialValue>& actual, const std::vector<ValueCase>& expected) {
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].input, expected[i].input) << name << " #" << i;
    EXPECT_EQ(actual[i].output, expected[i].output) << name << " #" << i;
    EXPECT_EQ(actual[i].latex_explanation, expected[i].latex) << name << " #" << i;
  }
}

TEST(ElementaryFacts, SpecialValuesInListedOrder) {
  // An empty list is a real expectation: "sec" or "arcsin" must have no special values, and adding
  // one to the record makes its row fail.
  const std::pair<const char*, std::vector<ValueCase>> cases[] = {
      {"sin", {{"0", num(0), "\\sin(0) = 0"}, {"π/2", num(1), "\\sin(\\frac{\\pi}{2}) = 1"}, {"π", num(0), "\\sin(\\pi) = 0"}}},
      {"cos",
       {{"0", num(1), "\\cos(0) = 1"},
        {"π/2", num(0), "\\cos(\\frac{\\pi}{2}) = 0"},
        {"π", num(-1), "\\cos(\\pi) = -1"},
        {"3π/2", num(0), "\\cos(\\frac{3\\pi}{2}) = 0"},
        {"2π", num(1), "\\cos(2\\pi) = 1"}}},
      {"tan", {{"0", num(0), "\\tan(0) = 0"}, {"π/4", num(1), "\\tan(\\frac{\\pi}{4}) = 1"}}},
      {"cot", {{"π/4", num(1), "\\cot(\\frac{\\pi}{4}) = 1"}}},
      {"sec", {}},
      {"csc", {}},
      {"arcsin", {}},
      {"arccot", {}},
      {"sinh", {{"0", num(0), "\\sinh(0) = 0"}}},
      {"cosh", {{"0", num(1), "\\cosh(0) = 1"}}},
      {"sech", {{"0", num(1), "\\text{sech}(0) = 1"}}},
      {"csch", {}},
      {"coth", {}},
      {"acosh", {{"1", num(0), "\\text{acosh}(1) = 0"}}},
      {"atanh", {{"0", num(0), "\\text{atanh}(0) = 0"}}},
      {"abs", {{"0", num(0), "|0| = 0"}, {"1", num(1), "|1| = 1"}, {"-1", num(1), "|-1| = 1"}}},
      {"sqrt", {{"0", num(0), "\\sqrt{0} = 0"}, {"1", num(1), "\\sqrt{1} = 1"}}},
      {"exp", {{"0", num(1), "e^0 = 1"}, {"1", Expression::e(), "e^1 = e"}}},
      {"ln", {{"1", num(0), "\\ln(1) = 0"}, {"e", num(1), "\\ln(e) = 1"}}},
      {"log", {{"1", num(0), "\\log(1) = 0"}, {"10", num(1), "\\log(10) = 1"}}},
  };
  for (const auto& [name, values] : cases) expect_values(name, elementary(name).special_values, values);
}

TEST(ElementaryFacts, DomainRangeAndSingularPoints) {
  // Spelled as π times (1 times 2^-1), while the range bounds below use frac(1, 2). The singular
  // points of tan and sec are compared with this form.
  const Expression half_pi = product(pi(), product(num(1), power(num(2), -1)));
  const Domain unit_domain = Domain::interval(num(-1), num(1));
  // The interval from -π/2 to π/2, shared by the rows for arcsin, arctan and arccsc.
  const Range symmetric = Range::interval(product(frac(-1, 2), pi()), product(frac(1, 2), pi()));
  const Range zero_to_pi = Range::interval(num(0), pi());
  // The upper end is a symbol named ∞, unlike the row for abs, which ends at the infinity
  // constant. Only the two logarithms use this domain.
  const Domain half_line = Domain::interval(num(0), sym("∞"));
  // Singular points are listed without their periodic repeats: tan and sec give only π/2, cot and
  // csc only 0. The inverse hyperbolic tangent lists both ends of its domain, -1 and 1, in that
  // order.
  const std::tuple<const char*, Domain, Range, std::vector<Expression>> cases[] = {
      {"sin", Domain::real(), Range::interval(num(-1), num(1)), {}},
      {"cos", Domain::real(), Range::interval(num(-1), num(1)), {}},
      {"tan", Domain::real(), Range::real(), {half_pi}},
      {"cot", Domain::real(), Range::real(), {num(0)}},
      {"sec", Domain::real(), Range::real(), {half_pi}},
      {"csc", Domain::real(), Range::real(), {num(0)}},
      {"arcsin", unit_domain, symmetric, {}},
      {"arccos", unit_domain, zero_to_pi, {}},
      {"arctan", Domain::real(), symmetric, {}},
      {"arcsec", Domain::real(), zero_to_pi, {}},
      {"arccsc", Domain::real(), symmetric, {}},
      {"arccot", Domain::real(), zero_to_pi, {}},
      {"sinh", Domain::real(), Range::real(), {}},
      {"cosh", Domain::real(), Range::positive(), {}},
      {"tanh", Domain::real(), Range::interval(num(-1), num(1)), {}},
      {"sech", Domain::real(), Range::interval(num(0), num(1)), {}},
      {"csch", Domain::real(), Range::real(), {num(0)}},
      {"coth", Domain::real(), Range::real(), {num(0)}},
      {"asinh", Domain::real(), Range::real(), {}},
      {"acosh", Domain::real(), Range::positive(), {}},
      {"atanh", unit_domain, Range::real(), {num(-1), num(1)}},
      {"abs", Domain::real(), Range::interval(num(0), Expression::infinity()), {}},
      {"sqrt", Domain::real(), Range::positive(), {}},
      {"exp", Domain::real(), Range::positive(), {}},
      {"ln", half_line, Range::real(), {num(0)}},
      {"log", half_line, Range::real(), {num(0)}},
  };
  for (const auto& [name, domain, range, singularities] : cases) {
    // Domain, range and singular points get separate checks, so one wrong field does not hide the
    // state of the other two.
    const DomainRangeData& data = elementary(name).domain_range;
    EXPECT_EQ(data.domain, domain) << name;
    EXPECT_EQ(data.range, range) << name;
    EXPECT_EQ(data.singularities, singularities) << name;
  }
  // The logarithms end at the symbol ∞, not at the constant.
  EXPECT_NE(elementary("ln").domain_range.domain, Domain::interval(num(0), Expression::infinity()));
}

TEST(ElementaryFacts, PeriodsAndWolframHeads) {
  const Expression two_pi = product(num(2), pi());
  // An empty second entry means that the record has no period, and an empty third one that it has
  // no Wolfram head. The rows for abs, sinh and atanh expect both to be absent. Note that ln maps
  // to "Log" while log, the base ten one, maps to "Log10".
  const std::tuple<const char*, std::optional<Expression>, std::optional<std::string_view>> cases[] = {
      {"sin", two_pi, "Sin"},       {"cos", two_pi, "Cos"},       {"tan", pi(), "Tan"},
      {"cot", pi(), "Cot"},         {"sec", two_pi, "Sec"},       {"csc", two_pi, "Csc"},
      {"arcsin", {}, "ArcSin"},     {"arccos", {}, "ArcCos"},     {"arctan", {}, "ArcTan"},
      {"arcsec", {}, "ArcSec"},     {"arccsc", {}, "ArcCsc"},     {"arccot", {}, "ArcCot"},
      {"exp", {}, "Exp"},           {"sqrt", {}, "Sqrt"},         {"ln", {}, "Log"},
      {"log", {}, "Log10"},         {"abs", {}, {}},              {"sinh", {}, {}},
      {"atanh", {}, {}},
  };
  for (const auto& [name, period, head] : cases) {
    EXPECT_EQ(elementary(name).periodicity, period) << name;
    EXPECT_EQ(elementary(name).wolfram_name, head) << name;
  }
}

TEST(ElementaryFacts, IdentitiesKeepCallsWhereTheyNameQuotients) {
  const Expression x = sym("x");
  const Expression y = sym("y");
  // Each row gives the title, the two sides and the single condition. The right side for tan is
  // one call named sin_over_cos with the argument x, not a product with a reciprocal, so rewriting
  // the record as a real quotient would change what is compared.
  const std::tuple<const char*, const char*, Expression, Expression, const char*> cases[] = {
      {"sin", "Pythagorean Identity", sum(power(call("sin", x), 2), power(call("cos", x), 2)), num(1), "x ∈ ℝ"},
      {"tan", "Tangent Identity", call("tan", x), call("sin_over_cos", x), "cos(x) ≠ 0"},
      {"cot", "Cotangent Identity", call("cot", x), call("cos_over_sin", x), "sin(x) ≠ 0"},
      {"sinh", "Hyperbolic Identity", call("cosh_squared_minus_sinh_squared", x), num(1), "x ∈ ℝ"},
      {"cosh", "Hyperbolic Identity", call("cosh_squared_minus_sinh_squared", x), num(1), "x ∈ ℝ"},
      {"tanh", "Hyperbolic Tangent Identity", call("tanh", x), call("sinh_over_cosh", x), "x ∈ ℝ"},
      {"exp", "Exponential Law", call("exp", sum(x, y)), product(call("exp", x), call("exp", y)), "x, y ∈ ℝ"},
      {"sqrt", "Power Rule", call("sqrt", x), power(x, product(num(1), power(num(2), -1))), "x ≥ 0"},
      {"ln", "Logarithm Product Law", call("ln", product(x, y)), sum(call("ln", x), call("ln", y)), "x, y > 0"},
  };
  for (const auto& [name, title, lhs, rhs, condition] : cases) {
    const auto& identities = elementary(name).identities;
    // The size must be checked before element 0 is read. Being in the test body, a failure here
    // ends the whole test, so later rows are not reached.
    ASSERT_EQ(identities.size(), 1u) << name;
    // The record is compared as a whole, so a changed title or condition text fails just like a
    // changed formula.
    EXPECT_EQ(identities[0], (MathIdentity{title, lhs, rhs, {condition}})) << name;
  }
  // These functions must have no identity at all; giving one of them an identity means moving it
  // to the table above.
  for (const char* name : {"cos", "sec", "csc", "arcsin", "sech", "coth", "log"}) {
    EXPECT_TRUE(elementary(name).identities.empty()) << name;
  }
}

TEST(ElementaryFacts, AbsoluteValueFamily) {
  const AbsoluteValueIntelligence family;
  // The family holds abs alone, and the identities below are read from this object rather than
  // through the registry lookup.
  ASSERT_EQ(family.properties().size(), 1u);
  const ElementaryProperties& abs = *family.properties().at("abs").elementary();
  const Expression x = sym("x"), a = sym("a"), b = sym("b");
  ASSERT_EQ(abs.identities.size(), 3u);
  EXPECT_EQ(abs.identities[0], (MathIdentity{"Even Function", call("abs", product(num(-1), x)), call("abs", x), {"x ∈ ℝ"}}));
  EXPECT_EQ(abs.identities[1], (MathIdentity{"Product Rule", call("abs", product(a, b)),
                                             product(call("abs", a), call("abs", b)), {"a, b ∈ ℂ"}}));
  // The quotient a / b is written as a times b^-1 on both sides. With a = -6 and b = 2, both sides
  // give 3. The condition excludes b = 0, where the reciprocal does not exist.
  EXPECT_EQ(abs.identities[2],
            (MathIdentity{"Quotient Rule", call("abs", product(a, power(b, -1))),
                          product(call("abs", a), power(call("abs", b), -1)), {"a, b ∈ ℂ, b ≠ 0"}}));
}

TEST(ElementaryFacts, SqrtFamilyKeepsItsOwnRecordOutsideTheRegistry) {
  // Building the family directly gives its own sqrt record, which differs from the registered one
  // in its number of special values, its range and its Wolfram name. A change to one record does
  // not have to show up in the other.
  const SqrtIntelligence family;
  ASSERT_EQ(family.properties().size(), 1u);
  const FunctionProperties& own = family.properties().at("sqrt");
  const ElementaryProperties& r = *own.elementary();
  const Expression u = sym("u");
  // The rule is applied to u, so the result must contain u although the rule's text is written in
  // x. The form is 1 times (2 * sqrt(u))^-1, which for u = 9 is 1/6.
  EXPECT_EQ(own.get_derivative_expression(u), product(num(1), power(product(num(2), call("sqrt", u)), -1)));
  EXPECT_EQ(r.derivative_rule->result_text, "d/dx sqrt(x) = 1/(2*sqrt(x)) for x > 0");
  EXPECT_EQ(r.antiderivative_rule->result_text, "∫sqrt(x)dx = (2/3)x^(3/2) + C");
  EXPECT_EQ(own.special_value_count(), 4u);
  // Index 3 is the last of the four values counted above; the registered record has only two.
  EXPECT_EQ(r.special_values[3], value("9", num(3), "\\sqrt{9} = 3"));
  EXPECT_EQ(r.domain_range.domain, Domain::union_of({Domain::interval(num(0), Expression::infinity()), Domain::complex()}));
  EXPECT_EQ(r.domain_range.range, Range::interval(num(0), Expression::infinity()));
  EXPECT_EQ(own.wolfram_name(), std::nullopt);
  ASSERT_EQ(r.identities.size(), 2u);
  // The result is the absolute value and not x itself, since the condition allows negative x: for
  // x = -3, sqrt(9) is 3, which is |-3|.
  EXPECT_EQ(r.identities[1], (MathIdentity{"Power Simplification", call("sqrt", power(sym("x"), 2)),
                                           call("abs", sym("x")), {"x ∈ ℝ"}}));

  // The same name looked up in the registry must give the other record, with two special values,
  // the head "Sqrt" and the positive range. The family's own record has no head.
  const FunctionProperties& registered = *UNIVERSAL_REGISTRY->find("sqrt");
  EXPECT_EQ(registered.special_value_count(), 2u);
  EXPECT_EQ(registered.wolfram_name(), "Sqrt");
  EXPECT_EQ(registered.elementary()->domain_range.range, Range::positive());
}

TEST(ElementaryFacts, FamilyMapsHoldExactlyTheirNames) {
  // Collects the names and sorts them, so the checks do not depend on the iteration order of the
  // map. Comparing whole vectors catches a missing name as well as an extra one.
  const auto keys = [](const FamilyContainer& family) {
    std::vector<std::string> names;
    for (const auto& entry : family.properties()) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
  };
  using Names = std::vector<std::string>;
  // The expected lists must stay in alphabetical order, because they are compared with sorted
  // names.
  EXPECT_EQ(keys(CircularTrigIntelligence{}), (Names{"cos", "cot", "csc", "sec", "sin", "tan"}));
  EXPECT_EQ(keys(InverseTrigIntelligence{}), (Names{"arccos", "arccot", "arccsc", "arcsec", "arcsin", "arctan"}));
  EXPECT_EQ(keys(HyperbolicIntelligence{}),
            (Names{"acosh", "asinh", "atanh", "cosh", "coth", "csch", "sech", "sinh", "tanh"}));
  // The exponential family has an entry for sqrt too, so that name occurs both here and in the
  // separate sqrt family.
  EXPECT_EQ(keys(ExponentialIntelligence{}), (Names{"exp", "sqrt"}));
  EXPECT_EQ(keys(LogarithmicIntelligence{}), (Names{"ln", "log"}));
}

}  // namespace
}  // namespace quorvane
