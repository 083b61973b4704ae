// Derivative and antiderivative rules of the elementary families, as the
// registry holds them.
#include <gtest/gtest.h>

#include <functional>

#include "functions/families/notation.hpp"
#include "registered.hpp"

namespace quorvane {
namespace {

using namespace notation;

// Forwards to the shared helper, which reports an unknown name as a non-fatal failure and hands
// back a default user record. The tests below therefore get a usable reference, and a misspelt
// name shows up as a failure carrying that name.
const FunctionProperties& record_of(std::string_view name) { return testing::registered(name); }

// The expected side is a builder and not a finished expression, so it can be applied to the very
// argument that the record receives.
struct DerivativeCase {
  const char* name;
  std::function<Expression(const Expression&)> expected;
};

TEST(ElementaryRules, DerivativeOfEveryElementaryFunctionWithoutChainFactor) {
  // 2·u shows that the chain-rule factor is left to the caller.
  const Expression u = product(num(2), sym("u"));
  // With u = 2·u the sin row expects cos(2·u), while a full chain rule would give 2·cos(2·u). A
  // rule that multiplied in the inner derivative itself would fail here, and callers that add the
  // factor would count it twice.
  const DerivativeCase cases[] = {
      {"sin", [](const Expression& a) { return call("cos", a); }},
      {"cos", [](const Expression& a) { return product(num(-1), call("sin", a)); }},
      {"tan", [](const Expression& a) { return power(call("sec", a), 2); }},
      {"cot", [](const Expression& a) { return product(num(-1), power(call("csc", a), 2)); }},
      {"sec", [](const Expression& a) { return product(call("sec", a), call("tan", a)); }},
      {"csc", [](const Expression& a) { return product(num(-1), call("csc", a), call("cot", a)); }},
      {"arcsin", [](const Expression& a) { return power(call("sqrt", sum(num(1), product(num(-1), power(a, 2)))), -1); }},
      {"arccos",
       [](const Expression& a) {
         // This is the arcsin result times -1, because arcsin and arccos add up to a constant. At
         // a = 0 it gives -1/√1 = -1.
         return product(num(-1), power(call("sqrt", sum(num(1), product(num(-1), power(a, 2)))), -1));
       }},
      {"arctan", [](const Expression& a) { return power(sum(num(1), power(a, 2)), -1); }},
      {"arcsec",
       [](const Expression& a) {
         // The absolute value keeps the slope positive on both branches of arcsec. At a = -2 the
         // result is 1/(2·√3), where a plain factor a would turn it negative.
         return power(product(call("abs", a), call("sqrt", sum(power(a, 2), num(-1)))), -1);
       }},
      {"arccsc",
       [](const Expression& a) {
         // The arcsec derivative with its sign turned: at a = 2 it is -1/(2·√3), and the absolute
         // value gives the same at a = -2.
         return product(num(-1), power(product(call("abs", a), call("sqrt", sum(power(a, 2), num(-1)))), -1));
       }},
      {"arccot", [](const Expression& a) { return product(num(-1), power(sum(num(1), power(a, 2)), -1)); }},
      {"sinh", [](const Expression& a) { return call("cosh", a); }},
      {"cosh", [](const Expression& a) { return call("sinh", a); }},
      {"tanh", [](const Expression& a) { return sum(num(1), product(num(-1), power(call("tanh", a), 2))); }},
      {"coth", [](const Expression& a) { return sum(num(1), product(num(-1), power(call("coth", a), 2))); }},
      {"sech", [](const Expression& a) { return product(num(-1), call("sech", a), call("tanh", a)); }},
      {"csch", [](const Expression& a) { return product(num(-1), call("csch", a), call("coth", a)); }},
      {"asinh", [](const Expression& a) { return product(num(1), power(call("sqrt", sum(power(a, 2), num(1))), -1)); }},
      {"acosh", [](const Expression& a) { return product(num(1), power(call("sqrt", sum(power(a, 2), num(-1))), -1)); }},
      {"atanh", [](const Expression& a) { return product(num(1), power(sum(num(1), product(num(-1), power(a, 2))), -1)); }},
      {"abs", [](const Expression& a) { return product(a, power(call("abs", a), -1)); }},
      {"exp", [](const Expression& a) { return call("exp", a); }},
      // The registry keeps the exponential family's sqrt.
      {"sqrt", [](const Expression& a) { return product(frac(1, 2), power(a, frac(-1, 2))); }},
      {"ln", [](const Expression& a) { return power(a, -1); }},
      {"log", [](const Expression& a) { return product(power(a, -1), power(call("ln", num(10)), -1)); }},
  };
  // One argument serves both sides of the comparison, so a difference can come from the rule alone
  // and not from the input.
  for (const auto& c : cases) {
    const std::optional<Expression> derivative = record_of(c.name).get_derivative_expression(u);
    // This has to be an ASSERT, since the next line dereferences the optional. The price is that
    // the first name without a derivative ends the test and the rows after it are not run.
    ASSERT_TRUE(derivative.has_value()) << c.name;
    // The debug form of the actual result goes into the message, which shows what the rule built
    // when the two expressions differ.
    EXPECT_EQ(*derivative, c.expected(u)) << c.name << ": " << derivative->fmt_debug();
  }
}

// Looks into the rule variants themselves instead of at the expressions they build, so it notices
// when a family switches a function from one kind of rule to another even though the result stays
// equal.
TEST(ElementaryRules, SimpleRulesNameTheirFunctionAndCoefficient) {
  struct Case {
    const char* name;
    const char* derivative_fn;  // null: a Custom derivative rule
    const char* antiderivative_fn;
    std::int64_t coefficient;
  };
  // The sign of an antiderivative lives in the coefficient: ∫sin is stored as cos with -1. The
  // derivative of cos is -sin, and the Simple derivative rule is checked here by function name
  // alone, so that row expects a different kind of rule.
  const Case cases[] = {{"sin", "cos", "cos", -1}, {"cos", nullptr, "sin", 1}, {"exp", "exp", "exp", 1},
                        {"sinh", "cosh", "cosh", 1}, {"cosh", "sinh", "sinh", 1}};
  for (const auto& c : cases) {
    // Both the elementary record and its two rules are dereferenced without a check. A row added
    // to this table must name an elementary function that has a derivative rule and an
    // antiderivative rule.
    const ElementaryProperties& r = *record_of(c.name).elementary();
    // get_if answers null when the variant holds another alternative, which is how the cos row
    // recognises a rule that is not Simple.
    const auto* simple = std::get_if<derivative_kind::Simple>(&r.derivative_rule->rule_type);
    if (c.derivative_fn == nullptr) {
      EXPECT_EQ(simple, nullptr) << c.name;
    } else {
      ASSERT_NE(simple, nullptr) << c.name;
      EXPECT_EQ(simple->function_name, c.derivative_fn);
    }
    const auto* anti = std::get_if<antiderivative_kind::Simple>(&r.antiderivative_rule->rule_type);
    ASSERT_NE(anti, nullptr) << c.name;
    EXPECT_EQ(anti->antiderivative_fn, c.antiderivative_fn);
    // The stored coefficient is an expression, so the plain integer of the table is wrapped by num
    // before comparing.
    EXPECT_EQ(anti->coefficient, num(c.coefficient));
    EXPECT_EQ(r.antiderivative_rule->constant, ConstantOfIntegration::Arbitrary);
  }
}

// An empty function object doubles as the statement that the name has no antiderivative, which
// lets present and absent rules share one table.
struct AntiderivativeCase {
  const char* name;
  std::function<Expression(const Expression&)> expected;  // null: no rule
};

TEST(ElementaryRules, CustomAntiderivativesAreBuiltInTheGivenVariable) {
  // The expected side works on the expression t while the builders receive the symbol t. The two
  // must carry the same name, or no row would match.
  const Expression t = sym("t");
  const AntiderivativeCase cases[] = {
      {"tan", [](const Expression& v) { return product(num(-1), call("ln", call("abs", call("cos", v)))); }},
      {"cot", [](const Expression& v) { return call("ln", call("abs", call("sin", v))); }},
      {"sec", [](const Expression& v) { return call("ln", call("abs", sum(call("sec", v), call("tan", v)))); }},
      {"csc",
       [](const Expression& v) {
         // The minus sign stands outside the logarithm, and csc and cot are added inside the
         // absolute value; the sec row has the same shape without the sign.
         return product(num(-1), call("ln", call("abs", sum(call("csc", v), call("cot", v)))));
       }},
      {"arcsin",
       [](const Expression& v) {
         // Integration by parts gives this form. Differentiating it yields arcsin(v) + v/√(1-v²) -
         // v/√(1-v²), and the last two terms cancel to leave arcsin(v).
         return sum(product(v, call("arcsin", v)), call("sqrt", sum(num(1), product(num(-1), power(v, 2)))));
       }},
      {"arccos",
       [](const Expression& v) {
         // Same form as arcsin with the root subtracted, because the derivative of arccos has the
         // opposite sign and the leftover terms must still cancel.
         return sum(product(v, call("arccos", v)),
                    product(num(-1), call("sqrt", sum(num(1), product(num(-1), power(v, 2))))));
       }},
      {"arctan",
       [](const Expression& v) {
         // The factor -1/2 offsets the inner derivative 2v: the logarithm contributes -v/(1+v²),
         // which cancels the v/(1+v²) coming from the product.
         return sum(product(v, call("arctan", v)), product(frac(-1, 2), call("ln", sum(num(1), power(v, 2)))));
       }},
      {"arcsec", nullptr},
      {"arccsc", nullptr},
      {"arccot", nullptr},
      {"tanh", [](const Expression& v) { return call("ln", call("cosh", v)); }},
      {"sech", nullptr},
      {"csch", nullptr},
      {"coth", nullptr},
      {"asinh", nullptr},
      {"acosh", nullptr},
      {"atanh", nullptr},
      {"abs", [](const Expression& v) { return product(frac(1, 2), product(v, call("abs", v))); }},
      {"sqrt", [](const Expression& v) { return product(frac(2, 3), power(v, frac(3, 2))); }},
      {"ln", [](const Expression& v) { return sum(product(v, call("ln", v)), product(num(-1), v)); }},
      {"log",
       [](const Expression& v) {
         // log(v) is ln(v)/ln(10), so the result is the antiderivative of ln with the constant
         // 1/ln(10) in front.
         return product(power(call("ln", num(10)), -1), sum(product(v, call("ln", v)), product(num(-1), v)));
       }},
  };
  for (const auto& c : cases) {
    const FunctionProperties& record = record_of(c.name);
    // Comparing a std::function with nullptr asks whether it holds a callable. The check therefore
    // works in both directions: a missing rule fails, and so does a rule on a name listed as
    // having none.
    EXPECT_EQ(record.has_antiderivative(), c.expected != nullptr) << c.name;
    // Rows without a rule must leave here, because the next line dereferences the antiderivative
    // rule.
    if (!c.expected) continue;
    const auto* custom = std::get_if<antiderivative_kind::Custom>(&record.elementary()->antiderivative_rule->rule_type);
    ASSERT_NE(custom, nullptr) << c.name;
    // The builder is held through a pointer and takes a Symbol, hence the double dereference and
    // the call with a symbol. The expected expressions contain no constant of integration.
    EXPECT_EQ((*custom->builder)(Symbol::scalar("t")), c.expected(t)) << c.name;
  }
}

// The texts are stored beside the rules and written in x, so they are compared exactly, down to
// spaces and superscripts. Changing a rule does not change its text; both have to be edited
// together.
TEST(ElementaryRules, ResultTextsDescribeTheRules) {
  struct Case {
    const char* name;
    const char* derivative_text;
    const char* antiderivative_text;  // null: no rule
  };
  const Case cases[] = {
      {"sin", "cos(x)", "∫sin(x)dx = -cos(x) + C"},
      {"tan", "sec²(x)", "∫tan(x)dx = -ln|cos(x)| + C"},
      {"csc", "-csc(x)·cot(x)", "∫csc(x)dx = -ln|csc(x)+cot(x)| + C"},
      {"arctan", "1/(1+x²)", "∫arctan(x)dx = x·arctan(x) - ½ln(1+x²) + C"},
      {"arcsec", "1/(|x|·√(x²-1))", nullptr},
      {"tanh", "1 - tanh²(x)", "∫tanh(x)dx = ln(cosh(x)) + C"},
      {"acosh", "1/√(x²-1)", nullptr},
      {"abs", "x/|x| for x ≠ 0", "∫|x|dx = x|x|/2 + C"},
      {"sqrt", "1/(2√x)", "∫√x dx = (2/3)x^(3/2) + C"},
      {"log", "1/(x·ln(10))", "∫log(x)dx = (1/ln(10))·(x·ln(x) - x) + C"},
  };
  for (const auto& c : cases) {
    const ElementaryProperties& r = *record_of(c.name).elementary();
    EXPECT_EQ(r.derivative_rule->result_text, c.derivative_text) << c.name;
    // A null text skips the check and does not prove the rule absent. For arcsec and acosh that
    // proof is in the antiderivative test above.
    if (c.antiderivative_text != nullptr) {
      EXPECT_EQ(r.antiderivative_rule->result_text, c.antiderivative_text);
    }
  }
}

}  // namespace
}  // namespace quorvane
