#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <regex>
#include <set>
#include <string>

#include "builders.hpp"
#include "core/compared_numbers.hpp"
#include "core/exact_number_calls.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/debug_text_order.hpp"
#include "simplify/like_terms.hpp"

using namespace quorvane;
using namespace quorvane::testing;

namespace {

struct OrderCase {
  const char* what;
  Expression a, b;
  Ordering expected;
};

TEST(CanonicalOrder, Cases) {
  const Expression nan = flt(std::nan(""));
  const std::vector<OrderCase> cases = {
      {"number before symbol", num(5), sym("a"), Ordering::Less},
      {"integer and float equal", num(2), flt(2.0), Ordering::Equal},
      {"big integer by value", big("100000000000000000000"), num(INT64_MAX), Ordering::Greater},
      {"negative big integer by value", big("-100000000000000000000"), num(INT64_MIN), Ordering::Less},
      {"big integers beyond f64 precision", big("100000000000000000001"), big("100000000000000000000"),
       Ordering::Greater},
      {"whole rational equals its integer", rat(4, 2), num(2), Ordering::Equal},
      {"whole rational equals its big integer", Expression::big_rational(mpq_class(mpz_class("100000000000000000000"))),
       big("100000000000000000000"), Ordering::Equal},
      {"NaN equal to numbers", nan, num(3), Ordering::Equal},
      {"half before one", rat(1, 2), num(1), Ordering::Less},
      {"shorter name first", sym("x"), sym("xy"), Ordering::Less},
      {"byte order", sym("X"), sym("a"), Ordering::Less},
      {"symbol type ignored", sym("x"), matrix_sym("x"), Ordering::Equal},
      {"sums by first term", raw_add({sym("a"), sym("z")}), raw_add({sym("x"), sym("y")}), Ordering::Less},
      {"level first terms: the next ones decide", raw_add({sym("x"), sym("y")}), raw_add({sym("x"), sym("z")}),
       Ordering::Less},
      {"level products: the next factors decide", raw_mul({num(6), sym("x"), sym("z")}),
       raw_mul({num(6), sym("x"), sym("y")}), Ordering::Greater},
      {"level elements: the shorter first", raw_mul({sym("x"), sym("y")}), raw_mul({sym("x"), sym("y"), sym("z")}),
       Ordering::Less},
      {"equal sums", raw_add({sym("x"), sym("y")}), raw_add({sym("x"), sym("y")}), Ordering::Equal},
      {"empty sum first", raw_add({}), raw_add({sym("x"), sym("y")}), Ordering::Less},
      {"fewer arguments first", call("f", {sym("x")}), call("f", {sym("x"), sym("y")}), Ordering::Less},
      {"function names", call("f", {sym("x")}), call("g", {sym("x")}), Ordering::Less},
      {"noncommutative arguments tie", call("f", {matrix_sym("A")}), call("f", {matrix_sym("B")}), Ordering::Equal},
      {"power before call", raw_pow(sym("x"), num(2)), call("sin", {sym("x")}), Ordering::Less},
      {"call before product", call("sin", {sym("x")}), raw_mul({num(2), sym("x")}), Ordering::Less},
      {"product before sum", raw_mul({num(2), sym("x")}), raw_add({sym("a"), sym("b")}), Ordering::Less},
      {"power before set", raw_pow(sym("x"), num(2)), Expression::set({sym("x")}), Ordering::Less},
      {"power texts", raw_pow(sym("x"), num(10)), raw_pow(sym("x"), num(2)), Ordering::Less},
      {"bases first", raw_pow(sym("x"), num(2)), raw_pow(sym("y"), num(2)), Ordering::Less},
      {"constant before power", Expression::pi(), raw_pow(sym("x"), num(2)), Ordering::Less},
  };
  for (const OrderCase& c : cases) {
    EXPECT_EQ(expression_order(c.a, c.b), c.expected) << c.what;
    const Ordering flipped = static_cast<Ordering>(-static_cast<int>(c.expected));
    EXPECT_EQ(expression_order(c.b, c.a), flipped) << c.what << " (swapped)";
  }
}

TEST(CanonicalOrder, SortIsStableAndSafeWithInconsistentOrders) {
  std::vector<Expression> items = {sym("y"), flt(2.0), num(2), sym("x"), rat(1, 2)};
  sort_canonical(items);
  EXPECT_EQ(text(Expression::raw_add(items)), text(raw_add({rat(1, 2), flt(2.0), num(2), sym("x"), sym("y")})));

  // NaN is equal to every number while the others are ordered: any
  // arrangement will do, but every element must stay exactly once.
  for (std::size_t n : {5u, 21u, 300u}) {
    std::vector<Expression> mixed;
    for (std::size_t i = 0; i < n; ++i)
      mixed.push_back(i % 3 == 0 ? flt(std::nan("")) : num(static_cast<std::int64_t>((i * 7919) % 101)));
    sort_canonical(mixed);
    ASSERT_EQ(mixed.size(), n);
    EXPECT_EQ(std::count_if(mixed.begin(), mixed.end(), [](const Expression& e) { return e.is_float(); }),
              static_cast<std::ptrdiff_t>((n + 2) / 3));
  }
}

// ---- The fast paths against plain debug-text comparison

// The order as written, with every rank-2 tie decided by materialised texts.
Ordering reference_order(const Expression& a, const Expression& b) {
  auto rank = [](const Expression& e) {
    switch (e.kind()) {
      case ExprKind::Number: return 0;
      case ExprKind::Symbol: return 1;
      case ExprKind::Function: return 3;
      case ExprKind::Mul: return 4;
      case ExprKind::Add: return 5;
      default: return 2;
    }
  };
  auto from = [](int c) { return c < 0 ? Ordering::Less : c > 0 ? Ordering::Greater : Ordering::Equal; };
  if (rank(a) != rank(b)) return from(rank(a) - rank(b));
  switch (rank(a)) {
    case 0: return expression_order(a, b);  // numeric, no texts involved
    case 1: return from(a.symbol_name().compare(b.symbol_name()));
    case 3: {
      if (int c = a.function_name().compare(b.function_name())) return from(c);
      const auto xa = a.function_args(), xb = b.function_args();
      auto commute = [](const Expression& x) { return x.is_commutative(); };
      if (!std::all_of(xa.begin(), xa.end(), commute) || !std::all_of(xb.begin(), xb.end(), commute))
        return Ordering::Equal;
      for (std::size_t i = 0; i < std::min(xa.size(), xb.size()); ++i)
        if (Ordering o = reference_order(xa[i], xb[i]); o != Ordering::Equal) return o;
      return from(static_cast<int>(xa.size()) - static_cast<int>(xb.size()));
    }
    case 4:
    case 5: {
      const auto la = a.operands(), lb = b.operands();
      for (std::size_t i = 0; i < std::min(la.size(), lb.size()); ++i)
        if (Ordering o = reference_order(la[i], lb[i]); o != Ordering::Equal) return o;
      return from(static_cast<int>(la.size()) - static_cast<int>(lb.size()));
    }
    default: return from(a.fmt_debug().compare(b.fmt_debug()));
  }
}

// Small random trees full of the cases where texts and structure part ways:
// NaN and signed zeros, names that print alike, matrices, shared subtrees.
class TreeMaker {
 public:
  explicit TreeMaker(unsigned seed) : rng_(seed) {}

