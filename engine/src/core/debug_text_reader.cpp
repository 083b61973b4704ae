/*
 * Rebuilds an expression from its debug text and accepts it only if the result writes the same
 * text again. The entry point measures the bracket nesting first, to choose between the current
 * stack and the deep one, and then runs a Reader. The Reader tests the prefix at its position with
 * peek, consumes it with literal, and descends into the method for that form. Position, depth,
 * digit total and failure flag are shared by its methods, so a Reader serves one text and the
 * first failure ends the whole read.
 */
#include "core/debug_text_reader.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "core/deep_stack.hpp"
#include "core/expression_data.hpp"
#include "core/long_integer_digits.hpp"
#include "core/math_constant.hpp"
#include "core/symbol.hpp"
#include "core/matrix.hpp"
#include "core/utf8.hpp"

namespace quorvane::inline core {

namespace {

// The largest derivative order a derivative node may carry.
constexpr std::uint64_t kMaxDerivativeOrder = 1000;

// These tables are the values name_of searches; one that is absent here is refused on reading,
// even if the writer has a name for it.
constexpr MathConstant kConstants[] = {
    MathConstant::Pi,        MathConstant::E,           MathConstant::I,
    MathConstant::Infinity,  MathConstant::NegativeInfinity, MathConstant::Undefined,
    MathConstant::GoldenRatio, MathConstant::EulerGamma, MathConstant::TribonacciConstant,
};
constexpr RelationType kRelations[] = {
    RelationType::Equal,       RelationType::NotEqual, RelationType::Less,       RelationType::LessEqual,
    RelationType::Greater,     RelationType::GreaterEqual, RelationType::Approximate, RelationType::Similar,
    RelationType::Proportional, RelationType::Congruent,
};
constexpr LimitDirection kDirections[] = {LimitDirection::Both, LimitDirection::Left, LimitDirection::Right};
constexpr SymbolType kSymbolTypes[] = {SymbolType::Scalar, SymbolType::Matrix, SymbolType::Operator,
                                       SymbolType::Quaternion};

// A recursive-descent reader over the text. Every read either consumes
// what it expects and returns true (or a value), or marks the reader failed;
// once failed, nothing more is read.
class Reader {
 public:
  // Keeps a view, so the characters must outlive the reader.
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<Expression> read_all() {
    std::optional<Expression> e = expression();
    // Text left over after one complete expression is refused as well.
    if (!e || pos_ != text_.size()) return std::nullopt;
    return e;
  }

 private:
  // Returns false so that a caller can fail and return in one statement; those that return an
  // optional write "fail(), std::nullopt".
  bool fail() {
    failed_ = true;
    return false;
  }

  bool literal(std::string_view word) {
    // pos_ never passes the end of the text, so substr cannot throw; near the end it gives a
    // shorter piece, which does not match.
    if (failed_ || text_.substr(pos_, word.size()) != word) return fail();
    pos_ += word.size();
    return true;
  }

  // Consumes nothing. It is false after a failure, so a chain of peeks then falls through to its
  // final refusal.
  bool peek(std::string_view word) const { return !failed_ && text_.substr(pos_, word.size()) == word; }

  // The longest run of characters that may make up a number or a name.
  std::string_view token() {
    const std::size_t start = pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      // Letters, signs and the point are all taken so that "-inf", "1.5e-7" and "GoldenRatio" each
      // come out whole. The run may be empty or malformed, and the caller has to check it.
      const bool part = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                        c == '.' || c == '+';
      if (!part) break;
      ++pos_;
    }
    return text_.substr(start, pos_ - start);
  }

  // The number must fill the whole token: "12x" stops early and is refused. A value out of range
  // is an error, not a wrap, so 9223372036854775808 fails as a signed 64-bit integer, and so does
  // "-1" as an unsigned one.
  template <class Int>
  std::optional<Int> integer() {
    const std::string_view digits = token();
    Int value{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
      fail();
      return std::nullopt;
    }
    return value;
  }

  std::optional<mpz_class> big_integer() {
    const std::string_view digits = token();
    const std::size_t first = !digits.empty() && digits[0] == '-' ? 1 : 0;
    // Refuses an empty token and a lone minus sign. The digits are checked here because the
    // mpz_class constructor throws on text it cannot read.
    if (digits.size() == first) return fail(), std::nullopt;
    for (std::size_t i = first; i < digits.size(); ++i)
      if (digits[i] < '0' || digits[i] > '9') return fail(), std::nullopt;
    // The total runs over the whole text, without signs, so many numbers that are each short
    // enough cannot together pass the limit. It is tested before the conversion, which is the
    // costly step.
    long_integer_digits_ += digits.size() - first;
    if (long_integer_digits_ > kMaxLongIntegerDigits) return fail(), std::nullopt;
    return mpz_class(std::string(digits), 10);
  }

