/*
 * Fixes what the function-rewriting strategies do, both one call at a time through the registry
 * and over whole trees through the family passes. The registry picks a strategy by function name
 * and hands it the argument list; a call with no matching strategy or rule comes back as the same
 * call. The passes for trigonometric, logarithmic, special and factorial functions differ in how
 * far they descend into a tree, and advanced_simplify combines them. The test that replaces an
 * entry does so on a registry of its own, so the process-wide one keeps its strategies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "simplify/advanced/advanced_simplify.hpp"
#include "simplify/strategies/elementary.hpp"
#include "simplify/strategies/logarithmic.hpp"
#include "simplify/strategies/registry.hpp"
#include "simplify/strategies/special.hpp"
#include "simplify/strategies/trigonometric.hpp"
#include "support.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

// Uses the static entry point, so a case needs only a name and arguments and no registry object.
Expression via_registry(const char* name, std::vector<Expression> args) {
  return SimplificationRegistry::simplify_function(name, args);
}

// Rules depend on the kind of argument as well as its value. Exact zero and one are folded by exp
// and ln, but 0.0 and 1.0 are not, whereas cos does accept 0.0. log(2x) splits into a sum, while
// the log of a matrix product stays whole because its factors do not commute.
TEST(SimplificationRegistry, RulesOfEachStrategy) {
  const Expression x = sym("x"), y = sym("y");
  // 2^62 fits a signed 64-bit integer, but its factorial is far out of reach, so the last case
  // expects the call back unevaluated.
  const Expression two_pow_62 = Expression::big_integer(mpz_class(1) << 62);
  struct Case {
    // Matched exactly as spelled: Sin and LN find no strategy, and the returned call keeps their
    // spelling.
    const char* name;
    // In a two-argument log the second argument is the base, so log(1, 5) is 0. With one argument
    // the base is ten: log(10) is 1, though log(100) is left alone.
    std::vector<Expression> args;
    // A repeated call here means that no rule applies. gamma(n) becomes (n-1)! for small positive
    // integers: gamma(10) is 9! = 362880, while gamma(11) stays a call.
    Expression expected;
  };
  const std::vector<Case> cases = {
      {"sin", {num(0)}, num(0)},
      {"cos", {Expression::floating(0.0)}, num(1)},
      {"tan", {Expression::raw_add({x, mul({num(-1), x})})}, num(0)},
      {"exp", {call("ln", {x})}, x},
      {"exp", {num(0)}, num(1)},
      {"exp", {Expression::floating(0.0)}, call("exp", {Expression::floating(0.0)})},
      {"exp", {call("ln", {x, num(2)})}, call("exp", {call("ln", {x, num(2)})})},
      {"ln", {Expression::raw_pow(x, num(3))}, mul({num(3), call("ln", {x})})},
      {"ln", {call("exp", {y})}, y},
      {"ln", {num(1)}, num(0)},
      {"ln", {Expression::floating(1.0)}, call("ln", {Expression::floating(1.0)})},
      {"log", {x, x}, num(1)},
      {"log", {num(1), num(5)}, num(0)},
      {"log", {num(100)}, call("log", {num(100)})},
      {"log", {num(10)}, num(1)},
      {"log", {Expression::raw_mul({num(2), x})}, add({call("log", {num(2)}), call("log", {x})})},
      {"log", {Expression::raw_mul({matrix_sym("A"), matrix_sym("B")})},
       call("log", {Expression::raw_mul({matrix_sym("A"), matrix_sym("B")})})},
      {"log", {Expression::raw_pow(x, num(2))}, mul({num(2), call("log", {x})})},
      {"abs", {num(-7)}, num(7)},
      {"abs", {num(INT64_MIN)}, Expression::big_integer(mpz_class(1) << 63)},
      {"abs", {Expression::floating(-2.5)}, Expression::floating(2.5)},
      {"abs", {Expression::rational(-1, 2)}, call("abs", {Expression::rational(-1, 2)})},
      {"sqrt", {num(16)}, num(4)},
      {"sqrt", {num(15)}, call("sqrt", {num(15)})},
      {"sqrt", {num(-4)}, call("sqrt", {num(-4)})},
      {"sqrt", {Expression::raw_pow(x, num(2))}, x},
      {"sqrt", {Expression::raw_pow(x, Expression::floating(2.0))},
       call("sqrt", {Expression::raw_pow(x, Expression::floating(2.0))})},
      // A perfect square beyond double precision is still found.
      {"sqrt", {Expression::big_integer((mpz_class(3037000499) * 3037000499))}, num(3037000499)},
      {"gamma", {num(1)}, num(1)},
      {"gamma", {num(2)}, num(1)},
      {"gamma", {num(5)}, num(24)},
      {"gamma", {num(10)}, num(362880)},
      {"gamma", {num(11)}, call("gamma", {num(11)})},
      {"gamma", {num(0)}, call("gamma", {num(0)})},
      {"gamma", {Expression::floating(2.5)}, call("gamma", {Expression::floating(2.5)})},
      {"factorial", {num(5)}, num(120)},
      {"factorial", {num(-1)}, call("factorial", {num(-1)})},
      {"asin", {num(0)}, call("asin", {num(0)})},
      // Argument counts a strategy does not accept, unknown and miscased names.
      {"sin", {num(0), num(1)}, call("sin", {num(0), num(1)})},
      {"erf", {num(0)}, call("erf", {num(0)})},
      {"Sin", {num(0)}, call("Sin", {num(0)})},
      {"LN", {num(1)}, call("LN", {num(1)})},
      {"factorial", {two_pow_62}, call("factorial", {two_pow_62})},
  };
  for (const Case& c : cases) {
    // The debug texts are compared, so an expected value must print the same and not merely be
    // equal in value. The message reads the first argument, so every case needs at least one.
    EXPECT_EQ(via_registry(c.name, c.args).fmt_debug(), c.expected.fmt_debug()) << c.name << " " << c.args[0].fmt_debug();
  }
}

TEST(SimplificationRegistry, EntriesNamesAndReplacement) {
  SimplificationRegistry r = SimplificationRegistry::new_registry();
  EXPECT_EQ(r.strategy_count(), 19u);
  // A dedicated strategy reports its type name; cosh is served by the generic one, which reports
  // the function name it was given.
  EXPECT_EQ(r.find("ln")->name(), "NaturalLogSimplificationStrategy");
  EXPECT_EQ(r.find("cosh")->name(), "cosh");
  EXPECT_EQ(r.find("Sin"), nullptr);
  std::vector<std::string> names = r.list_functions();
  // Sorting keeps the check independent of the order in which the registry lists its entries.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"abs", "acos", "asin", "atan", "cos", "cosh", "cot", "csc", "exp",
                                             "factorial", "gamma", "ln", "log", "sec", "sin", "sinh", "sqrt", "tan",
                                             "tanh"}));
  // Lookup neither folds case nor trims blanks, and sech is absent although a generic strategy
  // could be built for it.
  for (const char* miss : {"Sin", "sech", "log10", " sin", ""}) EXPECT_FALSE(r.has_strategy(miss)) << miss;
  EXPECT_TRUE(r.has_strategy("factorial"));
  // Registering under a taken name replaces the entry and hands over ownership of the new
  // strategy, so the count stays at 19.
  r.register_strategy("sin", std::make_unique<GenericTrigSimplificationStrategy>("sin"));
  EXPECT_EQ(r.strategy_count(), 19u);
  EXPECT_EQ(r.find("sin")->name(), "sin");
  // The span below only points at this variable, so it has to be a named object that outlives the
  // call.
  const Expression zero = num(0);
  // The replacement has taken effect: the generic strategy leaves sin(0) alone where the dedicated
  // one gives 0.
  EXPECT_EQ(r.simplify_with("sin", std::span(&zero, 1)), call("sin", {zero}));
  // The process-wide registry is a separate value.
  EXPECT_EQ(simplification_registry().find("sin")->name(), "SinSimplificationStrategy");
}

// Each fixed strategy answers with its own type name, the generic one with
// the name it holds.
TEST(SimplificationRegistry, StrategyNames) {
  // A plain array, because a vector's initializer list would have to copy the pairs and unique_ptr
  // cannot be copied.
  const std::pair<std::unique_ptr<SimplificationStrategy>, std::string_view> cases[] = {
      {std::make_unique<AbsSimplificationStrategy>(), "AbsSimplificationStrategy"},
      {std::make_unique<CosSimplificationStrategy>(), "CosSimplificationStrategy"},
      {std::make_unique<ExpSimplificationStrategy>(), "ExpSimplificationStrategy"},
      {std::make_unique<FactorialSimplificationStrategy>(), "FactorialSimplificationStrategy"},
      {std::make_unique<GammaSimplificationStrategy>(), "GammaSimplificationStrategy"},
      {std::make_unique<LogarithmSimplificationStrategy>(), "LogarithmSimplificationStrategy"},
      {std::make_unique<NaturalLogSimplificationStrategy>(), "NaturalLogSimplificationStrategy"},
      {std::make_unique<SinSimplificationStrategy>(), "SinSimplificationStrategy"},
      {std::make_unique<SqrtSimplificationStrategy>(), "SqrtSimplificationStrategy"},
      {std::make_unique<TanSimplificationStrategy>(), "TanSimplificationStrategy"},
      {std::make_unique<GenericTrigSimplificationStrategy>("sech"), "sech"},
      {std::make_unique<GenericTrigSimplificationStrategy>(""), ""},
  };
  for (const auto& [strategy, name] : cases) EXPECT_EQ(strategy->name(), name);
}

TEST(AdvancedSimplify, FamiliesAndDescent) {
  const Expression x = sym("x");
  const Expression sin0 = call("sin", {num(0)}), cos0 = call("cos", {num(0)});
  // The trigonometric pass enters a sum and rewrites its terms, sin(0) to 0 and cos(0) to 1.
  EXPECT_EQ(simplify_trigonometric(Expression::raw_add({sin0, cos0})), add({num(0), num(1)}));
  const Expression sin_sq = Expression::raw_pow(call("sin", {x}), num(2));
  EXPECT_EQ(simplify_trigonometric(sin_sq), sin_sq);
  // It does not enter function arguments, neither those of an unrelated f nor, in the next check,
  // those of sin itself.
  EXPECT_EQ(simplify_trigonometric(call("f", {sin0})), call("f", {sin0}));
  EXPECT_EQ(simplify_trigonometric(call("sin", {cos0})), call("sin", {cos0}));

  const Expression logs = Expression::raw_add({call("ln", {Expression::raw_pow(x, num(2))}), call("log", {num(10)})});
  // One pass serves both ln and log: ln(x^2) becomes 2·ln(x) and log(10) becomes 1.
  EXPECT_EQ(simplify_logarithms(logs), add({mul({num(2), call("ln", {x})}), num(1)}));
  // exp is not this pass's concern, although the registry's exp strategy would reduce the same
  // call to x.
  EXPECT_EQ(simplify_logarithms(call("exp", {call("ln", {x})})), call("exp", {call("ln", {x})}));

  EXPECT_EQ(simplify_special_functions(call("sqrt", {num(16)})), num(4));
  const Expression one_plus = Expression::raw_add({num(1), call("sqrt", {num(16)})});
  // The special-function pass rewrites a call at the root but does not look inside a sum, so
  // sqrt(16) survives here.
  EXPECT_EQ(simplify_special_functions(one_plus), one_plus);
  EXPECT_EQ(simplify_special_functions(call("gamma", {num(5)})), num(24));
  EXPECT_EQ(simplify_special_functions(call("exp", {num(0)})), num(1));

  const Expression fact3 = call("factorial", {num(3)});
  // The factorial pass reaches further than the others: into sums, into the base of a power and,
  // below, into the arguments of another function.
  EXPECT_EQ(simplify_factorial(Expression::raw_add({call("factorial", {num(5)}), num(1)})), add({num(120), num(1)}));
  EXPECT_EQ(simplify_factorial(Expression::raw_pow(fact3, num(2))), pow(num(6), 2));
  EXPECT_EQ(simplify_factorial(call("sin", {fact3})), call("sin", {num(6)}));
  // A factorial with two arguments has no rule and is kept.
  EXPECT_EQ(simplify_factorial(call("factorial", {num(2), num(3)})), call("factorial", {num(2), num(3)}));

  // All four in turn.
  const Expression mixed = Expression::raw_add({call("factorial", {num(3)}), call("sin", {num(0)}), call("ln", {num(1)})});
  // 3! gives 6 while sin(0) and ln(1) give 0, so the sum folds to the single number 6.
  EXPECT_EQ(advanced_simplify(mixed), num(6));
}

}  // namespace
