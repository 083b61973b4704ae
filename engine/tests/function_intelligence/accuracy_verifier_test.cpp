/*
 * Exercises the accuracy verifier in three ways: comparing a computed number with a reference,
 * looking up stored constants and relationships, and printing the report. The numeric check picks
 * a relative tolerance by domain name, while the lookups return an optional that is empty for an
 * unknown key. The report is checked as text, by its headings, by the entries counted between them
 * and by a few exact lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "functions/accuracy/accuracy_verifier.hpp"
#include "functions/families/notation.hpp"

namespace quorvane {
namespace {

using namespace notation;

TEST(AccuracyVerifier, ToleranceIsStrictAndPerDomain) {
  const AccuracyVerifier verifier;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each row holds the domain, the computed value, the reference and the expected verdict. An
  // error near 1e-13 passes for "special", yet "elementary" already refuses one near 1e-14. A zero
  // reference fails even when both values are 0, and so does NaN.
  const std::tuple<const char*, double, double, bool> cases[] = {
      {"elementary", 1.0, 1.0, true},
      {"elementary", 1.0 + 1e-14, 1.0, false},
      {"special", 1.0 + 1e-13, 1.0, true},
      {"hypergeometric", 1.0 + 5e-11, 1.0, true},
      {"Elementary", 1.0 + 1e-13, 1.0, true},  // unknown domain: 1e-12
      {"Elementary", 1.0 + 1e-11, 1.0, false},
      {"elementary", 0.0, 0.0, false},  // zero reference
      {"elementary", 1.0, 0.0, false},
      {"elementary", nan, 1.0, false},
  };
  for (const auto& [domain, computed, reference, expected] : cases) {
    EXPECT_EQ(verifier.verify_accuracy(domain, computed, reference), expected)
        << domain << " " << computed << " " << reference;
  }
  // A relative error exactly equal to the tolerance is refused: 1/1e10 rounds
  // to the same double as 1e-10.
  EXPECT_FALSE(verifier.verify_accuracy("hypergeometric", 1e10 + 1.0, 1e10));
  // Half the difference gives 0.5 / 1e10 = 5e-11, which lies below the tolerance. Both sums are
  // exact in a double, so rounding of the inputs plays no part.
  EXPECT_TRUE(verifier.verify_accuracy("hypergeometric", 1e10 + 0.5, 1e10));
}

TEST(AccuracyVerifier, RecordsByExactKey) {
  const AccuracyVerifier verifier;
  const std::optional<VerifiedConstant> pi_record = verifier.get_verified_constant("pi");
  // Fatal on purpose, because the lines below dereference the optional.
  ASSERT_TRUE(pi_record.has_value());
  EXPECT_EQ(pi_record->symbol, "π");
  EXPECT_EQ(pi_record->value, pi());
  EXPECT_EQ(pi_record->precision_digits, 50u);
  EXPECT_EQ(pi_record->formulas,
            (std::vector<Expression>{call("leibniz_pi_series", std::vector<Expression>{}),
                                     call("machin_pi_formula", std::vector<Expression>{}),
                                     call("basel_pi_formula", std::vector<Expression>{})}));
  EXPECT_NE(pi_record->reference.find("CODATA 2018"), std::string::npos);
  EXPECT_FALSE(verifier.get_verified_constant("PI").has_value());
  // The stored value is a call without arguments, not a decimal number.
  EXPECT_EQ(verifier.get_verified_constant("catalan")->value, call("catalan_constant", std::vector<Expression>{}));

  const auto euler = verifier.get_verified_relationship("euler_identity");
  ASSERT_TRUE(euler.has_value());
  // Only the left side, exp(i * π) + 1, is stored; it is a sum and not an equation with 0.
  EXPECT_EQ(euler->expression, sum(call("exp", product(Expression::i(), pi())), num(1)));
  const auto stirling = verifier.get_verified_relationship("stirling_approximation");
  ASSERT_EQ(stirling->test_cases.size(), 2u);
  // This is 20!, which a double holds exactly because its many factors of two leave an odd part
  // well under 53 bits. Exact comparison is therefore valid.
  EXPECT_EQ(stirling->test_cases[1].second, 2432902008176640000.0);
  EXPECT_EQ(verifier.get_verified_relationship("jacobi_triple_product")->expression,
            call("jacobi_triple_product", {sym("q"), sym("z")}));
  EXPECT_FALSE(verifier.get_verified_relationship("Euler_identity").has_value());
}

TEST(AccuracyVerifier, ReportListsEveryEntryOnce) {
  const std::string report = AccuracyVerifier().generate_accuracy_report();
  // Searching backwards from position 0 can match only at index 0, so this tests that the report
  // starts with the heading.
  EXPECT_EQ(report.rfind("# Mathematical Accuracy Verification Report\n\n## Verified Constants\n", 0), 0u);
  const std::size_t relationships = report.find("\n## Verified Relationships\n");
  const std::size_t thresholds = report.find("\n## Accuracy Thresholds\n");
  ASSERT_NE(relationships, std::string::npos);
  ASSERT_NE(thresholds, std::string::npos);
  // Counts entries whose leading newline lies in [from, to). Starting the next search at at + 1
  // moves past the current match, and npos, the largest size_t, ends the loop when nothing is
  // left.
  const auto count_lines = [&](std::size_t from, std::size_t to) {
    std::size_t lines = 0;
    for (std::size_t at = report.find("\n- **", from); at < to; at = report.find("\n- **", at + 1)) ++lines;
    return lines;
  };
  // The heading offsets split the report into three ranges, so an entry printed under the wrong
  // heading changes two of the counts.
  EXPECT_EQ(count_lines(0, relationships), 5u);
  EXPECT_EQ(count_lines(relationships, thresholds), 5u);
  EXPECT_EQ(count_lines(thresholds, report.size()), 5u);
  EXPECT_NE(report.find("- **elliptic**: 1e-11 relative error\n"), std::string::npos);
  EXPECT_NE(report.find("- **pi**: π (Precision: 50 digits, Reference: "), std::string::npos);
  EXPECT_NE(report.find("- **basel_problem**: ζ(2) = π²/6 = Σ(1/n²) (Domain: Convergent infinite series, Reference: "),
            std::string::npos);
  EXPECT_EQ(report.back(), '\n');
}

}  // namespace
}  // namespace quorvane