  std::optional<double> floating() {
    const std::string_view digits = token();
    // These three spellings are matched by hand; from_chars knows others, such as "infinity", and
    // those are left to the final comparison of texts.
    if (digits == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (digits == "inf") return std::numeric_limits<double>::infinity();
    if (digits == "-inf") return -std::numeric_limits<double>::infinity();
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A number too large for a double, such as 1e999, is an error here and does not become
    // infinite.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return fail(), std::nullopt;
    return value;
  }

  // A double-quoted text with the debug text's escapes.
  std::optional<std::string> quoted() {
    if (!literal("\"")) return std::nullopt;
    std::string out;
    // Bytes other than a backslash are copied as they are, so UTF-8 sequences pass through
    // unchanged. An escaped quote is consumed inside the loop and therefore does not end it.
    while (pos_ < text_.size() && text_[pos_] != '"') {
      const char c = text_[pos_++];
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash as the last character has nothing to escape.
      if (pos_ >= text_.size()) return fail(), std::nullopt;
      switch (text_[pos_++]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case '0': out += '\0'; break;
        case 'u': {
          if (!literal("{")) return std::nullopt;
          std::uint32_t code = 0;
          const std::size_t start = pos_;
          const auto [end, ec] = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), code, 16);
          if (ec != std::errc() || end == text_.data() + start || code > 0x10FFFF) return fail(), std::nullopt;
          pos_ = static_cast<std::size_t>(end - text_.data());
          if (!literal("}")) return std::nullopt;
          append_utf8(out, static_cast<std::int32_t>(code));
          break;
        }
        default: return fail(), std::nullopt;
      }
    }
    if (!literal("\"")) return std::nullopt;
    return out;
  }

  std::optional<bool> boolean() {
    // The peek has already matched, so literal only moves the position here and the value after
    // the comma is the result.
    if (peek("true")) return literal("true"), true;
    if (peek("false")) return literal("false"), false;
    return fail(), std::nullopt;
  }

  // One of a closed set of names, as the debug text writes them.
  template <class Enum, std::size_t N, class Name>
  std::optional<Enum> name_of(const Enum (&values)[N], Name name) {
    // Comparing with what the name function returns keeps one spelling for both directions: a
    // renamed value is read under its new name without a change here.
    const std::string_view word = token();
    for (Enum value : values)
      if (name(value) == word) return value;
    return fail(), std::nullopt;
  }

  std::optional<Symbol> symbol_record() {
    if (!literal("Symbol { name: ")) return std::nullopt;
    auto name = quoted();
    if (!name || !literal(", symbol_type: ")) return std::nullopt;
    auto type = name_of(kSymbolTypes, symbol_type_name);
    if (!type || !literal(" }")) return std::nullopt;
    switch (*type) {
      case SymbolType::Scalar: return Symbol::scalar(*name);
      case SymbolType::Matrix: return Symbol::matrix(*name);
      case SymbolType::Operator: return Symbol::operator_(*name);
      case SymbolType::Quaternion: return Symbol::quaternion(*name);
    }
    return std::nullopt;
  }

  // "[", items separated by ", ", "]".
  template <class Item>
  bool list(Item item) {
    if (!literal("[")) return false;
    // An empty list is settled before the loop, which expects at least one item. A separator must
    // be followed by another item, so "[a, ]" fails when the item is read.
    if (peek("]")) return literal("]");
    do {
      // A callback may return false without marking the failure itself; it is marked here.
      if (!item()) return fail();
    } while (peek(", ") && literal(", "));
    return literal("]");
  }

  // Items are appended as they are read, so after a failure out may hold the first few; callers
  // then return without using them.
  bool expressions(std::vector<Expression>& out) {
    return list([&] {
      auto e = expression();
      if (e) out.push_back(std::move(*e));
      return e.has_value();
    });
  }

  std::optional<Expression> expression() {
    // Nested expressions all pass through here, which makes depth_ the current nesting and this
    // the one place that bounds the recursion. After a failure depth_ may stay raised, which does
    // not matter because nothing more is read.
    if (failed_ || ++depth_ > kMaxExpressionDepth) return fail(), std::nullopt;
    std::optional<Expression> e = expression_body();
    --depth_;
    if (failed_) return std::nullopt;
    return e;
  }

