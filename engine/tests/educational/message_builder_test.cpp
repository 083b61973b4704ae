/*
 * Checks how message templates become finished steps, from one template up to whole lists. The
 * builder picks a template by category, type and variant and fills its placeholders; the generator
 * returns ordered lists for linear and quadratic equations as well as single explanations; the
 * optimizer hands out ready-made lists by key. Expected texts are compared literally, so rewording
 * a template means changing the strings here too. A lookup that finds nothing is expected to give
 * an empty optional.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "educational/educational_message_generator.hpp"
#include "educational/message_builder.hpp"
#include "educational/message_optimizer.hpp"

namespace quorvane {
namespace {

using C = MessageCategory;
using T = MessageType;

// Reduces a list to its titles, so that one comparison covers both the number of steps and their
// order.
std::vector<std::string> titles_of(const std::vector<Step>& steps) {
  std::vector<std::string> titles;
  for (const Step& step : steps) titles.push_back(step.title);
  return titles;
}

TEST(MessageBuilder, FillsPlaceholdersInOnePass) {
  struct Case {
    // A vector of pairs rather than a map, because the cases depend on the order of the calls and
    // on giving the same name twice.
    std::vector<std::pair<std::string, std::string>> substitutions;
    std::string description;
  };
  const Case cases[] = {
      // A placeholder without a value stays as written.
      {{{"variable", "x"}},
       "We need to solve: {equation} = 0\nThis is a linear equation because x appears only to the first power."},
      // The last value given for a name wins.
      {{{"variable", "x"}, {"variable", "y"}, {"equation", "y + 1"}},
       "We need to solve: y + 1 = 0\nThis is a linear equation because y appears only to the first power."},
      // An inserted value is never scanned again, whatever the order.
      {{{"equation", "{variable}"}, {"variable", "z"}},
       "We need to solve: {variable} = 0\nThis is a linear equation because z appears only to the first power."},
      {{{"variable", "z"}, {"equation", "{variable}"}},
       "We need to solve: {variable} = 0\nThis is a linear equation because z appears only to the first power."},
      // Names the content does not hold change nothing.
      {{{"unused", "q"}},
       "We need to solve: {equation} = 0\nThis is a linear equation because {variable} appears only to the first "
       "power."},
  };
  for (const Case& c : cases) {
    // A fresh builder for each case keeps values set by an earlier row from leaking into the next
    // one.
    MessageBuilder builder(C::LinearEquations, T::Introduction, 0);
    for (const auto& [name, value] : c.substitutions) builder.with_substitution(name, value);
    // The values are applied together at build time. That is why {equation} replaced by
    // "{variable}" keeps the inserted braces even when a value for variable is known.
    const std::optional<Step> step = builder.build();
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->title, "Given Equation");
    EXPECT_EQ(step->description, c.description);
    EXPECT_EQ(step->rule_applied, "Custom");
    EXPECT_TRUE(step->expression.is_integer(0));
    EXPECT_FALSE(step->latex.has_value());
  }
  // Variant 0 exists for this category and type but variant 1 does not, so build() yields no step
  // at all rather than an empty one.
  EXPECT_EQ(MessageBuilder(C::LinearEquations, T::Introduction, 1).build(), std::nullopt);
}

TEST(MessageBuilder, StrayBracesAreKept) {
  // The empty name is a legal key here, which lets the next check show that "{}" is looked up like
  // any other placeholder.
  const std::map<std::string, std::string, std::less<>> values{{"a", "1"}, {"", "E"}};
  // Traced from the left: the first brace of "{{a}}" is kept, "{a}" becomes 1 and the spare
  // closing brace stays. "{a " meets another opening brace before it is closed, so it is copied as
  // text; "{}" becomes E, and "}a{" holds no complete placeholder.
  EXPECT_EQ(fill_placeholders("{{a}} {a {} }a{", values), "{1} {a E }a{");
  EXPECT_EQ(fill_placeholders("", values), "");
}

TEST(EducationalMessageGenerator, LinearAndQuadraticLists) {
  // The solution is handed in as text and not worked out from the equation, so the verification
  // step simply repeats the given 3.
  const std::vector<Step> linear = EducationalMessageGenerator::linear_equation_steps("2x + 4", "x", "3");
  EXPECT_EQ(titles_of(linear),
            (std::vector<std::string>{"Given Equation", "Solution Strategy", "Solution Found", "Verify Solution"}));
  EXPECT_EQ(linear[3].description,
            "Let's check: substitute x = 3 into the original equation.\nResult: x(3) + constant = 0");

  // After the equation and the variable come the coefficients a, b and c, then the finished
  // solution text. They are strings, so "-4" appears in the output exactly as passed.
  const std::vector<Step> quadratic =
      EducationalMessageGenerator::quadratic_equation_steps("x^2 - 4", "x", "1", "0", "-4", "x = +/-2");
  EXPECT_EQ(titles_of(quadratic), (std::vector<std::string>{"Quadratic Equation", "Quadratic Formula",
                                                             "Identify Coefficients", "Solutions"}));
  EXPECT_EQ(quadratic[2].description,
            "From our equation, we identify:\na = 1 (coefficient of x^2)\nb = 0 (coefficient of x)\nc = -4 (constant "
            "term)");
  EXPECT_EQ(quadratic[3].description,
            "Using the quadratic formula:\nx = (-b +/- sqrt(Delta))/(2a)\nSolutions: x = +/-2");
}

TEST(EducationalMessageGenerator, ErrorExplanationsAndInsights) {
  // With no substitutions the explanation is still returned, and its placeholders remain visible
  // in the text.
  const auto infinite = EducationalMessageGenerator::error_explanation(C::LinearEquations, 1, {});
  ASSERT_TRUE(infinite.has_value());
  EXPECT_EQ(infinite->title, "Infinite Solutions");
  EXPECT_EQ(infinite->description,
            "This equation has infinitely many solutions.\nAny value of {variable} satisfies the equation {equation}.");
  const auto none = EducationalMessageGenerator::error_explanation(C::LinearEquations, 0, {{"contradiction", "0 = 1"}});
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(none->description, "This equation has no solution.\nWe get 0 = 1, which is impossible.");
  // Linear equations have explanations at indexes 0 and 1, so 2 is the first index past them; the
  // quadratic category has none even at 0.
  EXPECT_EQ(EducationalMessageGenerator::error_explanation(C::LinearEquations, 2, {}), std::nullopt);
  EXPECT_EQ(EducationalMessageGenerator::error_explanation(C::QuadraticEquations, 0, {}), std::nullopt);

  EXPECT_EQ(EducationalMessageGenerator::mathematical_insight(0, "y")->title, "Mathematical Insight");
  EXPECT_EQ(EducationalMessageGenerator::mathematical_insight(1, "y")->description,
            "Strategy: Work backwards from what you want to find.\nIf you want y alone, undo the operations applied "
            "to y.");
  EXPECT_EQ(EducationalMessageGenerator::mathematical_insight(2, "y"), std::nullopt);
}

TEST(MessageOptimizer, CannedListsStateTheRoots) {
  const MessageOptimizer::MessageLists lists = MessageOptimizer::precompute_common_messages();
  // Stops the test before the at() calls below if the number of lists is wrong.
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists.at("linear_simple")[2].description,
            "The solution is: x = -2\nThis means when x equals -2, the original equation is satisfied.");
  // The lengths cut each text right after the part of interest: 18 characters of "We need to
  // solve: " plus 8 of "2x + 4 =" make 26. The root fits that equation, as 2 * (-2) + 4 = 0.
  EXPECT_EQ(lists.at("linear_coefficient")[0].description.substr(0, 26), "We need to solve: 2x + 4 =");
  EXPECT_EQ(lists.at("linear_coefficient")[2].description.substr(0, 23), "The solution is: x = -2");

  const auto quadratic = MessageOptimizer::get_optimized_message("quadratic_simple");
  ASSERT_TRUE(quadratic.has_value());
  EXPECT_EQ(*quadratic, lists.at("quadratic_simple"));
  // The 59 characters are the two formula lines with both line breaks (29 + 30), so the solutions
  // line after them is not compared.
  EXPECT_EQ(quadratic->back().description.substr(0, 59),
            "Using the quadratic formula:\nx = (-b +/- sqrt(Delta))/(2a)\n");
  // "linear" is the beginning of two existing keys, which shows that a key has to match in full.
  EXPECT_EQ(MessageOptimizer::get_optimized_message("linear"), std::nullopt);
}

}  // namespace
}  // namespace quorvane