  Expression make(int depth) {
    const int choice = pick(depth <= 0 ? 6 : 13);
    switch (choice) {
      case 0: return num(pick(4) - 1);
      case 1: {
        const double floats[] = {0.0, -0.0, std::nan(""), -std::nan(""), 1.5, 2.0};
        return flt(floats[pick(6)]);
      }
      case 2: return Expression::big_rational(mpq_class(pick(3) + 1, pick(2) + 1));  // may be unreduced
      case 3: {
        const char* names[] = {"x", "y", "a\xff", "a\xfe", "a\xEF\xBF\xBD", "x\"q", "x!", "xy", "x\\"};
        return sym(names[pick(9)]);
      }
      case 4: return Expression::constant(pick(2) ? MathConstant::Pi : MathConstant::E);
      case 5: return matrix_sym("x");
      case 6: return raw_pow(make(depth - 1), make(depth - 1));
      case 7: return raw_mul({num(pick(3) + 1), make(depth - 1)});
      case 8: return raw_mul({num(2), make(depth - 1), make(depth - 1)});
      case 9: return raw_add({make(depth - 1), make(depth - 1)});
      case 10: {
        const char* names[] = {"f", "g", "f!", "fg", "f\"", "sin", "sinh", "f\xff"};
        return call(names[pick(8)], {make(depth - 1)});
      }
      case 11: return Expression::set({make(depth - 1)});
      default: return Expression::matrix({{make(depth - 1)}});
    }
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937 rng_;
};

TEST(CanonicalOrder, FastComparisonMatchesTextComparison) {
  TreeMaker maker(7);
  for (int i = 0; i < 4000; ++i) {
    const Expression a = maker.make(3), b = maker.make(3);
    ASSERT_EQ(expression_order(a, b), reference_order(a, b)) << text(a) << " vs " << text(b);
    ASSERT_EQ(expression_order(a, a), reference_order(a, a)) << text(a);
  }
}

// Whether the order reads only exact numbers, as each node keeps it from its
// construction, against a walk of the numbers the comparisons read.
bool reads_only_exact_numbers(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number:
      return !e.is_float() && !(e.is_rational() && sgn(e.rational_value().get_den()) == 0);
    case ExprKind::Add:
    case ExprKind::Mul:
      return std::all_of(e.operands().begin(), e.operands().end(), reads_only_exact_numbers);
    case ExprKind::Function:
      return std::all_of(e.function_args().begin(), e.function_args().end(), reads_only_exact_numbers);
    default: return true;
  }
}

TEST(CanonicalOrder, KeptExactnessOfComparedNumbersMatchesAWalk) {
  const Expression zero_denominator = Expression::big_rational(mpq_class(mpz_class(1), mpz_class(0)));
  for (const Expression& inexact : {zero_denominator, flt(0.5)}) {
    EXPECT_FALSE(compared_numbers_exact(call("f", {raw_add({sym("x"), raw_mul({num(2), inexact})})})));
    EXPECT_TRUE(compared_numbers_exact(raw_add({sym("x"), raw_pow(sym("y"), inexact)})));
  }
  TreeMaker maker(5);
  for (int i = 0; i < 4000; ++i) {
    const Expression e = maker.make(4);
    ASSERT_EQ(compared_numbers_exact(e), reads_only_exact_numbers(e)) << text(e);
  }
}

bool is_call_of_exact_numbers(const Expression& e) {
  if (!e.is_function() || e.function_args().empty()) return false;
  return std::all_of(e.function_args().begin(), e.function_args().end(),
                     [](const Expression& a) { return a.is_number() && !a.is_float(); });
}

// Whether a call of exact numbers stands where the readers of made values
// look: a call or the call that is its one argument, the base of a power,
// the operands of sums and products, walked without bound.
bool reaches_exact_number_call(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Function:
      return is_call_of_exact_numbers(e) ||
             (e.function_args().size() == 1 && is_call_of_exact_numbers(e.function_args()[0]));
    case ExprKind::Pow: return reaches_exact_number_call(e.base());
    case ExprKind::Add:
    case ExprKind::Mul: return std::any_of(e.operands().begin(), e.operands().end(), reaches_exact_number_call);
    default: return false;
  }
}