  // Chooses the form by its prefix. No prefix is the beginning of another, so the order of the
  // tests does not affect the result. A builder that changed its operands in a way the text shows
  // would be caught by the comparison in read_debug_text.
  std::optional<Expression> expression_body() {
    if (peek("Number(")) return literal("Number(") ? number() : std::nullopt;
    if (peek("Symbol(")) {
      literal("Symbol(");
      auto s = symbol_record();
      if (!s || !literal(")")) return std::nullopt;
      return Expression::symbol(*s);
    }
    if (peek("Add(") || peek("Mul(") || peek("Set(")) {
      // The three heads are four characters long, so one cut serves them all. The view points into
      // the text and stays valid after literal moves on.
      const std::string_view head = text_.substr(pos_, 4);
      literal(head);
      std::vector<Expression> items;
      if (!expressions(items) || !literal(")")) return std::nullopt;
      if (head == "Add(") return Expression::raw_add(std::move(items));
      if (head == "Mul(") return Expression::raw_mul(std::move(items));
      return Expression::set(std::move(items));
    }
    if (peek("Pow(")) {
      literal("Pow(");
      auto base = expression();
      if (!base || !literal(", ")) return std::nullopt;
      auto exponent = expression();
      if (!exponent || !literal(")")) return std::nullopt;
      return Expression::raw_pow(std::move(*base), std::move(*exponent));
    }
    if (peek("Function { name: ")) {
      literal("Function { name: ");
      auto name = quoted();
      std::vector<Expression> args;
      if (!name || !literal(", args: ") || !expressions(args) || !literal(" }")) return std::nullopt;
      return Expression::function(*name, std::move(args));
    }
    if (peek("Constant(")) {
      literal("Constant(");
      auto c = name_of(kConstants, constant_name);
      if (!c || !literal(")")) return std::nullopt;
      return Expression::constant(*c);
    }
    if (peek("Complex(ComplexData { real: ")) {
      literal("Complex(ComplexData { real: ");
      auto real = expression();
      if (!real || !literal(", imag: ")) return std::nullopt;
      auto imag = expression();
      if (!imag || !literal(" })")) return std::nullopt;
      return Expression::complex(std::move(*real), std::move(*imag));
    }
    if (peek("Matrix(")) {
      literal("Matrix(");
      auto m = matrix();
      if (!m || !literal(")")) return std::nullopt;
      return Expression::matrix(std::move(*m));
    }
    // This method and the other three called straight from a return consume their prefix
    // themselves, so it must not be consumed here.
    if (peek("Relation(RelationData { left: ")) return relation();
    if (peek("Piecewise(PiecewiseData { pieces: ")) return piecewise();
    if (peek("Interval(IntervalData { start: ")) return interval();
    if (peek("Calculus(")) {
      literal("Calculus(");
      auto c = calculus();
      if (!c || !literal(")")) return std::nullopt;
      return Expression::calculus(std::move(*c));
    }
    if (peek("MethodCall(MethodCallData { object: ")) return method_call();
    return fail(), std::nullopt;
  }

  std::optional<Expression> number() {
    // Stays empty when the value cannot be read or the head is unknown; the check at the end turns
    // both into a failure.
    std::optional<Number> n;
    if (peek("Integer(")) {
      literal("Integer(");
      if (auto v = integer<std::int64_t>()) n = Number::integer(*v);
    } else if (peek("Float(")) {
      literal("Float(");
      if (auto v = floating()) n = Number::from_float(*v);
    } else if (peek("BigInteger(")) {
      literal("BigInteger(");
      if (auto v = big_integer()) n = Number::big_integer(std::move(*v));
    } else if (peek("Rational(Ratio { numer: ")) {
      literal("Rational(Ratio { numer: ");
      auto p = big_integer();
      if (!p || !literal(", denom: ")) return std::nullopt;
      auto q = big_integer();
      // Only the reduced form with a positive denominator is ever written.
      if (!q || sgn(*q) <= 0 || !literal(" }")) return fail(), std::nullopt;
      // 6/4 has the common divisor 2 and is refused, and so is 0/3 with divisor 3, while 0/1
      // passes. The test matters because mpq_class does not reduce a pair given to it, and GMP's
      // arithmetic expects reduced fractions.
      mpz_class common;
      mpz_gcd(common.get_mpz_t(), p->get_mpz_t(), q->get_mpz_t());
      if (common != 1) return fail(), std::nullopt;
      n = Number::rational(mpq_class(*p, *q));
    }
    // The two brackets close the inner form and "Number(", as in "Number(Integer(5))".
    if (!n || !literal("))")) return fail(), std::nullopt;
    return Expression::number(*n);
  }

