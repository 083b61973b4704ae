/*
 * Checks the global function registry as a whole: which names it holds, how lookup treats
 * spelling, and how it relates to the family containers it is built from. Further tests go through
 * the helpers that take expressions or names and consult the same registry. The total of 42
 * records recurs in several places and must be changed together with the name table when a
 * function is added. The last test covers first use from several threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#include "functions/families/elementary.hpp"
#include "functions/families/notation.hpp"
#include "functions/families/number_theory.hpp"
#include "functions/families/polynomial.hpp"
#include "functions/families/special_functions.hpp"
#include "functions/registry/function_lookup.hpp"
#include "functions/registry/universal_registry.hpp"
#include "formatter/wolfram_names.hpp"

namespace quorvane {
namespace {

using namespace notation;

// The table is compared in both directions: listed names must be found with the right family, and
// the registry may list nothing beyond them.
TEST(UniversalRegistry, HoldsEveryNameWithItsFamily) {
  const std::pair<FunctionFamily, std::vector<const char*>> families[] = {
      {FunctionFamily::Elementary,
       {"abs",    "sqrt",   "sin",    "cos",    "tan",    "cot",  "sec",  "csc",  "arcsin", "arccos",
        "arctan", "arcsec", "arccsc", "arccot", "exp",    "ln",   "log",  "sinh", "cosh",   "tanh",
        "sech",   "csch",   "coth",   "asinh",  "acosh",  "atanh", "gcd", "lcm",  "mod",    "is_prime"}},
      {FunctionFamily::Special, {"gamma", "beta", "digamma", "polygamma", "bessel_j", "bessel_y", "zeta"}},
      {FunctionFamily::Polynomial, {"legendre_p", "hermite", "laguerre", "chebyshev_first", "chebyshev_second"}},
  };
  // Collects the names as they are verified, to be compared with the registry's own listing
  // afterwards.
  std::set<std::string> expected;
  for (const auto& [family, names] : families) {
    for (const char* name : names) {
      const FunctionProperties* record = UNIVERSAL_REGISTRY->find(name);
      ASSERT_NE(record, nullptr) << name;
      EXPECT_EQ(record->family(), family) << name;
      expected.insert(name);
    }
  }
  // 30 elementary, 7 special and 5 polynomial names make 42. The elementary family includes the
  // four number theory functions gcd, lcm, mod and is_prime.
  EXPECT_EQ(UNIVERSAL_REGISTRY->registry_size(), 42u);
  const std::vector<std::string> listed = UNIVERSAL_REGISTRY->list_all_functions();
  // Comparing as sets ignores the listing order but would also hide duplicates, so the length is
  // checked separately on the next line.
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), expected);
  EXPECT_EQ(listed.size(), 42u);
  EXPECT_TRUE(UNIVERSAL_REGISTRY->step_generators().empty());
}

TEST(UniversalRegistry, LookupIsExactAndCaseSensitive) {
  // No trimming, case folding or aliasing takes place: "sin " with a trailing space fails, and so
  // does atan, although arctan is registered.
  for (const char* name : {"Sin", "SIN", "erf", "factorial", "sin ", "", "atan", "log10"}) {
    EXPECT_FALSE(UNIVERSAL_REGISTRY->has_intelligence(name)) << name;
  }
  EXPECT_TRUE(UNIVERSAL_REGISTRY->has_intelligence("log"));
  EXPECT_TRUE(UNIVERSAL_REGISTRY->has_intelligence("ln"));
}

TEST(UniversalRegistry, IsTheUnionOfTheFamilyContainers) {
  // An independent registry built from scratch matches the family views.
  const UniversalFunctionRegistry fresh;
  // These containers are built independently of the registry under test, so agreement between them
  // is not just one object compared with itself.
  const ElementaryIntelligence elementary;
  const PolynomialIntelligence polynomial;
  const NumberTheoryIntelligence number_theory;
  const PropertiesMap elementary_all = elementary.get_all_properties();
  // 26 elementary, 5 polynomial and 7 special records leave 4 of the 42 for number theory, whose
  // records also report the Elementary family.
  EXPECT_EQ(elementary_all.size(), 26u);
  EXPECT_EQ(polynomial.get_all_properties().size(), 5u);
  EXPECT_EQ(SpecialIntelligence::get_all_properties().size(), 7u);
  for (const auto& [name, record] : fresh.properties()) {
    const bool in_elementary = elementary.is_elementary_function(name);
    const bool in_polynomial = polynomial.is_polynomial_function(name);
    const bool in_number_theory = number_theory.has_intelligence(name);
    // The four membership answers are added as 0 or 1 and must total exactly 1. A sum of 0 means a
    // name without a home, and 2 means that two families claim it. Special functions are
    // recognised by the family stored in the record.
    EXPECT_EQ(int(in_elementary) + int(in_polynomial) + int(in_number_theory) +
                  int(record.family() == FunctionFamily::Special),
              1)
        << name;
  }
  EXPECT_TRUE(elementary.trigonometric.has_function("arccot"));
  EXPECT_FALSE(elementary.trigonometric.has_function("sinh"));
  // Six trigonometric functions and their six inverses; the hyperbolic ones belong to another
  // container.
  EXPECT_EQ(elementary.trigonometric.get_properties().size(), 12u);
  // The merged view keeps the exponential family's sqrt.
  EXPECT_EQ(elementary_all.at("sqrt").wolfram_name(), "Sqrt");
}

TEST(UniversalRegistry, WolframNamesOfElementaryAndSpecialRecordsOnly) {
  // An empty result has two causes here: the record exists without a Wolfram name, as for abs or
  // hermite, or the name is not registered, as for f and Sin. Callers cannot tell them apart from
  // this answer.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"sin", "Sin"},        {"arccsc", "ArcCsc"}, {"exp", "Exp"},     {"sqrt", "Sqrt"},       {"ln", "Log"},
      {"log", "Log10"},      {"gamma", "Gamma"},   {"beta", "Beta"},   {"zeta", "Zeta"},       {"abs", {}},
      {"sinh", {}},          {"gcd", {}},          {"digamma", {}},    {"bessel_j", {}},       {"hermite", {}},
      {"Sin", {}},           {"f", {}},
  };
  for (const auto& [name, head] : cases) EXPECT_EQ(wolfram_name_of(name), head) << name;
}

// The helpers accept any expression, so a bare symbol or a number must answer no instead of
// failing.
TEST(UniversalRegistry, LookupOfExpressions) {
  const Expression x = sym("x");
  EXPECT_TRUE(is_registered_function(call("sin", x)));
  EXPECT_FALSE(is_registered_function(call("f", x)));
  EXPECT_FALSE(is_registered_function(x));
  ASSERT_TRUE(function_intelligence_of(call("zeta", x)).has_value());
  // Nine is the number of zeta values stored in the record, which shows that the helper returns
  // the real record and not an empty one.
  EXPECT_EQ(function_intelligence_of(call("zeta", x))->special_value_count(), 9u);
  EXPECT_FALSE(function_intelligence_of(call("f", x)).has_value());
  EXPECT_FALSE(function_intelligence_of(num(3)).has_value());
}

TEST(UniversalRegistry, ExplainFunctionFallsBackToTwoGenericSteps) {
  // sin is registered, yet the explanation is the generic pair of steps. The text shows the
  // function name with an ellipsis and the number of arguments, and two arguments pass without
  // complaint although sin takes one.
  const std::vector<Step> steps = explain_function(call("sin", {sym("x"), sym("y")}));
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0], Step("Function Call", "Evaluating sin(...)"));
  EXPECT_EQ(steps[1], Step("Arguments", "With 2 arguments"));
  EXPECT_EQ(steps[1].rule_applied, "Custom");

  // An expression that is not a function call gets a single step saying so, not an empty list.
  const std::vector<Step> other = explain_function(sym("x"));
  ASSERT_EQ(other.size(), 1u);
  EXPECT_EQ(other[0], Step("Expression Type", "This is not a function expression"));
}

TEST(UniversalRegistry, FirstUseFromManyThreadsSeesOneRegistry) {
  // Whichever test touches the registry first, every thread gets the same
  // finished object.
  std::vector<const UniversalFunctionRegistry*> seen(8);
  // Both vectors get their full size before the threads start. Each thread then writes its own
  // element, and no reallocation can move the storage under it.
  std::vector<std::size_t> sizes(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    // The index is captured by value because the loop goes on changing i while the threads run;
    // the vectors are captured by reference and outlive the threads.
    threads.emplace_back([&, i] {
      // Dereferencing the global yields the registry itself, so the stored address identifies the
      // object each thread saw.
      seen[i] = &*UNIVERSAL_REGISTRY;
      sizes[i] = UNIVERSAL_REGISTRY->registry_size();
    });
  }
  // Joining first makes the threads' writes visible here, so the results can be read without a
  // lock.
  for (auto& t : threads) t.join();
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i], seen[0]);
    EXPECT_EQ(sizes[i], 42u);
  }
}

}  // namespace
}  // namespace quorvane