TEST(CanonicalOrder, KeptReachOfExactNumberCallsMatchesAWalk) {
  const Expression exact_call = call("f", {num(2), rat(1, 3)});
  const std::vector<std::pair<Expression, bool>> cases = {
      {exact_call, true},
      {call("f", {}), false},
      {call("f", {num(2), flt(1.5)}), false},
      {call("exp", {call("exp", {num(7)})}), true},
      {call("exp", {raw_add({sym("x"), exact_call})}), false},
      {raw_pow(exact_call, sym("x")), true},
      {raw_pow(sym("x"), exact_call), false},
      {raw_add({sym("x"), raw_mul({num(3), raw_pow(exact_call, num(2))})}), true},
      {Expression::set({exact_call}), false},
  };
  for (const auto& [e, expected] : cases) EXPECT_EQ(may_reach_exact_number_call(e), expected) << text(e);
  TreeMaker maker(11);
  for (int i = 0; i < 4000; ++i) {
    const Expression e = maker.make(4);
    ASSERT_EQ(may_reach_exact_number_call(e), reaches_exact_number_call(e)) << text(e);
  }
}

// Powers of symbols and calls, whose names decide before their texts end.
TEST(CanonicalOrder, PowersOfNamesMatchTextComparison) {
  const char* names[] = {"x", "xy", "x!", "x\"", "x\\", "x\xff", "y", "sin", "sinh", "si", "s~", "", " "};
  std::vector<Expression> powers;
  for (const char* name : names)
    for (const Expression& exponent : {num(2), num(10), sym("x")}) {
      powers.push_back(raw_pow(sym(name), exponent));
      powers.push_back(raw_pow(matrix_sym(name), exponent));
      powers.push_back(raw_pow(call(name, {sym("x")}), exponent));
    }
  for (const Expression& a : powers)
    for (const Expression& b : powers) ASSERT_EQ(expression_order(a, b), reference_order(a, b)) << text(a) << " vs " << text(b);
}

