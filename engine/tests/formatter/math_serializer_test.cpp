/*
 * Checks that expressions written as type-tagged JSON read back as the same expressions, and that
 * unsupported values and malformed text give the right kind of error. Tables pin exact output, and
 * a seeded generator sends random trees through the compact and the pretty writer and back through
 * the parser. Two filters sit between generator and round trip: one drops trees containing floats
 * that are not finite, the other drops nested products, which the canonical constructors used in
 * reading would flatten.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "core/long_integer_digits.hpp"
#include "fixtures.hpp"
#include "formatter/json/expression_json.hpp"
#include "formatter/serialization/math_serializer.hpp"
#include "core/matrix.hpp"

using namespace quorvane;
using namespace quorvane::test;

namespace {

// On failure the debug text of the error takes the place of the JSON, so a table row shows the
// reason as a mismatch.
std::string compact(const Expression& e) {
  auto r = MathSerializer::stringify_compact(e);
  return r ? r.value() : r.error().fmt_debug();
}

// The error is read only when the expectation fails, as the streamed message is evaluated just
// then. A default expression is returned in that case, so the calling test goes on.
Expression parsed(std::string_view json) {
  auto r = MathSerializer::parse(json);
  EXPECT_TRUE(r) << r.error().fmt_debug();
  return r ? r.value() : Expression();
}

TEST(MathSerializer, WritesWhatTheRecordHolds) {
  // The whole rationals are chosen at number boundaries: -2^63 is the lowest signed 64-bit value,
  // and 2^53 + 1 = 9007199254740993 is the first positive integer a double cannot hold, so any
  // detour through a float would change its last digit.
  const std::vector<std::pair<Expression, const char*>> cases = {
      // A rational exactly, as numerator times denominator to the -1.
      {Expression::rational(-1, 3),
       R"({"type":"Mul","factors":[{"type":"Number","value":-1},{"type":"Pow","base":{"type":"Number","value":3},"exponent":{"type":"Number","value":-1}}]})"},
      {Expression::number(Number::big_integer(mpz_class(-5))), R"({"type":"Number","value":-5})"},
      // A whole rational is its integer.
      {Expression::number(Number::rational(mpq_class(-(mpz_class(1) << 63)))),
       R"({"type":"Number","value":-9223372036854775808})"},
      {Expression::number(Number::rational(mpq_class((mpz_class(1) << 53) + 1))),
       R"({"type":"Number","value":9007199254740993})"},
      {Expression::rational(6, 1), R"({"type":"Number","value":6})"},
      {Expression::symbol(Symbol::matrix("A")), R"({"type":"Symbol","name":"A"})"},
      {limit(sym("x"), "x", num(0), LimitDirection::Left),
       R"({"type":"Limit","expression":{"type":"Symbol","name":"x"},"variable":"x","approach":{"type":"Number","value":0},"direction":"Left"})"},
      // Integers beyond 64 bits are written with their exact digits.
      {Expression::big_integer(mpz_class(1) << 64), R"({"type":"Number","value":18446744073709551616})"},
      {Expression::number(Number::rational(mpq_class(mpz_class(1) << 63))),
       R"({"type":"Number","value":9223372036854775808})"},
      {Expression::big_integer(-(mpz_class(10) << 70)), R"({"type":"Number","value":-11805916207174113034240})"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(compact(input), expected);
  EXPECT_EQ(MathSerializer::stringify(raw_pow(sym("x"), num(2))).value(),
            "{\n  \"type\": \"Pow\",\n  \"base\": {\n    \"type\": \"Symbol\",\n    \"name\": \"x\"\n  },\n"
            "  \"exponent\": {\n    \"type\": \"Number\",\n    \"value\": 2\n  }\n}");
}

TEST(MathSerializer, RefusesWhatTheRecordCannotHold) {
  // Unsupported values inside a call must fail the whole tree, which the two rows with f check.
  // Among calculus nodes, sums and products are refused although limits, derivatives and integrals
  // can be written.
  const std::vector<Expression> cases = {
      // JSON has no infinity or NaN, and null would not read back.
      Expression::floating(NAN),
      Expression::floating(INFINITY),
      call("f", {Expression::floating(-INFINITY)}),
      Expression::set({num(1)}),
      Expression::matrix(Matrix(IdentityMatrixData{2})),
      Expression::relation(sym("x"), num(1), RelationType::Equal),
      Expression::piecewise({{{sym("x"), sym("c")}}, std::nullopt}),
      Expression::interval(num(0), num(1), true, true),
      Expression::calculus(SumForm{sym("i"), Symbol("i"), num(1), sym("n")}),
      call("f", {Expression::calculus(ProductForm{sym("i"), Symbol("i"), num(1), sym("n")})}),
  };
  for (const Expression& e : cases) {
    for (auto r : {MathSerializer::stringify_compact(e), MathSerializer::stringify(e)}) {
      ASSERT_FALSE(r) << e.fmt_debug();
      EXPECT_EQ(r.error().kind(), SerializationError::Kind::UnsupportedType);
      // Only the start of the message is compared, leaving the wording after it free.
      EXPECT_TRUE(r.error().fmt_debug().starts_with("UnsupportedType(\""));
    }
  }
}

// Integers of any size and rationals come back exactly, also past the
// float range.
TEST(MathSerializer, ExactNumbersRoundTrip) {
  const mpz_class big("-123456789012345678901234567890123456789");
  mpz_class ten_309, ten_400;
  // 10^309 lies just above the largest double, about 1.8 · 10^308, so it would become infinity if
  // it passed through one.
  mpz_ui_pow_ui(ten_309.get_mpz_t(), 10, 309);
  mpz_ui_pow_ui(ten_400.get_mpz_t(), 10, 400);
  const Expression third = Expression::rational(1, 3);
  // 10^309 / (10^400 + 1) cannot be reduced: the denominator ends in 1, so it shares neither 2 nor
  // 5 with the numerator. Both parts therefore keep their full size.
  for (const Expression& e : {Expression::big_integer(mpz_class(1) << 64), Expression::big_integer(big),
                              Expression::add({sym("x"), Expression::big_integer(mpz_class(1) << 200)}),
                              Expression::big_integer(ten_309), Expression::big_integer(-ten_400), third,
                              Expression::rational(-7, 2), Expression::big_rational(mpq_class(ten_309, ten_400 + 1)),
                              Expression::mul({third, sym("x")}), Expression::add({sym("x"), third}),
                              Expression::pow(sym("x"), third)}) {
    for (auto text : {MathSerializer::stringify_compact(e), MathSerializer::stringify(e)}) {
      ASSERT_TRUE(text) << e.fmt_debug();
      const auto back = MathSerializer::parse(text.value());
      ASSERT_TRUE(back) << text.value();
      // Comparing the debug text makes the check independent of how equality treats numbers.
      EXPECT_EQ(back.value().fmt_debug(), e.fmt_debug());
    }
  }
}

TEST(MathSerializer, ReadsBack) {
  // A rational written by earlier versions as its float still reads, as that float.
  EXPECT_EQ(parsed(R"({"type":"Float","value":0.3333333333333333})"), Expression::floating(1.0 / 3.0));
  // An integer literal past the float range has no float value.
  EXPECT_EQ(MathSerializer::parse(R"({"type":"Float","value":1)" + std::string(400, '0') + "}").error().fmt_debug(),
            "InvalidFormat(\"number out of range\")");
  // Reading gives what the canonical constructor gives for the same terms, also for an empty list
  // or a single term.
  EXPECT_EQ(parsed(R"({"type":"Add","terms":[]})"), Expression::add(std::vector<Expression>{}));
  EXPECT_EQ(parsed(R"({"type":"Add","terms":[{"type":"Symbol","name":"x"}]})"), Expression::add(std::vector{sym("x")}));
  EXPECT_EQ(parsed(R"({"type":"Mul","factors":[{"type":"Number","value":2},{"type":"Symbol","name":"x"}]})"),
            Expression::mul({num(2), sym("x")}));
  // A Float record stays a float even when its value is whole.
  const Expression two = parsed(R"({"type":"Float","value":2.0})");
  EXPECT_TRUE(two.is_float());
  EXPECT_EQ(parsed(R"({"type":"Derivative","expression":{"type":"Symbol","name":"f"},"variable":"x","order":0})"),
            Expression::derivative(sym("f"), Symbol("x"), 0));
  EXPECT_EQ(parsed(R"({"type":"Integral","integrand":{"type":"Symbol","name":"f"},"variable":"x","bounds":null})"),
            Expression::integral(sym("f"), Symbol("x")));
  // A node may also be an array holding the index of its type and then its fields in order:
  // [2,"f"] reads as the symbol f and [0,0] as the number 0.
  const Expression right =
      parsed(R"({"type":"Limit","expression":[2,"f"],"variable":"x","approach":[0,0],"direction":"Right"})");
  EXPECT_EQ(right, limit(sym("f"), "x", num(0), LimitDirection::Right));
}

TEST(MathSerializer, ReaderFailuresAreInvalidFormat) {
  const auto error = MathSerializer::parse("abc").error();
  EXPECT_EQ(error.fmt_debug(), "InvalidFormat(\"expected value at line 1 column 1\")");
  // A number in quotes is refused, not converted.
  EXPECT_EQ(MathSerializer::parse(R"({"type":"Number","value":"5"})").error().fmt_debug(),
            "InvalidFormat(\"invalid type: string \\\"5\\\", expected i64\")");
  // A float that is not finite is written null and refused on reading.
  EXPECT_EQ(MathSerializer::parse(compact(Expression::floating(INFINITY))).error().kind(),
            SerializationError::Kind::InvalidFormat);
  EXPECT_EQ(SerializationError::unsupported_type("a\x1b").fmt_debug(), "UnsupportedType(\"a\\u{1b}\")");
}

TEST(MathSerializer, IntegersBeyond64BitsReadBackWithinTheDigitBound) {
  const auto number = [](std::size_t digits) { return R"({"type":"Number","value":)" + std::string(digits, '9') + "}"; };
  // Exactly the permitted number of digits still reads.
  EXPECT_EQ(parsed(number(kMaxLongIntegerDigits)),
            Expression::big_integer(mpz_class(std::string(kMaxLongIntegerDigits, '9'), 10)));
  // The digits of all integers of one document count together.
  const std::string half(kMaxLongIntegerDigits / 2 + 1, '9');
  const std::string two = R"({"type":"Add","terms":[{"type":"Number","value":)" + half +
                          R"(},{"type":"Number","value":-)" + half + "}]}";
  for (const std::string& text : {number(kMaxLongIntegerDigits + 1), two}) {
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with this text. The column is left out because it differs between the two inputs.
    EXPECT_EQ(MathSerializer::parse(text).error().fmt_debug().rfind(
                  "InvalidFormat(\"more than 10000000 digits of integers beyond 64 bits at line 1 column ", 0),
              0u);
  }
}

TEST(MathSerializer, DepthGuard) {
  Expression e = sym("x");
  for (int i = 0; i < 1000; ++i) e = call("f", {e});
  EXPECT_TRUE(MathSerializer::stringify(e));
  // The 1001st call crosses the depth limit that 1000 calls still meet.
  e = call("f", {e});
  EXPECT_EQ(MathSerializer::stringify(e).error().kind(), SerializationError::Kind::SerializationError);
  // The conversion to record data refuses the tree as well, before any text is involved.
  EXPECT_FALSE(MathSerializer::expression_to_data(e));
}

// Random expressions of every kind the record holds, built canonically.
class RandomExpressions {
 public:
  explicit RandomExpressions(std::uint32_t seed) : rng_(seed) {}

  // Depth is the remaining budget. Children are made with one less, and at zero or below only the
  // first four kinds, which have no children, can be picked, so the recursion ends. The
  // constructors may simplify, so the result need not be of the kind that was picked.
  Expression make(int depth) {
    const int kind = depth <= 0 ? pick(4) : pick(14);
    switch (kind) {
      // Half of the integers are small, 0 to 999. The others use all 32 bits as a signed value, so
      // 4294967295 becomes -1 and negative numbers occur.
      case 0: return num(pick(2) ? static_cast<std::int64_t>(rng_()) % 1000 : static_cast<std::int32_t>(rng_()));
      case 1: return Expression::floating(random_float());
      case 2: return sym(kNames[pick(4)]);
      // Relies on the values 0 to 8 of the enumeration being constants that the record can write
      // and read.
      case 3: return Expression::constant(static_cast<MathConstant>(pick(9)));
      case 4: return Expression::add(list(depth));
      case 5: return Expression::mul(list(depth));
      case 6: return Expression::pow(make(depth - 1), make(depth - 1));
      case 7: return Expression::function(kNames[pick(4)], list(depth));
      case 8: return Expression::complex(make(depth - 1), make(depth - 1));
      case 9: return Expression::derivative(make(depth - 1), Symbol(kNames[pick(4)]), static_cast<std::uint32_t>(rng_()));
      case 10: return Expression::integral(make(depth - 1), Symbol("x"));
      case 11: return Expression::definite_integral(make(depth - 1), Symbol("t"), make(depth - 1), make(depth - 1));
      case 12:
        return Expression::calculus(
            LimitForm{make(depth - 1), Symbol("x"), make(depth - 1), static_cast<LimitDirection>(pick(3))});
      default: return Expression::method_call(make(depth - 1), "m", list(depth));
    }
  }

 private:
  // The last two names hold a non-ASCII letter, a quote, a backslash, a newline and a control
  // character, so that string escaping is tested in both directions.
  static constexpr const char* kNames[] = {"x", "y", "\xce\xb1\"\\", "f\n\x01"};

  // Gives 0 to n - 1; n must be positive, as it is the divisor.
  int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }

  // Yields zero to three items, so empty argument lists and empty sums are covered too.
  std::vector<Expression> list(int depth) {
    std::vector<Expression> items(static_cast<std::size_t>(pick(4)));
    for (auto& item : items) item = make(depth - 1);
    return items;
  }

  // Random bits reach magnitudes across the whole double range, including subnormal ones. Patterns
  // for infinity or NaN are drawn again. memcpy reads the bits as a double without breaking the
  // aliasing rules.
  double random_float() {
    while (true) {
      const std::uint64_t bits = (std::uint64_t{rng_()} << 32) | rng_();
      double value;
      std::memcpy(&value, &bits, sizeof value);
      // Half of the results are replaced by tame values: picks of 3 and 18 give 3 · 2^-2 = 0.75.
      // The exponent runs from -20 to 19.
      if (std::isfinite(value)) return pick(2) ? value : std::ldexp(static_cast<double>(pick(1000)), pick(40) - 20);
    }
  }

  std::mt19937 rng_;
};

// Floats that are not finite are written null (refused on reading), by
// design; every other value the record holds comes back exactly, rationals
// and big integers included.
bool record_holds_exactly(const Expression& e) {
  // The leaves are finite, so a value that is not finite must come from folding in a constructor.
  // Searching the text is reliable because quotes inside names are escaped and cannot form this
  // pattern.
  std::string full;
  EXPECT_FALSE(write_expression_json(full, e, JsonLayout::Compact));
  return full.find("\"Float\":null") == std::string::npos;
}

// A product holding a product: a factor whose simplification was a product
// stays one nested factor in the canonical product, and reading the tree
// back through the canonical constructors flattens it.
bool holds_nested_product(const Expression& e) {
  auto any = [](std::span<const Expression> parts) {
    for (const Expression& p : parts)
      if (holds_nested_product(p)) return true;
    return false;
  };
  switch (e.kind()) {
    case ExprKind::Mul:
      // Looks one level down, where 2 · (x · y) is caught; the call after the loop searches
      // deeper.
      for (const Expression& f : e.operands())
        if (f.is_mul()) return true;
      return any(e.operands());
    case ExprKind::Add:
    case ExprKind::Set: return any(e.operands());
    case ExprKind::Pow: return holds_nested_product(e.base()) || holds_nested_product(e.exponent());
    case ExprKind::Function: return any(e.function_args());
    case ExprKind::Complex:
      return holds_nested_product(e.complex_data().real) || holds_nested_product(e.complex_data().imag);
    case ExprKind::MethodCall:
      return holds_nested_product(e.method_call_data().object) || any(e.method_call_data().args);
    case ExprKind::Calculus:
      // The last branch takes the forms with a start and an end. A new form without those members
      // would fail to compile here, so it cannot slip past the search.
      return std::visit(
          [&](const auto& form) {
            using F = std::decay_t<decltype(form)>;
            if constexpr (std::is_same_v<F, IntegralForm>) {
              return holds_nested_product(form.integrand) ||
                     (form.bounds && (holds_nested_product(form.bounds->first) || holds_nested_product(form.bounds->second)));
            } else if constexpr (std::is_same_v<F, LimitForm>) {
              return holds_nested_product(form.expression) || holds_nested_product(form.point);
            } else if constexpr (std::is_same_v<F, DerivativeForm>) {
              return holds_nested_product(form.expression);
            } else {
              return holds_nested_product(form.expression) || holds_nested_product(form.start) ||
                     holds_nested_product(form.end);
            }
          },
          e.calculus_data().form());
    default: return false;
  }
}

TEST(MathSerializer, WriteThenReadGivesTheSameExpression) {
  RandomExpressions random(20240611);
  int checked = 0;
  for (int i = 0; i < 4000; ++i) {
    const Expression e = random.make(4);
    // Both conditions describe trees for which an exact return is not expected; skipped trees are
    // not counted.
    if (!record_holds_exactly(e) || holds_nested_product(e)) continue;
    ++checked;
    for (auto text : {MathSerializer::stringify_compact(e), MathSerializer::stringify(e)}) {
      ASSERT_TRUE(text) << e.fmt_debug();
      auto back = MathSerializer::parse(text.value());
      ASSERT_TRUE(back) << back.error().fmt_debug() << "\n" << text.value();
      ASSERT_EQ(back.value(), e) << text.value();
    }
  }
  // Guards against the filters emptying the test: more than half of the 4000 trees must have been
  // compared.
  EXPECT_GT(checked, 2000);
}

}  // namespace