  std::optional<std::uint64_t> size_field(std::string_view field) {
    if (!literal(field)) return std::nullopt;
    auto n = integer<std::uint64_t>();
    // The bound is applied before a record is built from the size or an element count is worked
    // out from it.
    if (!n || *n > kMaxDenseMatrixElements) return fail(), std::nullopt;
    return n;
  }

  // Builds the storage form the text names: an identity written as such is not expanded into dense
  // rows.
  std::optional<Matrix> matrix() {
    if (peek("Dense(MatrixData { rows: ")) {
      literal("Dense(MatrixData { rows: ");
      std::vector<std::vector<Expression>> rows;
      const bool ok = list([&] {
        // The row is added first so that its elements are read straight into place.
        rows.emplace_back();
        return expressions(rows.back());
      });
      if (!ok || !literal(" })")) return std::nullopt;
      // Rows must have equal lengths. With no rows the loop does not run, so front() is not called
      // on an empty vector.
      for (const auto& row : rows)
        if (row.size() != rows.front().size()) return fail(), std::nullopt;
      return Matrix::dense(std::move(rows));
    }
    if (peek("Identity(IdentityMatrixData { ")) {
      literal("Identity(IdentityMatrixData { ");
      auto n = size_field("size: ");
      if (!n || !literal(" })")) return std::nullopt;
      return Matrix(IdentityMatrixData{*n});
    }
    if (peek("Zero(ZeroMatrixData { ")) {
      literal("Zero(ZeroMatrixData { ");
      auto r = size_field("rows: ");
      // The columns are read only after the rows succeeded, so testing c covers both.
      auto c = r ? size_field(", cols: ") : std::nullopt;
      if (!c || !literal(" })")) return std::nullopt;
      return Matrix(ZeroMatrixData{*r, *c});
    }
    if (peek("Diagonal(DiagonalMatrixData { diagonal_elements: ")) {
      literal("Diagonal(DiagonalMatrixData { diagonal_elements: ");
      std::vector<Expression> d;
      if (!expressions(d) || !literal(" })")) return std::nullopt;
      return Matrix(DiagonalMatrixData{std::move(d)});
    }
    if (peek("Scalar(ScalarMatrixData { ")) {
      literal("Scalar(ScalarMatrixData { ");
      auto n = size_field("size: ");
      if (!n || !literal(", scalar_value: ")) return std::nullopt;
      auto value = expression();
      if (!value || !literal(" })")) return std::nullopt;
      return Matrix(ScalarMatrixData{*n, std::move(*value)});
    }
    if (peek("Permutation(PermutationMatrixData { permutation: ")) {
      literal("Permutation(PermutationMatrixData { permutation: ");
      std::vector<std::uint64_t> p;
      const bool ok = list([&] {
        auto i = integer<std::uint64_t>();
        if (i) p.push_back(*i);
        return i.has_value();
      });
      if (!ok || !literal(" })") || !is_permutation(p)) return fail(), std::nullopt;
      return Matrix(PermutationMatrixData{std::move(p)});
    }
    if (peek("UpperTriangular(UpperTriangularMatrixData { ")) {
      literal("UpperTriangular(UpperTriangularMatrixData { ");
      return packed<UpperTriangularMatrixData>();
    }
    if (peek("LowerTriangular(LowerTriangularMatrixData { ")) {
      literal("LowerTriangular(LowerTriangularMatrixData { ");
      return packed<LowerTriangularMatrixData>();
    }
    if (peek("Symmetric(SymmetricMatrixData { ")) {
      literal("Symmetric(SymmetricMatrixData { ");
      return packed<SymmetricMatrixData>();
    }
    return fail(), std::nullopt;
  }

  // Indices count from zero. As many distinct values as there are places, all below that number,
  // must be a permutation: [2, 0, 1] passes, [0, 2, 2] fails on the repeat and [1, 2, 3] on the 3.
  static bool is_permutation(const std::vector<std::uint64_t>& p) {
    std::vector<bool> seen(p.size(), false);
    for (std::uint64_t i : p) {
      if (i >= p.size() || seen[i]) return false;
      seen[i] = true;
    }
    return true;
  }