Ordering text_order(const Expression& a, const Expression& b) {
  const int c = text(a).compare(text(b));
  return c < 0 ? Ordering::Less : c > 0 ? Ordering::Greater : Ordering::Equal;
}

// The order read from the trees answers for every kind and agrees with the
// texts, and it answers for powers of sums, products and calls of Integers
// and names, as the terms of derivatives hold.
TEST(CanonicalOrder, TextOrderReadFromTreesMatchesTexts) {
  TreeMaker maker(17);
  for (int i = 0; i < 20000; ++i) {
    const Expression a = maker.make(i % 4), b = maker.make(i % 4);
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{a, a}, std::pair{raw_pow(a, num(3)), raw_pow(a, b)}}) {
      const std::optional<Ordering> o = debug_text_order(x, y);
      ASSERT_TRUE(o.has_value()) << text(x) << " vs " << text(y);
      ASSERT_EQ(*o, text_order(x, y)) << text(x) << " vs " << text(y);
    }
  }
  std::vector<Expression> powers;
  for (int k : {-12, -2, -1, 1, 2, 3, 12, 21})
    for (const Expression& base : {raw_add({sym("x"), num(k)}), raw_add({num(k), sym("x")}), call("cos", {sym("x")}),
                                   raw_mul({num(k), sym("x")}), raw_add({sym("x"), num(k), sym("y")}), sym("x")})
      powers.push_back(raw_pow(base, num(k)));
  powers.push_back(call("f", {}));
  powers.push_back(call("f", {sym("x")}));
  for (const Expression& a : powers)
    for (const Expression& b : powers) {
      const std::optional<Ordering> o = debug_text_order(a, b);
      ASSERT_TRUE(o.has_value()) << text(a) << " vs " << text(b);
      ASSERT_EQ(*o, text_order(a, b)) << text(a) << " vs " << text(b);
    }
}

// Two chains of one random sequence of wrappers, far deeper than a
// recursive walk could follow, parted at one random level (or not at all):
// the order read from the trees still answers, as the texts decide, and
// the canonical order agrees with its reference.
TEST(CanonicalOrder, DeepChainsOrderAsTheirTexts) {
  std::mt19937 rng(23);
  const auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const char* names[] = {"x", "xy", "x\"q", "a\xff", "sin", "sinh"};
  TreeMaker leaves(29);
  for (int round = 0; round < 40; ++round) {
    const int depth = 600 + pick(1400), parted_at = pick(depth + 1);
    Expression a = leaves.make(1), b = round % 3 ? a : leaves.make(1);
    for (int level = 0; level < depth; ++level) {
      const int wrapper = pick(8), k = pick(3) - 1;
      const char* name = names[pick(6)];
      const auto wrap = [&](const Expression& e, int kk, const char* nn) -> Expression {
        switch (wrapper) {
          case 0: return raw_pow(e, num(kk + 2));
          case 1: return raw_pow(sym(nn), e);
          case 2: return call(nn, {e});
          case 3: return raw_mul({num(kk), e});
          case 4: return raw_add({e, num(kk)});
          case 5: return Expression::set({e});
          case 6: return raw_pow(e, rat(kk + 2, 3));
          default: return call(nn, {num(kk), e});
        }
      };
      a = wrap(a, k, name);
      b = level == parted_at ? wrap(b, pick(3) - 1, names[pick(6)]) : wrap(b, k, name);
    }
    const std::optional<Ordering> o = debug_text_order(a, b);
    ASSERT_TRUE(o.has_value()) << round;
    ASSERT_EQ(*o, text_order(a, b)) << round;
    ASSERT_EQ(expression_order(a, b), reference_order(a, b)) << round;
  }
}

TEST(CanonicalOrder, FastSortMatchesTextSort) {
  TreeMaker maker(11);
  for (int round = 0; round < 200; ++round) {
    std::vector<Expression> items;
    for (int i = 0; i < 3 + round % 40; ++i) {
      Expression e = maker.make(2);
      if (e.is_commutative() && text(e).find("NaN") == std::string::npos) items.push_back(e);
    }
    std::vector<Expression> expected = items;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Expression& x, const Expression& y) { return reference_order(x, y) == Ordering::Less; });
    sort_canonical(items);
    ASSERT_EQ(text(Expression::raw_add(items)), text(Expression::raw_add(expected)));
  }
}

