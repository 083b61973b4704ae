// A canonical sum rebuilds a term of three or more factors as its
// coefficient times the product of the others, c * (x * y). Taking such a
// term in again, the sum may group it as it stands instead of simplifying
// it first: checked here against sums of the same terms that it simplifies
// first, for random terms and for the terms of the sample formulas.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "builders.hpp"
#include "parser/parser.hpp"
#include "random_operands.hpp"
#include "shared/sample_formulas.hpp"

namespace quorvane::testing {
namespace {

bool is_regrouped_term(const Expression& t) {
  return t.is_mul() && t.operands().size() == 2 && t.operands()[0].is_number() && t.operands()[1].is_mul();
}

// The terms with the product of every regrouped one replaced by a fresh
// copy, which carries no mark, so that the sum simplifies the term first.
std::vector<Expression> unmarked_regrouped(const std::vector<Expression>& terms) {
  std::vector<Expression> out;
  for (const Expression& t : terms) {
    if (!is_regrouped_term(t)) {
      out.push_back(t);
      continue;
    }
    const auto product = t.operands()[1].operands();
    out.push_back(raw_mul({t.operands()[0], raw_mul({product.begin(), product.end()})}));
  }
  return out;
}

class RegroupedTerms {
 public:
  explicit RegroupedTerms(std::uint32_t seed) : source_(seed), rng_(seed) {}

  // A coefficient times a product of two to four factors, most of them
  // canonical products, some not.
  Expression next() {
    std::vector<Expression> factors;
    for (int k = 0, count = 2 + pick(3); k < count; ++k) factors.push_back(pick(3) ? name() : source_.next());
    Expression product = pick(4) ? Expression::mul(factors) : raw_mul(factors);
    if (!product.is_mul()) product = raw_mul({name(), name()});
    return raw_mul({coefficient(), product});
  }

  Expression other() { return source_.next(); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

 private:
  // A name, its power, or a root of a number that a coefficient may meet.
  Expression name() {
    static const char* names[] = {"x", "y", "z", "w"};
    switch (pick(8)) {
      case 0: return raw_pow(sym(names[pick(4)]), num(pick(3) + 2));
      case 1: return Expression::pow(pick(2) ? num(2) : rat(1, 3), rat(1, 2));
      default: return sym(names[pick(4)]);
    }
  }
  Expression coefficient() {
    switch (pick(8)) {
      case 0: return num(1);
      case 1: return num(0);
      case 2: return pick(2) ? rat(pick(5) - 2, pick(3) + 2) : rat(1, 3);
      case 3: return Expression::big_rational(mpq_class(2, 4));  // not in lowest terms
      case 4: return flt(1.5);
      case 5: return raw_big("5");
      default: return num(pick(9) - 4);
    }
  }

  OperandSource source_;
  std::mt19937 rng_;
};

void expect_same_sum(const std::vector<Expression>& terms) {
  const Expression sum = Expression::add(terms);
  const Expression reference = Expression::add(unmarked_regrouped(terms));
  std::string listed;
  for (const Expression& t : terms) listed += "\n  term: " + t.fmt_debug() + (t.known_simplified() ? " (marked)" : "");
  ASSERT_TRUE(same_tree(sum, reference) && sum.fmt_debug() == reference.fmt_debug()) << sum.fmt_debug() << "\n  reference: " << reference.fmt_debug() << listed;
}

TEST(SumRegrouping, RegroupedTermsSumAsIfSimplifiedFirst) {
  RegroupedTerms terms(5);
  for (int n = 0; n < 20000; ++n) {
    std::vector<Expression> list;
    for (int k = 0, count = 1 + terms.pick(4); k < count; ++k)
      list.push_back(terms.pick(2) ? terms.next() : terms.other());
    // A lone regrouped term beside numbers is not grouped at all.
    if (n % 5 == 0) list = {terms.next(), num(terms.pick(3))};
    expect_same_sum(list);
  }
}

TEST(SumRegrouping, SampleFormulasRegroupAsIfSimplifiedFirst) {
  const std::vector<std::string> formulas = test_support::sample_formulas();
  const Parser parser;
  RegroupedTerms extra(9);
  int regrouped = 0;
  for (const std::string& line : formulas) {
    auto parsed = parser.parse(line);
    if (!parsed.ok() || !parsed.value().is_add()) continue;
    const auto operands = parsed.value().operands();
    std::vector<Expression> terms(operands.begin(), operands.end());
    regrouped += std::count_if(terms.begin(), terms.end(), is_regrouped_term);
    expect_same_sum(terms);
    terms.push_back(extra.pick(2) ? extra.next() : extra.other());
    expect_same_sum(terms);
    expect_same_sum({terms.front(), num(1)});
  }
  EXPECT_GT(regrouped, 1000);
}

}  // namespace
}  // namespace quorvane::testing
