// Equality and copies of the polynomial and root-finding records that
// scripts can name but not obtain.
#include "polynomials/gcd_failures.hpp"
#include "polynomials/polynomial_terms.hpp"
#include "solving/root_finding/settings.hpp"
#include "support.hpp"

namespace groebner_test {
namespace {

namespace ff = finite_field_errors;

TEST(PolynomialRecordsTest, FiniteFieldErrorsCompareByVariantAndPayload) {
  // A separate string with the same letters as the literal in `cases[4]`, so its `c_str()` is a
  // different address and equality there can't come from comparing pointers.
  const std::string context = "inverse";
  // Each variant appears once, and later checks pick entries 4 and 6 by index, so keep the order.
  const FiniteFieldError cases[] = {
      {ff::NotPrime{9}}, {ff::DivisionByZero{}}, {ff::ModulusMismatch{5, 7}}, {ff::NoInverse{}},
      {ff::OutOfRange{8, 7, "inverse"}}, {ff::Unsupported{"sqrt"}}, {ff::Other{"bad"}},
  };
  // All 49 ordered pairs, so equality is tested in both directions and of each entry with itself.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    for (std::size_t j = 0; j < std::size(cases); ++j) EXPECT_EQ(cases[i] == cases[j], i == j) << i << " " << j;
  // Fixed texts compare by their bytes, owned texts are copied.
  EXPECT_EQ((FiniteFieldError{ff::OutOfRange{8, 7, context.c_str()}}), cases[4]);
  FiniteFieldError copy = cases[6];
  EXPECT_EQ(copy, cases[6]);
  // Same variant with another payload, a case the loop above doesn't reach.
  EXPECT_NE(copy, (FiniteFieldError{ff::Other{"other"}}));
}

TEST(PolynomialRecordsTest, RootTypesAndSettings) {
  const Expression one = Expression::integer(1), two = Expression::integer(2);
  EXPECT_EQ((RootType{root_types::Real{one, two}}), (RootType{root_types::Real{one, two}}));
  // The payloads match, so the kind of root alone must make these differ.
  EXPECT_NE((RootType{root_types::Real{one, two}}), (RootType{root_types::ComplexPair{one, two}}));
  EXPECT_NE((RootType{root_types::Simple{one}}), (RootType{root_types::Simple{two}}));
  const RootFindingConfig config;
  // `EXPECT_EQ` compares doubles exactly, without a tolerance.
  EXPECT_EQ(config.tolerance, 1e-10);
  EXPECT_EQ(config.max_iterations, 1000u);
  EXPECT_EQ(config.derivative_step, 1e-8);
  const QuadraticTerm term{one, two, one, Expression::symbol("x"), 2};
  const QuadraticTerm copy = term;
  EXPECT_EQ(copy.variable, term.variable);
  EXPECT_EQ(copy.multiplicity, 2u);
}

}  // namespace
}  // namespace groebner_test
