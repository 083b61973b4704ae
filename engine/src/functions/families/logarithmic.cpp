/*
 * Fills the table with ln and log during construction. The base-10 rules are the natural ones
 * scaled by 1/ln(10), so both records rest on the same antiderivative helper and the same domain
 * data.
 */
#include "functions/families/logarithmic.hpp"

#include "functions/families/notation.hpp"

namespace quorvane::inline functions {

using namespace notation;

namespace {

// x·ln(x) + (-1·x)
Expression ln_antiderivative(const Symbol& variable) {
  const Expression x = Expression::symbol(variable);
  // Differentiating gives ln(x) + 1 - 1 = ln(x). The log record reuses this result, so a change
  // here alters both antiderivatives.
  return sum(product(x, call("ln", x)), negated(x));
}

// The factor that turns ln into log, since log(x) = ln(x)/ln(10). It stays symbolic, which keeps
// the rules exact.
Expression inverse_ln_10() { return reciprocal(call("ln", num(10))); }

// The positive half-line up to the symbol ∞, singular at 0.
DomainRangeData positive_half_line() {
  return DomainRangeData{Domain::interval(num(0), infinity_symbol()), Range::real(), {num(0)}};
}

}  // namespace

LogarithmicIntelligence::LogarithmicIntelligence() : FamilyContainer(2) {
  initialize_ln();
  initialize_log();
}

void LogarithmicIntelligence::initialize_ln() {
  const Expression x = sym("x");
  const Expression y = sym("y");
  // The Wolfram name Log means the natural logarithm, so it belongs to ln, and the base-10 record
  // uses Log10 instead.
  add("ln", ElementaryProperties{
                .derivative_rule = DerivativeRule::custom([](const Expression& u) { return reciprocal(u); }, "1/x"),
                .antiderivative_rule = AntiderivativeRule::custom(ln_antiderivative, "∫ln(x)dx = x·ln(x) - x + C"),
                .special_values = {value("1", num(0), "\\ln(1) = 0"), value("e", num(1), "\\ln(e) = 1")},
                .identities = {MathIdentity{"Logarithm Product Law", call("ln", product(x, y)),
                                            sum(call("ln", x), call("ln", y)), {"x, y > 0"}}},
                .domain_range = positive_half_line(),
                .periodicity = std::nullopt,
                .wolfram_name = "Log",
            });
}

void LogarithmicIntelligence::initialize_log() {
  // Both lambdas call the helpers each time they run and capture nothing. At u = 10 the derivative
  // stands for 1/(10·ln(10)). The integral multiplies the whole of x·ln(x) - x by the constant,
  // not just its first term.
  add("log", ElementaryProperties{
                 .derivative_rule = DerivativeRule::custom(
                     [](const Expression& u) { return product(reciprocal(u), inverse_ln_10()); }, "1/(x·ln(10))"),
                 .antiderivative_rule = AntiderivativeRule::custom(
                     [](const Symbol& v) { return product(inverse_ln_10(), ln_antiderivative(v)); },
                     "∫log(x)dx = (1/ln(10))·(x·ln(x) - x) + C"),
                 .special_values = {value("1", num(0), "\\log(1) = 0"), value("10", num(1), "\\log(10) = 1")},
                 .identities = {},
                 .domain_range = positive_half_line(),
                 .periodicity = std::nullopt,
                 .wolfram_name = "Log10",
             });
}

}  // namespace quorvane::functions
