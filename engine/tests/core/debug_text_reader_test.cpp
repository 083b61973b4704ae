/*
 * Checks that the reader of debug text inverts fmt_debug and accepts nothing but its exact
 * spelling. A seeded generator builds raw trees over the expression variants; each is printed,
 * read back and printed again, and the two texts must agree. Further tests cover a power too large
 * to evaluate, a list of malformed or non-canonical texts, and the bounds on nesting depth and on
 * the digits of long numbers.
 */
#include "core/debug_text_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/expression_data.hpp"
#include "core/long_integer_digits.hpp"
#include "core/matrix.hpp"

namespace quorvane {
namespace {

// Random raw trees that use every variant, number kind, symbol type and
// matrix form the debug text can show.
class RandomTrees {
 public:
  explicit RandomTrees(std::uint32_t seed) : rng_(seed) {}

  // Each nested call passes depth - 1, which ends the recursion; draws 12 and 13 fall to the
  // default, so a branch can also stop early and trees come out uneven.
  Expression make(int depth) {
    if (depth == 0) return leaf();
    switch (pick(14)) {
      case 0: return Expression::raw_add(list(depth));
      case 1: return Expression::raw_mul(list(depth));
      case 2: return Expression::raw_pow(make(depth - 1), make(depth - 1));
      case 3: return Expression::function(pick_name(), list(depth));
      case 4: return Expression::set(list(depth));
      case 5: return Expression::complex(make(depth - 1), make(depth - 1));
      case 6: return Expression::matrix(matrix(depth));
      // The cast covers enumerator values 0 to 9, so the argument of pick has to follow the number
      // of relation types; the casts for constants and limit directions depend on their enums in
      // the same way.
      case 7: return Expression::relation(make(depth - 1), make(depth - 1), static_cast<RelationType>(pick(10)));
      case 8: {
        PiecewiseData data;
        // Zero to two pieces are drawn, so a piecewise without pieces, with or without a default,
        // is part of the round trip.
        for (std::size_t i = pick(3); i > 0; --i) data.pieces.emplace_back(make(depth - 1), make(depth - 1));
        if (pick(2)) data.default_value = make(depth - 1);
        return Expression::piecewise(std::move(data));
      }
      case 9: return Expression::interval(make(depth - 1), make(depth - 1), pick(2), pick(2));
      case 10: return Expression::method_call(make(depth - 1), pick_name(), list(depth));
      case 11: return Expression::calculus(calculus(depth));
      default: return leaf();
    }
  }

 private:
  // The distribution includes both ends, hence n - 1. n must be at least 1, because 0 would wrap
  // to the largest size_t.
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  std::string pick_name() {
    // Besides plain names the list holds a quote, a backslash, a tab, a control character,
    // non-ASCII letters and an e with a combining accent, so that escaping has to survive the
    // round trip in names of symbols, functions and methods.
    static const char* names[] = {"x", "y", "sin", "θ", "a\"b", "back\\slash", "tab\there", "π", "e\u0301", "zero\x01"};
    return names[pick(std::size(names))];
  }

  Symbol symbol() {
    const std::string name = pick_name();
    switch (pick(4)) {
      case 0: return Symbol::scalar(name);
      case 1: return Symbol::matrix(name);
      case 2: return Symbol::operator_(name);
      default: return Symbol::quaternion(name);
    }
  }

  Expression leaf() {
    switch (pick(8)) {
      // A default-constructed distribution runs from 0 to the largest int64, so negative values
      // come only from the float, big integer and rational leaves.
      case 0: return Expression::integer(std::uniform_int_distribution<std::int64_t>()(rng_));
      case 1: {
        // Edge values for printing: negative zero, the smallest subnormal, the largest finite
        // double, infinity, NaN, and a fraction that has no finite binary form.
        static const double floats[] = {2.5, -0.0, 1e16, 1e-7, 5e-324, 1.7976931348623157e308,
                                        std::numeric_limits<double>::infinity(), -1.0 / 3.0,
                                        std::numeric_limits<double>::quiet_NaN()};
        return Expression::floating(floats[pick(std::size(floats))]);
      }
      case 2: return Expression::big_integer(mpz_class("-123456789012345678901234567890"));
      case 3: return Expression::rational(-7, 12);
      case 4: return Expression::constant(static_cast<MathConstant>(pick(9)));
      default: return Expression::symbol(symbol());
    }
  }