// Long lists without floats, some of them partly in order already: the
// merge sort that skips halves in order gives the text order.
TEST(CanonicalOrder, MergeSortOfExactItemsMatchesTextSort) {
  TreeMaker maker(13);
  const auto text_less = [](const Expression& x, const Expression& y) { return reference_order(x, y) == Ordering::Less; };
  for (int round = 0; round < 200; ++round) {
    std::vector<Expression> items;
    while (items.size() < 21 + static_cast<std::size_t>(round % 50)) {
      Expression e = maker.make(2);
      const std::string t = text(e);
      if (e.is_commutative() && t.find("Float") == std::string::npos && t.find("denom: 0") == std::string::npos)
        items.push_back(e);
    }
    if (round % 2) std::stable_sort(items.begin(), items.begin() + items.size() * (round % 3 + 1) / 3, text_less);
    std::vector<Expression> expected = items;
    std::stable_sort(expected.begin(), expected.end(), text_less);
    EXPECT_TRUE(sort_canonical(items));
    ASSERT_EQ(text(Expression::raw_add(items)), text(Expression::raw_add(expected)));
  }
}

// Lists of distinct scalar symbols whose names share prefixes of eight
// bytes and more, hold zero bytes and bytes past 0x7f: they come out in the
// byte order of their names, shorter first (as std::string orders them);
// a list with a name twice, or with a symbol of another type, stays as it
// was.
TEST(CanonicalOrder, DistinctSymbolsSortByTheirNameBytes) {
  std::mt19937 rng(17);
  const std::string alphabet("a\0b\x7f\xffz1", 7);
  for (int round = 0; round < 300; ++round) {
    std::set<std::string> names;
    const std::size_t count = 1 + rng() % 60;
    while (names.size() < count) {
      std::string name = round % 3 == 0 ? "prefix12" : "";
      for (std::size_t k = 0, length = rng() % 11; k < length; ++k) name += alphabet[rng() % alphabet.size()];
      names.insert(name);
    }
    std::vector<Expression> items;
    for (const std::string& name : names) items.push_back(Expression::symbol(name));
    std::shuffle(items.begin(), items.end(), rng);
    const std::vector<Expression> shuffled = items;

    ASSERT_TRUE(sort_distinct_symbols(items));
    std::size_t at = 0;
    for (const std::string& name : names) ASSERT_EQ(items[at++].symbol_name(), name) << round;

    std::vector<Expression> twice = shuffled;
    twice.push_back(Expression::symbol(std::string(twice[rng() % twice.size()].symbol_name())));
    std::vector<Expression> typed = shuffled;
    typed.push_back(matrix_sym("M"));
    for (std::vector<Expression>* list : {&twice, &typed}) {
      const std::vector<Expression> before = *list;
      EXPECT_FALSE(sort_distinct_symbols(*list));
      EXPECT_EQ(*list, before);
    }
  }
}

// The canonical sum of many distinct symbols and numbers is the numbers'
// total followed by the symbols in the byte order of their names, known to
// be its own simplification; one symbol twice makes it a sum with 2 times
// that symbol, as grouping gives.
TEST(CanonicalOrder, SumOfDistinctSymbolsIsTheTotalAndTheSortedNames) {
  std::mt19937 rng(23);
  std::vector<std::string> names;
  for (int k = 0; k < 500; ++k) names.push_back("a" + std::to_string(k));
  std::vector<Expression> terms;
  for (const std::string& name : names) terms.push_back(Expression::symbol(name));
  terms.push_back(num(3));
  terms.push_back(rat(1, 2));
  std::shuffle(terms.begin(), terms.end(), rng);
  std::sort(names.begin(), names.end());
  std::vector<Expression> expected{rat(7, 2)};
  for (const std::string& name : names) expected.push_back(Expression::symbol(name));

  const Expression sum = Expression::add(terms);
  ASSERT_EQ(sum, Expression::raw_add(expected));
  EXPECT_TRUE(sum.known_simplified());
  EXPECT_TRUE(sum.simplify().same_node(sum));

  terms.push_back(Expression::symbol("a77"));
  const Expression doubled = Expression::add(terms);
  ASSERT_EQ(doubled.operands().size(), expected.size());
  EXPECT_TRUE(std::any_of(doubled.operands().begin(), doubled.operands().end(),
                          [](const Expression& t) { return t == raw_mul({num(2), sym("a77")}); }));
}

