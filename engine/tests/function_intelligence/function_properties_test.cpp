// The queries of a property record across its four variants.
#include <gtest/gtest.h>

#include "functions/families/notation.hpp"
#include "functions/registry/universal_registry.hpp"

namespace quorvane {
namespace {

using namespace notation;

// A user record may hold a definition and properties such as Periodic and Even, yet they do not
// count as a derivative or as special values. The Wolfram name is the one query here that returns
// stored data.
TEST(FunctionProperties, UserRecordsAnswerNothing) {
  UserProperties user;
  user.definition = sym("x");
  user.properties = {user_property::Periodic{pi()}, user_property::Even{}};
  user.wolfram_name = "MyFunction";
  const FunctionProperties record(user);
  EXPECT_EQ(record.family(), FunctionFamily::User);
  EXPECT_FALSE(record.has_derivative());
  EXPECT_FALSE(record.has_antiderivative());
  EXPECT_EQ(record.special_value_count(), 0u);
  EXPECT_EQ(record.wolfram_name(), "MyFunction");
  EXPECT_FALSE(record.get_derivative_expression(sym("x")).has_value());
}

TEST(FunctionProperties, DerivativeLookupUsesOnlySimpleAndCustomRules) {
  ElementaryProperties formula_only;
  // A Formula rule is text alone. It counts as having a derivative but cannot produce an
  // expression, so callers must check the optional even after has_derivative answers true.
  formula_only.derivative_rule = DerivativeRule{derivative_kind::Formula{"2x"}, "2x"};
  const FunctionProperties record(formula_only);
  EXPECT_TRUE(record.has_derivative());
  EXPECT_FALSE(record.get_derivative_expression(sym("x")).has_value());

  // The Simple rule builds a fresh call around the argument, ignoring the text.
  ElementaryProperties simple;
  simple.derivative_rule = DerivativeRule::simple("g", "unused");
  // The argument 3 goes straight into the new call, giving g(3).
  EXPECT_EQ(FunctionProperties(simple).get_derivative_expression(num(3)), call("g", num(3)));
}

TEST(FunctionProperties, CopiesShareTheirRuleBuilders) {
  const FunctionProperties original = *UNIVERSAL_REGISTRY->find("tan");
  const FunctionProperties copy = original;
  const auto& a = std::get<derivative_kind::Custom>(original.elementary()->derivative_rule->rule_type);
  const auto& b = std::get<derivative_kind::Custom>(copy.elementary()->derivative_rule->rule_type);
  // Compares addresses, not behaviour: copying a record shares the builder and does not clone it.
  EXPECT_EQ(a.builder.get(), b.builder.get());
  const Expression u = sym("u");
  EXPECT_EQ(copy.get_derivative_expression(u), original.get_derivative_expression(u));
  // The records themselves are separate objects, so the pointers into them differ even though the
  // rule inside is shared.
  EXPECT_NE(copy.elementary(), original.elementary());
}

}  // namespace
}  // namespace quorvane