  std::vector<Expression> list(int depth) {
    // Zero to three items, so empty argument lists, sets and diagonals occur too.
    std::vector<Expression> items;
    for (std::size_t i = pick(4); i > 0; --i) items.push_back(make(depth - 1));
    return items;
  }

  Matrix matrix(int depth) {
    const std::uint64_t n = 1 + pick(3);
    // A triangle with its diagonal has n·(n + 1)/2 entries, for example 6 for n = 3. The
    // triangular and symmetric forms store just these, and the element count has to agree with the
    // size.
    auto packed = [&] {
      std::vector<Expression> e;
      for (std::uint64_t i = 0; i < n * (n + 1) / 2; ++i) e.push_back(make(depth - 1));
      return e;
    };
    switch (pick(9)) {
      case 0: {
        std::vector<std::vector<Expression>> rows(n);
        for (auto& row : rows)
          for (int j = 0; j < 2; ++j) row.push_back(make(depth - 1));
        return Matrix::dense(std::move(rows));
      }
      case 1: return Matrix(IdentityMatrixData{n});
      // One more column than rows, so that swapped dimensions would show in the text.
      case 2: return Matrix(ZeroMatrixData{n, n + 1});
      case 3: return Matrix(DiagonalMatrixData{list(depth)});
      case 4: return Matrix(ScalarMatrixData{n, make(depth - 1)});
      case 5: return Matrix(UpperTriangularMatrixData{n, packed()});
      case 6: return Matrix(LowerTriangularMatrixData{n, packed()});
      case 7: return Matrix(SymmetricMatrixData{n, packed()});
      default: return Matrix(PermutationMatrixData{{2, 0, 1}});
    }
  }

  CalculusData calculus(int depth) {
    switch (pick(5)) {
      case 0: return DerivativeForm{make(depth - 1), symbol(), static_cast<std::uint32_t>(pick(4))};
      case 1: {
        IntegralForm f{make(depth - 1), symbol(), std::nullopt};
        // Without bounds the integral is indefinite; both forms need to be read back.
        if (pick(2)) f.bounds.emplace(make(depth - 1), make(depth - 1));
        return f;
      }
      case 2: return LimitForm{make(depth - 1), symbol(), make(depth - 1), static_cast<LimitDirection>(pick(3))};
      case 3: return SumForm{make(depth - 1), symbol(), make(depth - 1), make(depth - 1)};
      default: return ProductForm{make(depth - 1), symbol(), make(depth - 1), make(depth - 1)};
    }
  }