// Long lists of terms led by Integers and Rationals (reduced or not, of
// one word or beyond), equal values among them, beside bare numbers: the
// sort that orders leading fractions by their keys gives the text order.
TEST(CanonicalOrder, FractionLedTermsSortAsTheirTexts) {
  const Expression leads[] = {num(2),
                              num(-1),
                              Expression::big_rational(mpq_class(1, 2)),
                              Expression::big_rational(mpq_class(2, 4)),
                              Expression::big_rational(mpq_class(4, 2)),
                              Expression::big_rational(mpq_class(-3, 7)),
                              Expression::big_rational(mpq_class(mpz_class("100000000000000000000"), mpz_class(3)))};
  const Expression rests[] = {raw_pow(sym("x"), num(2)), call("sin", {sym("x")}), raw_pow(raw_add({num(3), sym("x")}), num(-1)),
                              raw_mul({call("exp", {sym("x")}), sym("y")})};
  std::mt19937 rng(17);
  const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
  for (int round = 0; round < 100; ++round) {
    std::vector<Expression> items;
    while (items.size() < 21 + static_cast<std::size_t>(round % 60)) {
      const Expression& lead = leads[pick(std::size(leads))];
      const Expression& rest = rests[pick(std::size(rests))];
      // Lists of either kind and of two or three elements, so that runs
      // under level leads part by their later elements and by their lengths.
      switch (pick(8)) {
        case 0: items.push_back(lead); break;
        case 1: items.push_back(raw_add({lead, rest})); break;
        case 2: items.push_back(raw_mul({lead, rest, rests[pick(std::size(rests))]})); break;
        default: items.push_back(raw_mul({lead, rest}));
      }
    }
    std::vector<Expression> expected = items;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Expression& a, const Expression& b) { return reference_order(a, b) == Ordering::Less; });
    EXPECT_TRUE(sort_canonical(items));
    ASSERT_EQ(text(Expression::raw_add(items)), text(Expression::raw_add(expected)));
  }
}

// The debug text with every exact number written by its reduced value, so
// that equal values held by different kinds read alike.
std::string value_text(const std::string& debug) {
  static const std::regex number(R"((?:Big)?Integer\((-?\d+)\)|Rational\(Ratio \{ numer: (-?\d+), denom: (-?\d+) \}\))");
  std::string out;
  std::size_t last = 0;
  for (auto it = std::sregex_iterator(debug.begin(), debug.end(), number); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    out.append(debug, last, m.position() - last);
    last = m.position() + m.length();
    if (m[1].matched) {
      out += "Exact(" + m[1].str() + ")";
    } else if (mpz_class(m[3].str()) == 0) {
      out += m.str();
    } else {
      mpq_class q(mpz_class(m[2].str()), mpz_class(m[3].str()));
      q.canonicalize();
      out += "Exact(" + q.get_str() + ")";
    }
  }
  return out + debug.substr(last);
}

TEST(LikeTerms, GroupingMatchesTextKeys) {
  TreeMaker maker(23);
  for (int round = 0; round < 300; ++round) {
    std::vector<Expression> terms;
    for (int i = 0; i < 2 + round % 25; ++i) terms.push_back(maker.make(2));
    // Repeat some terms so that groups form.
    for (int i = 0; i < 5; ++i) terms.push_back(terms[(i * 7 + round) % terms.size()]);

    struct Group {
      std::string key;
      std::string rest;
      std::vector<std::string> coefficients;
    };
    std::vector<Group> expected;
    for (const Expression& t : terms) {
      Expression c, rest;
      split_coefficient(t, c, rest);
      // Rests compared by structure compare their numbers by value.
      const std::string key = debug_text_is_structural(rest) ? value_text(text(rest)) : text(rest);
      auto it = std::find_if(expected.begin(), expected.end(), [&](const Group& g) { return g.key == key; });
      if (it == expected.end()) expected.push_back({key, text(rest), {text(c)}});
      else it->coefficients.push_back(text(c));
    }
    const std::vector<LikeTermGroup> groups = group_like_terms(terms);
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
      ASSERT_EQ(text(groups[g].rest()), expected[g].rest);
      const std::vector<std::string>& coefficients = expected[g].coefficients;
      ASSERT_EQ(text(groups[g].coefficient), coefficients[0]);
      ASSERT_EQ(groups[g].later_coefficients.size() + 1, coefficients.size());
      for (std::size_t k = 1; k < coefficients.size(); ++k)
        ASSERT_EQ(text(groups[g].later_coefficients[k - 1]), coefficients[k]);
    }
  }
}

}  // namespace
