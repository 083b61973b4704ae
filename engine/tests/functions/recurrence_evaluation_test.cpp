/*
 * Tests evaluate_recurrence, which computes a polynomial's value from a property record whose
 * recurrence entries are symbolic expressions. Records taken from the registry are compared with
 * the compiled family types and with closed forms, and hand-made records show that entries may
 * depend on x. Altered copies of the Hermite record then establish which entries cause an error
 * and of which kind, including the rule that entries not needed for a degree are not read. The
 * result holds either a value or an error, so each test checks which one it has before reading it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "functions/polynomials/orthogonal_families.hpp"
#include "functions/polynomials/recurrence_evaluation.hpp"
#include "functions/registry/universal_registry.hpp"

namespace quorvane {
namespace {

using E = Expression;
using orthogonal::evaluate_recurrence;

// The name must be registered and must carry polynomial data. The reference points at the
// registry's own record, so a test that wants other entries has to work on a copy.
const PolynomialProperties& record(const char* name) {
  const FunctionProperties* found = UNIVERSAL_REGISTRY->find(name);
  EXPECT_NE(found, nullptr) << name;
  EXPECT_NE(found->polynomial(), nullptr) << name;
  return *found->polynomial();
}

void expect_close(double actual, double expected, const char* what, std::uint64_t n, double x) {
  // The bound is absolute near zero and relative for large values, which matters for Hermite at
  // degree 25, where values grow very large.
  EXPECT_NEAR(actual, expected, 1e-12 * (1 + std::fabs(expected))) << what << " n=" << n << " x=" << x;
}

TEST(RecurrenceEvaluation, RegistryRecordsAgreeWithTheFamilyTypes) {
  using Evaluate = double (*)(std::uint64_t, double) noexcept;
  const struct {
    const char* name;
    Evaluate family;
  } cases[] = {
      {"legendre_p", orthogonal::Legendre::evaluate},   {"hermite", orthogonal::Hermite::evaluate},
      {"laguerre", orthogonal::Laguerre::evaluate},     {"chebyshev_first", orthogonal::ChebyshevT::evaluate},
      {"chebyshev_second", orthogonal::ChebyshevU::evaluate},
  };
  for (const auto& c : cases) {
    const PolynomialProperties& properties = record(c.name);
    // Degrees 0 and 1 come straight from the starting values, and 2 is the first to use the
    // recurrence. The point 2.0 lies outside [-1, 1], where the Legendre and Chebyshev values grow
    // instead of oscillating.
    for (std::uint64_t n : {0, 1, 2, 3, 7, 25}) {
      for (double x : {-0.7, 0.0, 0.5, 2.0}) {
        const auto value = evaluate_recurrence(properties, n, x);
        ASSERT_TRUE(value) << c.name << " n=" << n << " x=" << x << ": " << value.error().fmt_debug();
        expect_close(*value, c.family(n, x), c.name, n, x);
      }
    }
  }
}

// The expected values do not come from a recurrence, so an error shared by the records and the
// family types would still show. With x = cos t, T_7 is cos 7t and U_6 is sin 7t / sin t. That
// quotient is 0/0 at x = 1, so U_5(1) is given directly as n + 1 = 6.
TEST(RecurrenceEvaluation, RegistryRecordsMatchClosedForms) {
  const double t = 0.4;
  const struct {
    const char* name;
    std::uint64_t n;
    double x;
    double expected;
  } cases[] = {
      {"legendre_p", 2, 0.5, -0.125},
      {"legendre_p", 4, 0.5, (35 * 0.0625 - 30 * 0.25 + 3) / 8},
      {"hermite", 2, 1.0, 2.0},
      {"hermite", 4, 0.5, 16 * 0.0625 - 48 * 0.25 + 12},
      {"laguerre", 3, 2.0, -1.0 / 3},
      {"chebyshev_first", 7, std::cos(t), std::cos(7 * t)},
      {"chebyshev_second", 6, std::cos(t), std::sin(7 * t) / std::sin(t)},
      {"chebyshev_second", 5, 1.0, 6.0},
  };
  for (const auto& c : cases) {
    const auto value = evaluate_recurrence(record(c.name), c.n, c.x);
    ASSERT_TRUE(value) << c.name << ": " << value.error().fmt_debug();
    expect_close(*value, c.expected, c.name, c.n, c.x);
  }
}

TEST(RecurrenceEvaluation, CoefficientsMayDependOnX) {
  // Laguerre written with the step (2n + 1 − x)/(n + 1) as one beta in x and n.
  const E n = E::symbol("n");
  const E x = E::symbol("x");
  const E next = E::add({n, E::integer(1)});
  // The entries are alpha, beta, gamma, p0 and p1, for P(n+1) = (alpha x + beta) P(n) + gamma
  // P(n-1). Gamma carries its own sign, unlike the family types' third coefficient. With alpha
  // zero, n = 1 gives ((3 - x)/2)(1 - x) - 1/2, which is L_2.
  PolynomialProperties properties;
  properties.recurrence = ThreeTermRecurrence{
      E::integer(0), E::div(E::add({E::mul({E::integer(2), n}), E::integer(1), E::neg(x)}), next),
      E::div(E::neg(n), next), E::integer(1), E::sub(E::integer(1), x)};
  for (double point : {0.3, 4.0}) {
    const auto value = evaluate_recurrence(properties, 6, point);
    ASSERT_TRUE(value) << value.error().fmt_debug();
    expect_close(*value, orthogonal::Laguerre::evaluate(6, point), "laguerre in x", 6, point);
  }
}

TEST(RecurrenceEvaluation, EntriesThatDoNotEvaluateAreErrors) {
  const E n = E::symbol("n");
  const PolynomialProperties& hermite = record("hermite");
  // The change is applied to a copy, so the shared registry record stays as it was for the other
  // tests.
  const auto with = [&](auto change) {
    PolynomialProperties p = hermite;
    change(p.recurrence);
    return p;
  };
  // An empty kind means that evaluation must succeed. The degree in each row is chosen so that the
  // altered entry is reached: p0 alone decides degree 0, whereas a bad alpha does no harm at
  // degree 1 because no step is taken.
  const struct {
    const char* what;
    PolynomialProperties properties;
    std::uint64_t n;
    std::optional<MathErrorKind> kind;
  } cases[] = {
      {"p0 in another symbol", with([](auto& r) { r.p0 = E::symbol("y"); }), 0, MathErrorKind::NonNumericalResult},
      {"p1 in another symbol", with([](auto& r) { r.p1 = E::symbol("y"); }), 4, MathErrorKind::NonNumericalResult},
      {"unknown coefficient call", with([&](auto& r) { r.alpha = E::function("mystery", {n}); }), 3,
       MathErrorKind::NonNumericalResult},
      {"name compared whole", with([&](auto& r) { r.gamma = E::function("legendre_gamma_", {n}); }), 3,
       MathErrorKind::NonNumericalResult},
      {"coefficient call nested in a sum",
       with([&](auto& r) { r.beta = E::add({E::function("laguerre_beta", {n}), E::integer(1)}); }), 3,
       MathErrorKind::NonNumericalResult},
      {"domain error", with([](auto& r) { r.beta = E::function("sqrt", {E::integer(-4)}); }), 2,
       MathErrorKind::DomainError},
      {"unused entries are not read", with([](auto& r) { r.alpha = E::symbol("y"); }), 1, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto value = evaluate_recurrence(c.properties, c.n, 0.5);
    if (!c.kind) {
      EXPECT_TRUE(value) << c.what;
      continue;
    }
    // The error may be read only once the absence of a value is confirmed. The message
    // dereferences the value, but it is built only when this check fails, and then a value exists.
    ASSERT_FALSE(value) << c.what << " gave " << *value;
    EXPECT_EQ(value.error().kind(), *c.kind) << c.what << ": " << value.error().fmt_debug();
  }
}

// The bound is inclusive: the degree at the bound still evaluates, and the next one is an error,
// not a NaN.
TEST(RecurrenceEvaluation, DegreeIsBounded) {
  const PolynomialProperties& chebyshev = record("chebyshev_first");
  const auto at_bound = evaluate_recurrence(chebyshev, orthogonal::kMaxRecordRecurrenceDegree, std::cos(0.3));
  ASSERT_TRUE(at_bound);
  // The reference is T_n(cos t) = cos(n t). The wide tolerance leaves room for rounding that
  // builds up over so many steps.
  EXPECT_NEAR(*at_bound, std::cos(0.3 * orthogonal::kMaxRecordRecurrenceDegree), 1e-6);
  for (std::uint64_t n : {orthogonal::kMaxRecordRecurrenceDegree + 1, UINT64_MAX}) {
    const auto refused = evaluate_recurrence(chebyshev, n, 0.5);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), MathErrorKind::MaxIterationsReached);
  }
}

}  // namespace
}  // namespace quorvane