  // One stream feeds every draw, so adding or reordering a draw changes all later trees for the
  // same seed.
  std::mt19937 rng_;
};

TEST(DebugTextReader, ReadsBackEveryVariantExactly) {
  RandomTrees random(7);
  for (int i = 0; i < 2000; ++i) {
    const Expression e = random.make(4);
    const std::string text = e.fmt_debug();
    const auto back = read_debug_text(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Comparing texts also distinguishes -0.0 from 0.0 and lets NaN match itself, which comparing
    // doubles would not do.
    EXPECT_EQ(back->fmt_debug(), text);
  }
}

TEST(DebugTextReader, KeepsRawTreesUnevaluated) {
  // 7^4000000000 has more than three billion digits, so the reader must rebuild the power as a raw
  // node and never evaluate it.
  const Expression huge = Expression::raw_pow(Expression::integer(7), Expression::integer(4000000000));
  const auto back = read_debug_text(huge.fmt_debug());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->kind(), ExprKind::Pow);
}

TEST(DebugTextReader, RefusesEverythingElse) {
  // Many entries are one small step from valid text: a trailing space, a plus sign, a leading
  // zero, a missing space after a comma, an integer one above the int64 maximum, the unreduced
  // 2/4. Others break the data itself, such as rows of unequal length, one element for a symmetric
  // matrix of size 2, or a permutation that repeats 0.
  const char* refused[] = {
      "",
      "x + 1",
      "Number(Integer(5)) ",
      "Number(Integer(5))Number(Integer(5))",
      "Number(Integer(+5))",
      "Number(Integer(05))",
      "Number(Integer(9223372036854775808))",
      "Number(Float(1))",
      "Number(Float(1e+16))",
      "Number(Rational(Ratio { numer: 2, denom: 4 }))",
      "Number(Rational(Ratio { numer: 1, denom: 0 }))",
      "Number(Rational(Ratio { numer: 1, denom: -2 }))",
      "Symbol(Symbol { name: \"x\", symbol_type: Vector })",
      "Symbol(Symbol { name: \"x, symbol_type: Scalar })",
      "Add([Number(Integer(1)),Number(Integer(2))])",
      "Constant(Tau)",
      "Matrix(Identity(IdentityMatrixData { size: 16777217 }))",
      "Matrix(Dense(MatrixData { rows: [[Number(Integer(1))], []] }))",
      "Matrix(Symmetric(SymmetricMatrixData { size: 2, elements: [Number(Integer(1))] }))",
      "Matrix(Permutation(PermutationMatrixData { permutation: [0, 0] }))",
      "Calculus(Derivative { expression: Number(Integer(1)), variable: Symbol { name: \"x\", symbol_type: "
      "Scalar }, order: 1001 })",
      "Function { name: \"f\", args: [Number(Integer(1))]",
  };
  for (const char* text : refused) EXPECT_FALSE(read_debug_text(text).has_value()) << text;
}

TEST(DebugTextReader, DeepTreesWithinTheBoundReadBackOthersAreRefused) {
  // Wraps a symbol in the given number of calls, so the tree is levels + 1 nodes deep. The checks
  // take one call fewer and one more than the limit.
  auto chain = [](int levels) {
    Expression e = Expression::symbol("x");
    for (int i = 0; i < levels; ++i) e = Expression::function("f", {e});
    return e.fmt_debug();
  };
  EXPECT_TRUE(read_debug_text(chain(static_cast<int>(kMaxExpressionDepth) - 1)).has_value());
  EXPECT_FALSE(read_debug_text(chain(static_cast<int>(kMaxExpressionDepth) + 1)).has_value());
  // A long run of opening parentheses must end in a refusal rather than exhaust the stack.
  EXPECT_FALSE(read_debug_text(std::string(1000000, '(')).has_value());
}

TEST(DebugTextReader, LongNumbersWithinTheDigitBoundReadBackOthersAreRefused) {
  const auto big = [](std::size_t digits) { return "Number(BigInteger(" + std::string(digits, '7') + "))"; };
  // The numerator is all ones, so neither 2 nor 5 divides it, while the denominator 2·10^k has no
  // other prime factors. The fraction is therefore in lowest terms and cannot be refused as
  // unreduced; denom must be at least 1.
  const auto fraction = [](std::size_t numer, std::size_t denom) {
    return "Number(Rational(Ratio { numer: " + std::string(numer, '1') + ", denom: 2" + std::string(denom - 1, '0') +
           " }))";
  };
  EXPECT_TRUE(read_debug_text(big(kMaxLongIntegerDigits)).has_value());
  EXPECT_FALSE(read_debug_text(big(kMaxLongIntegerDigits + 1)).has_value());
  // Numerator and denominator count together, and so do all numbers of one text.
  EXPECT_FALSE(read_debug_text(fraction(kMaxLongIntegerDigits / 2, kMaxLongIntegerDigits / 2 + 1)).has_value());
  // Each number alone is within the bound, but two of them exceed it: for an even bound B they
  // hold B + 2 digits together.
  const std::string half = big(kMaxLongIntegerDigits / 2 + 1);
  EXPECT_FALSE(read_debug_text("Add([" + half + ", " + half + "])").has_value());
}

}  // namespace
}  // namespace quorvane
