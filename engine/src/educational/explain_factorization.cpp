#include "educational/explain_factorization.hpp"

#include <cstdint>
#include <limits>
#include <optional>

#include <gmpxx.h>

#include "core/display.hpp"
#include "core/integer_magnitude.hpp"
#include "educational/explanation_frame.hpp"

namespace quorvane::inline educational {
namespace {

// The integer coefficient of a term: the term itself when it is an
// integer, the first factor of a product that starts with one.
std::optional<std::int64_t> coefficient_of(const Expression& term) {
  if (term.is_integer()) return term.integer_value();
  if (term.is_mul() && !term.operands().empty() && term.operands()[0].is_integer()) {
    return term.operands()[0].integer_value();
  }
  return std::nullopt;
}

std::uint64_t gcd(std::uint64_t a, std::uint64_t b) {
  while (b != 0) {
    const std::uint64_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// c / g truncated toward zero, for g >= 2 (g = 2^63 only divides -2^63).
std::int64_t divide(std::int64_t c, std::uint64_t g) {
  if (g > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return c == std::numeric_limits<std::int64_t>::min() ? -1 : 0;
  }
  return c / static_cast<std::int64_t>(g);
}

Expression integer_of(std::uint64_t g) {
  if (g <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return Expression::integer(static_cast<std::int64_t>(g));
  }
  return Expression::big_integer(mpz_class(std::to_string(g)));
}

// The common factor of the coefficients: the first one as it stands (so a
// lone negative coefficient gives no factor), then gcds of magnitudes.
// Nothing when a term has no integer coefficient or the factor is below 2.
std::optional<std::uint64_t> common_factor(std::span<const Expression> terms) {
  if (terms.empty()) return std::nullopt;
  const auto first = coefficient_of(terms[0]);
  if (!first) return std::nullopt;
  if (terms.size() == 1) {
    if (*first < 2) return std::nullopt;
    return static_cast<std::uint64_t>(*first);
  }
  std::uint64_t g = magnitude(*first);
  for (const Expression& term : terms.subspan(1)) {
    const auto c = coefficient_of(term);
    if (!c) return std::nullopt;
    g = gcd(g, magnitude(*c));
  }
  if (g < 2) return std::nullopt;
  return g;
}

}  // namespace

StepByStepExplanation explain_factorization(const Expression& e) {
  std::vector<Step> steps{given_expression_step("Factor: ", e)};
  const std::optional<std::uint64_t> g = e.is_add() ? common_factor(e.operands()) : std::nullopt;
  if (!g) {
    steps.push_back(shown_step("Already Factored", "Expression cannot be factored further", "None", e));
    return framed_explanation(e, e, std::move(steps), {});
  }
  const std::string g_text = std::to_string(*g);
  steps.push_back(shown_step("Find Greatest Common Factor", "GCF of all terms = " + g_text, "GCF Extraction", e));

  std::vector<Expression> quotients;
  for (const Expression& term : e.operands()) {
    if (term.is_integer()) {
      if (const std::int64_t q = divide(term.integer_value(), *g); q != 0) quotients.push_back(Expression::integer(q));
      continue;
    }
    const auto factors = term.operands();
    std::vector<Expression> divided{Expression::integer(divide(factors[0].integer_value(), *g))};
    divided.insert(divided.end(), factors.begin() + 1, factors.end());
    quotients.push_back(Expression::raw_mul(std::move(divided)));
  }
  Expression inner = quotients.size() == 1 ? quotients[0] : Expression::raw_add(std::move(quotients));
  Expression factored = Expression::raw_mul({integer_of(*g), inner});
  steps.push_back(shown_step("Factor Out GCF", g_text + " * (" + display_text(inner) + ")", "GCF Factored", factored));
  steps.push_back(shown_step("Final Factored Form", "Fully factored: " + display_text(factored), "Final", factored));
  return framed_explanation(e, std::move(factored), std::move(steps), {"Factorization"});
}

}  // namespace quorvane::educational
