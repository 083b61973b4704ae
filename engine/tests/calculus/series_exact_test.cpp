// Series with rational coefficients, built by truncated series arithmetic,
// agree term for term with the series from repeated differentiation, and
// the series at their order bound stay within their work bounds.
#include <random>
#include <string>

#include "calculus/derivatives/higher_order.hpp"
#include "calculus/factorial.hpp"
#include "calculus/series/derivative_values.hpp"
#include "calculus/series/removable_singularity.hpp"
#include "calculus/series/series.hpp"
#include "core/zero_one.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"
#include "support.hpp"

namespace calculus_test {
namespace {

class SeriesFunctionMaker {
 public:
  explicit SeriesFunctionMaker(std::uint32_t seed) : rng_(seed) {}

  std::string make(int depth) {
    if (depth == 0 || pick(4) == 0) return leaf();
    switch (pick(10)) {
      case 0:
        return "(" + make(depth - 1) + " + " + make(depth - 1) + ")";
      case 1:
        return "(" + make(depth - 1) + " - " + make(depth - 1) + ")";
      case 2:
        return "(" + make(depth - 1) + ")*(" + make(depth - 1) + ")";
      case 3:
        return "(" + make(depth - 1) + ")/(" + make(depth - 1) + ")";
      case 4:
        return "(" + make(depth - 1) + ")^" + std::to_string(pick(5) - 2);
      case 5:
        return "(1 + " + make(depth - 1) + ")^(" + std::to_string(pick(3) + 1) + "/" + std::to_string(pick(2) + 2) +
               ")";
      default: {
        static const char* kCalls[] = {"sin", "cos", "tan", "exp", "ln", "sinh", "cosh", "tanh", "atan", "asin", "sec"};
        return std::string(kCalls[pick(11)]) + "(" + make(depth - 1) + ")";
      }
    }
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::string leaf() {
    switch (pick(5)) {
      case 0:
        return "x";
      case 1:
        return std::to_string(1 + pick(3));
      case 2:
        return std::to_string(1 + pick(3)) + "/" + std::to_string(2 + pick(3));
      default:
        return std::to_string(pick(3) - 1) + " + x";
    }
  }
  std::mt19937 rng_;
};

// The Taylor polynomial and coefficients from successive derivatives, as
// the series were built before the exact path; nothing where a derivative
// passes its size cap or has no value at the point.
struct DifferentiatedSeries {
  Expression polynomial;
  std::vector<Expression> coefficients;
};
std::optional<DifferentiatedSeries> differentiated(const Expression& f, const Expression& a, std::uint32_t n) {
  const std::vector<Expression> d = HigherOrderDerivatives::sequence(f, x_var, n);
  if (d.size() <= n) return std::nullopt;
  const Expression s =
      is_zero(a) ? x : simplify_addition(std::vector{x, simplify_multiplication(std::vector{num(-1), a})});
  std::vector<Expression> terms;
  DifferentiatedSeries out;
  for (std::uint32_t k = 0; k <= n; ++k) {
    if (singular_at_point(d[k], x_var, a)) return std::nullopt;
    const Expression c = SeriesMethods::evaluate_at_point(d[k], x_var, a);
    terms.push_back(
        k == 0 ? c : simplify_multiplication(std::vector{c, simplify_power(s, num(k)), reciprocal_factorial(k)}));
    out.coefficients.push_back(simplify_multiplication(std::vector{c, reciprocal_factorial(k)}).simplify());
  }
  out.polynomial = simplify_addition(terms).simplify();
  return out;
}

TEST(ExactSeries, AgreesWithRepeatedDifferentiation) {
  SeriesFunctionMaker maker(20261216);
  const Expression points[] = {num(0), num(0), num(1), Expression::rational(1, 2), num(-1)};
  int exact = 0, compared = 0;
  for (int round = 0; round < 400; ++round) {
    const std::string text = maker.make(3);
    const Expression f = parse(text);
    const Expression& a = points[round % 5];
    const std::uint32_t n = static_cast<std::uint32_t>(round % 7);
    auto reference = differentiated(f, a, n);
    if (!reference) continue;
    ++compared;
    if (exact_derivative_values(f, x_var, a, n).status == ExactSeries::Status::Found) ++exact;
    EXPECT_EXPR(SeriesMethods::general_taylor_series(f, x_var, a, n), reference->polynomial)
        << text << " about " << a.fmt_debug() << " to order " << n;
    const std::vector<Expression> coefficients = power_series_coefficients(f, x_var, a, n);
    ASSERT_EQ(coefficients.size(), n + 1);
    for (std::uint32_t k = 0; k <= n; ++k)
      EXPECT_EXPR(coefficients[k], reference->coefficients[k]) << text << " coefficient " << k;
  }
  // Both paths were exercised.
  EXPECT_GT(exact, 100);
  EXPECT_GT(compared - exact, 20);
}

TEST(ExactSeries, DeclinesWhatHasNoRationalSeries) {
  const char* declined[] = {"1/x",     "ln(x)", "exp(1/x)", "x*cot(x)", "exp(1 + x)", "sin(y + x)",
                            "x^(1/2)", "pi*x",  "2^x",      "x^x",      "1.5*x",      "sin(x)/x"};
  for (const char* text : declined)
    EXPECT_EQ(exact_derivative_values(parse(text), x_var, num(0), 3).status, ExactSeries::Status::NotRational) << text;
  EXPECT_EQ(exact_derivative_values(parse("exp(x)"), x_var, flt(0.0), 3).status, ExactSeries::Status::NotRational);
  EXPECT_EQ(exact_derivative_values(parse("exp(x)"), x_var, parse("y"), 3).status, ExactSeries::Status::NotRational);
  // Values at 1: ln about 1, a rational power of a base that is 1 there.
  EXPECT_EQ(exact_derivative_values(parse("ln(x)"), x_var, num(1), 4).values,
            (std::vector<mpq_class>{0, 1, -1, 2, -6}));
}

// B_0 … B_m from Σ_{k=0…j} C(j + 1, k)·B_k = 0 for j ≥ 1.
std::vector<mpq_class> bernoulli_numbers(std::size_t m) {
  std::vector<mpq_class> b(m + 1);
  b[0] = 1;
  for (std::size_t j = 1; j <= m; ++j) {
    mpq_class total;
    mpz_class binomial = 1;  // C(j + 1, k)
    for (std::size_t k = 0; k < j; ++k) {
      total += binomial * b[k];
      binomial = binomial * static_cast<unsigned long>(j + 1 - k) / static_cast<unsigned long>(k + 1);
    }
    b[j] = -total / static_cast<unsigned long>(j + 1);
  }
  return b;
}

// The Taylor coefficients of tan x (hyperbolic: tanh x) at 0 through x^n:
// the coefficient of x^(2j−1) is ±4^j·(4^j − 1)·B_2j/(2j)!, the sign
// (−1)^(j−1) for tan and + for tanh.
std::vector<mpq_class> tangent_coefficients(std::size_t n, bool hyperbolic) {
  const std::vector<mpq_class> b = bernoulli_numbers(n + 1);
  std::vector<mpq_class> c(n + 1);
  mpz_class factorial = 1;
  for (std::size_t k = 1; k <= n + 1; ++k) {
    factorial *= static_cast<unsigned long>(k);
    if (k % 2 != 0 || k - 1 > n) continue;
    mpz_class four_j;
    mpz_ui_pow_ui(four_j.get_mpz_t(), 2, static_cast<unsigned long>(k));
    mpq_class v = four_j * (four_j - 1) * b[k] / factorial;
    if (!hyperbolic && (k / 2) % 2 == 0) v = -v;
    c[k - 1] = v;
  }
  return c;
}

TEST(ExactSeries, TangentSeriesMatchBernoulliNumbers) {
  // Orders past 67 reach binomials beyond a machine word; tan(x/3) has a
  // fractional inner derivative, tan(2·x) an integer one other than 1.
  struct Case {
    const char* text;
    bool hyperbolic;
    mpq_class scale;  // the argument's factor: coefficient k scales by scale^k
  };
  const Case cases[] = {{"tan(x)", false, 1}, {"tanh(x)", true, 1}, {"tan(2*x)", false, 2}, {"tan(x/3)", false, mpq_class(1, 3)}};
  constexpr std::uint32_t kOrder = 101;
  for (const Case& c : cases) {
    const std::vector<mpq_class> reference = tangent_coefficients(kOrder, c.hyperbolic);
    const std::vector<Expression> coefficients = power_series_coefficients(parse(c.text), x_var, num(0), kOrder);
    ASSERT_EQ(coefficients.size(), kOrder + 1) << c.text;
    mpq_class power = 1;
    for (std::uint32_t k = 0; k <= kOrder; ++k, power *= c.scale) {
      const mpq_class expected = reference[k] * power;
      EXPECT_EXPR(coefficients[k], rational_expression(expected)) << c.text << " coefficient " << k;
    }
  }
  // The Taylor polynomial holds the same coefficients.
  const Expression polynomial = taylor_series(parse("tan(x)"), x_var, num(0), 20);
  const std::vector<mpq_class> reference = tangent_coefficients(20, false);
  std::vector<Expression> terms;
  for (std::uint32_t k = 1; k <= 20; k += 2)
    terms.push_back(simplify_multiplication(
        std::vector{rational_expression(reference[k]), simplify_power(x, num(k))}));
  EXPECT_EXPR(polynomial, simplify_addition(terms).simplify());
}

TEST(ExactSeries, OrderBoundCasesEndWithTheirSeries) {
  // tan to order 1000: the last coefficient is the tangent number over 999!.
  auto tan = power_series_coefficients(parse("tan(x)"), x_var, num(0), 1000);
  ASSERT_EQ(tan.size(), 1001u);
  EXPECT_EXPR(tan[3], Expression::rational(1, 3));
  EXPECT_TRUE(tan[999].is_number() && !is_zero(tan[999]));
  EXPECT_TRUE(is_zero(tan[1000]));
  // sin(x)/x divides two exact series; exp(1/x) has none.
  auto sinc = power_series_coefficients(parse("sin(x)/x"), x_var, num(0), 1000);
  EXPECT_EXPR(sinc[2], Expression::rational(-1, 6));
  EXPECT_TRUE(sinc[1000].is_number() && !is_zero(sinc[1000]));
  auto essential = power_series_coefficients(parse("exp(1/x)"), x_var, num(0), 1000);
  EXPECT_TRUE(essential[1000].is_function("taylor_coefficient"));
}

}  // namespace
}  // namespace calculus_test