  // A packed triangle: size n with n(n+1)/2 elements.
  template <class Record>
  std::optional<Matrix> packed() {
    auto n = size_field("size: ");
    std::vector<Expression> elements;
    if (!n || !literal(", elements: ") || !expressions(elements) || !literal(" })")) return std::nullopt;
    // Size 3 needs 3·4/2 = 6 elements, and size 0 needs none. The count is the same for both
    // triangles and for the symmetric form.
    if (elements.size() != *n * (*n + 1) / 2) return fail(), std::nullopt;
    return Matrix(Record{*n, std::move(elements)});
  }

  std::optional<Expression> relation() {
    literal("Relation(RelationData { left: ");
    auto left = expression();
    if (!left || !literal(", right: ")) return std::nullopt;
    auto right = expression();
    if (!right || !literal(", relation_type: ")) return std::nullopt;
    // The type follows both operands in the text, so it is read last although it decides which
    // relation is built.
    auto type = name_of(kRelations, relation_type_name);
    if (!type || !literal(" })")) return std::nullopt;
    return Expression::relation(std::move(*left), std::move(*right), *type);
  }

  std::optional<Expression> piecewise() {
    literal("Piecewise(PiecewiseData { pieces: ");
    PiecewiseData data;
    const bool ok = list([&] {
      if (!literal("(")) return false;
      auto value = expression();
      if (!value || !literal(", ")) return false;
      auto condition = expression();
      if (!condition || !literal(")")) return false;
      // A piece is stored only once its value, condition and closing bracket have all been read.
      data.pieces.emplace_back(std::move(*value), std::move(*condition));
      return true;
    });
    if (!ok || !literal(", default: ")) return std::nullopt;
    // With "None" the default of the new record is left untouched.
    if (peek("Some(")) {
      literal("Some(");
      auto d = expression();
      if (!d || !literal(")")) return std::nullopt;
      data.default_value = std::move(*d);
    } else if (!literal("None")) {
      return std::nullopt;
    }
    if (!literal(" })")) return std::nullopt;
    return Expression::piecewise(std::move(data));
  }

  std::optional<Expression> interval() {
    literal("Interval(IntervalData { start: ");
    auto start = expression();
    if (!start || !literal(", end: ")) return std::nullopt;
    auto end = expression();
    if (!end || !literal(", start_inclusive: ")) return std::nullopt;
    // This is an optional bool, so the test below asks whether a value was read, not whether it is
    // true; the value itself is taken out at the end.
    auto start_inclusive = boolean();
    if (!start_inclusive || !literal(", end_inclusive: ")) return std::nullopt;
    auto end_inclusive = boolean();
    if (!end_inclusive || !literal(" })")) return std::nullopt;
    return Expression::interval(std::move(*start), std::move(*end), *start_inclusive, *end_inclusive);
  }

  // "<field>: e, variable: s" shared by every calculus form.
  std::optional<std::pair<Expression, Symbol>> body_and_variable(std::string_view field) {
    if (!literal(field)) return std::nullopt;
    auto e = expression();
    if (!e || !literal(", variable: ")) return std::nullopt;
    auto s = symbol_record();
    if (!s) return std::nullopt;
    return std::make_pair(std::move(*e), *s);
  }

  // ", start: e, end: e }" of sums and products.
  std::optional<std::pair<Expression, Expression>> range() {
    if (!literal(", start: ")) return std::nullopt;
    auto start = expression();
    if (!start || !literal(", end: ")) return std::nullopt;
    auto end = expression();
    // The closing brace of the sum or product is consumed here, so the caller must not read it
    // again.
    if (!end || !literal(" }")) return std::nullopt;
    return std::make_pair(std::move(*start), std::move(*end));
  }

  // Reads what stands between "Calculus(" and its bracket: each form consumes its own closing
  // brace, and the bracket is left to the caller.
  std::optional<CalculusData> calculus() {
    if (peek("Derivative { ")) {
      literal("Derivative { ");
      auto head = body_and_variable("expression: ");
      if (!head || !literal(", order: ")) return std::nullopt;
      auto order = integer<std::uint64_t>();
      // The order is bounded before it is narrowed to 32 bits: 1000 is accepted, 1001 refused.
      if (!order || *order > kMaxDerivativeOrder || !literal(" }")) return fail(), std::nullopt;
      return CalculusData(DerivativeForm{std::move(head->first), head->second, static_cast<std::uint32_t>(*order)});
    }
    if (peek("Integral { ")) {
      literal("Integral { ");
      auto head = body_and_variable("integrand: ");
      if (!head || !literal(", bounds: ")) return std::nullopt;
      std::optional<std::pair<Expression, Expression>> bounds;
      // Two brackets open at once, one for the option and one for the pair, so two must close
      // after the upper bound. "None" leaves the integral without bounds.
      if (peek("Some((")) {
        literal("Some((");
        auto lower = expression();
        if (!lower || !literal(", ")) return std::nullopt;
        auto upper = expression();
        if (!upper || !literal("))")) return std::nullopt;
        bounds.emplace(std::move(*lower), std::move(*upper));
      } else if (!literal("None")) {
        return std::nullopt;
      }
      if (!literal(" }")) return std::nullopt;
      return CalculusData(IntegralForm{std::move(head->first), head->second, std::move(bounds)});
    }
    if (peek("Limit { ")) {
      literal("Limit { ");
      auto head = body_and_variable("expression: ");
      if (!head || !literal(", point: ")) return std::nullopt;
      auto point = expression();
      if (!point || !literal(", direction: ")) return std::nullopt;
      auto direction = name_of(kDirections, limit_direction_name);
      if (!direction || !literal(" }")) return std::nullopt;
      return CalculusData(LimitForm{std::move(head->first), head->second, std::move(*point), *direction});
    }
    // Remembered because the test cannot be repeated once the prefix is consumed. Sums and
    // products share one layout and differ only in the record built.
    const bool is_sum = peek("Sum { ");
    if (is_sum || peek("Product { ")) {
      literal(is_sum ? "Sum { " : "Product { ");
      auto head = body_and_variable("expression: ");
      // Without a head no range is read, so the single test of bounds covers both.
      auto bounds = head ? range() : std::nullopt;
      if (!bounds) return std::nullopt;
      if (is_sum) return CalculusData(SumForm{std::move(head->first), head->second, std::move(bounds->first),
                                              std::move(bounds->second)});
      return CalculusData(ProductForm{std::move(head->first), head->second, std::move(bounds->first),
                                      std::move(bounds->second)});
    }
    return fail(), std::nullopt;
  }

  std::optional<Expression> method_call() {
    literal("MethodCall(MethodCallData { object: ");
    auto object = expression();
    if (!object || !literal(", method_name: ")) return std::nullopt;
    auto name = quoted();
    // Declared ahead of the condition so that the chain below can read the separator, the
    // arguments and the closing text in order, stopping at the first that fails.
    std::vector<Expression> args;
    if (!name || !literal(", args: ") || !expressions(args) || !literal(" })")) return std::nullopt;
    return Expression::method_call(std::move(*object), std::move(*name), std::move(args));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::uint32_t depth_ = 0;
  std::size_t long_integer_digits_ = 0;
  // Never cleared once set.
  bool failed_ = false;
};

// The deepest bracket nesting outside quoted texts: an upper bound on the
// recursion the reader needs.
std::size_t bracket_depth(std::string_view text) {
  // Nested expressions each open at least one bracket, so the count cannot fall short of their
  // depth. It may exceed it: "Number(Integer(5))" nests two brackets for one expression.
  std::size_t depth = 0, deepest = 0;
  bool in_text = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_text) {
      // Skips the escaped character, so that \" does not end the quoted text. Brackets within a
      // name such as "f((" are not counted.
      if (c == '\\') ++i;
      else if (c == '"') in_text = false;
    } else if (c == '"') {
      in_text = true;
    } else if (c == '(' || c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
      // Reached only above zero, so an unmatched closing bracket cannot wrap the unsigned depth.
      --depth;
    }
  }
  return deepest;
}

}  // namespace

std::optional<Expression> read_debug_text(std::string_view text) {
  std::optional<Expression> e;
  // The result goes into e by reference, since neither way of running the closure hands back a
  // value. The comparison belongs inside it: writing the text walks the same deep tree and needs
  // the same stack.
  auto read = [&] {
    e = Reader(text).read_all();
    // Only a text written exactly as the rebuilt tree writes itself is
    // accepted: this refuses every other spelling of numbers and names.
    if (e && e->fmt_debug() != text) e.reset();
  };
  const std::size_t depth = bracket_depth(text);
  // The first test also guards the cast, which sees only depths up to the limit. Brackets past the
  // limit do not refuse the text by themselves, as the expressions may still nest within it; the
  // reader decides that on the deep stack.
  if (depth > kMaxExpressionDepth || !fits_on_this_stack(static_cast<std::uint32_t>(depth))) {
    run_on_deep_stack(read);
  } else {
    read();
  }
  return e;
}

}  // namespace quorvane::core
