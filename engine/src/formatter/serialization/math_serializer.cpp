/*
 * Converts expressions to ExpressionData records and back, and joins that to the JSON writer and
 * reader. Going out, ToData walks the expression recursively and serialize spells the finished
 * record tree; coming in, deserialize_expression_data builds the records and FromData rebuilds the
 * expression from them. Both walks stop at the first failure and pass its SerializationError up
 * unchanged. ToData does not check depth itself, so its callers compare e.depth() with
 * kMaxJsonWriteDepth first, while FromData counts levels as it descends.
 */
#include "formatter/serialization/math_serializer.hpp"

#include <cmath>

#include "core/expression_data.hpp"
#include "formatter/format_limits.hpp"
#include "formatter/serialization/expression_data_reader.hpp"
#include "formatter/serialization/expression_data_writer.hpp"

namespace quorvane::inline formatter {

namespace {

namespace d = expression_data;

template <class T>
using Converted = SerializationResult<T>;

// The argument starts the message and so brings its own article: "a set" gives "a set cannot be
// written as ExpressionData".
SerializationError unsupported(std::string_view what) {
  return SerializationError::unsupported_type(std::string(what) + " cannot be written as ExpressionData");
}

SerializationError too_deep() {
  return SerializationError::serialization_error("expression nested deeper than " +
                                                 std::to_string(kMaxJsonWriteDepth) + " levels");
}

// Every record is at least this many bytes of JSON, so a tree of more
// records than MAX_FORMAT_OUTPUT_BYTES / kMinRecordBytes would write text
// past the writers' bound; it is refused before it is spelled out (a tree
// that shares its subtrees can stand for more records than memory holds).
constexpr std::size_t kMinRecordBytes = 8;

// Builds the record tree bottom up, children before their parent. An instance serves one
// conversion, because records_ is never reset.
class ToData {
 public:
  Converted<ExpressionData> convert(const Expression& e) {
    // Counted on entry, before any child is visited, so a tree that is too large is refused during
    // the walk and not after its records fill memory. The division keeps the comparison from
    // overflowing, which records_ * kMinRecordBytes could do.
    if (++records_ > MAX_FORMAT_OUTPUT_BYTES / kMinRecordBytes) {
      return SerializationError::serialization_error("expression too large: its text would exceed " +
                                                     std::to_string(MAX_FORMAT_OUTPUT_BYTES) + " bytes");
    }
    switch (e.kind()) {
      case ExprKind::Number: return number(e.number());
      case ExprKind::Symbol: return ExpressionData(d::Symbol{std::string(e.symbol_name())});
      case ExprKind::Add: return list_record<d::Add>(e.operands());
      case ExprKind::Mul: return list_record<d::Mul>(e.operands());
      case ExprKind::Pow: {
        auto base = convert(e.base());
        // A failed child is returned as it is because it has the same result type as this
        // function. Failures of list hold a vector type instead, so there the error has to be
        // taken out and wrapped anew.
        if (!base) return base;
        auto exponent = convert(e.exponent());
        if (!exponent) return exponent;
        return ExpressionData(d::Pow{std::move(base).value(), std::move(exponent).value()});
      }
      case ExprKind::Function: {
        auto args = list(e.function_args());
        if (!args) return std::move(args).error();
        return ExpressionData(d::Function{e.function_name(), std::move(args).value()});
      }
      case ExprKind::Constant: return ExpressionData(d::Constant{e.constant()});
      case ExprKind::Complex: {
        auto real = convert(e.complex_data().real);
        if (!real) return real;
        auto imag = convert(e.complex_data().imag);
        if (!imag) return imag;
        return ExpressionData(d::Complex{std::move(real).value(), std::move(imag).value()});
      }
      case ExprKind::Calculus: return calculus(e.calculus_data());
      case ExprKind::MethodCall: {
        const MethodCallData& m = e.method_call_data();
        auto object = convert(m.object);
        if (!object) return object;
        auto args = list(m.args);
        if (!args) return std::move(args).error();
        return ExpressionData(d::MethodCall{std::move(object).value(), m.method_name, std::move(args).value()});
      }
      case ExprKind::Set: return unsupported("a set");
      case ExprKind::Matrix: return unsupported("a matrix");
      case ExprKind::Relation: return unsupported("a relation");
      case ExprKind::Piecewise: return unsupported("a piecewise expression");
      case ExprKind::Interval: return unsupported("an interval");
    }
    // Reached only if kind() holds a value outside the cases above. The switch has no default,
    // which lets compilers warn when a new ExprKind is not handled.
    return unsupported("an expression");
  }

 private:
  static Converted<ExpressionData> number(const Number& n) {
    switch (n.kind()) {
      case NumberKind::Integer: return ExpressionData(d::Number{n.integer_value()});
      case NumberKind::Float:
        // JSON has no infinity or NaN; null would not read back.
        if (!std::isfinite(n.float_value())) return unsupported("a float that is infinite or NaN");
        return ExpressionData(d::Float{n.float_value()});
      case NumberKind::BigInteger: return integer(n.big_integer_value());
      case NumberKind::Rational: return rational(n.rational_value());
    }
    return unsupported("a number");
  }

  // Exactly, as numerator · denominator^-1 in integers of any size, which
  // the canonical product reads back as the same rational; a whole one as
  // its integer.
  static ExpressionData rational(const mpq_class& value) {
    // For example 3/4 becomes Mul{3, Pow{4, -1}}, which is five records for one expression node,
    // while 6/1 becomes the plain Number 6. Dividing into a float instead would lose exactness.
    if (value.get_den() == 1) return integer(value.get_num());
    return ExpressionData(d::Mul{{integer(value.get_num()),
                                  ExpressionData(d::Pow{integer(value.get_den()), ExpressionData(d::Number{-1})})}});
  }

  static ExpressionData integer(const mpz_class& value) {
    // mpz_class converts directly to long only, so that range decides the form. A larger value is
    // stored as Number{0, digits}; the non-empty digits tell the JSON writer and FromData to
    // ignore the 0.
    if (value.fits_slong_p()) return ExpressionData(d::Number{value.get_si()});
    return ExpressionData(d::Number{0, value.get_str()});
  }

  // Converts the items in order and gives up at the first failure, dropping the records made so
  // far. An empty span yields an empty vector, not an error.
  Converted<std::vector<ExpressionData>> list(std::span<const Expression> items) {
    std::vector<ExpressionData> out;
    out.reserve(items.size());
    for (const Expression& item : items) {
      auto converted = convert(item);
      if (!converted) return std::move(converted).error();
      out.push_back(std::move(converted).value());
    }
    return out;
  }

  // Add and Mul share this because their records are built from a single vector of children.
  template <class Record>
  Converted<ExpressionData> list_record(std::span<const Expression> items) {
    auto converted = list(items);
    if (!converted) return std::move(converted).error();
    return ExpressionData(Record{std::move(converted).value()});
  }

  Converted<ExpressionData> calculus(const CalculusData& data) {
    if (const auto* der = data.get_if<DerivativeForm>()) {
      auto expression = convert(der->expression);
      if (!expression) return expression;
      return ExpressionData(
          d::Derivative{std::move(expression).value(), std::string(der->variable.name()), der->order});
    }
    if (const auto* in = data.get_if<IntegralForm>()) {
      auto integrand = convert(in->integrand);
      if (!integrand) return integrand;
      // Stays empty for an indefinite integral, which the JSON writer shows as null. It is filled
      // only once both bounds have converted, so a half-set pair cannot occur.
      std::optional<std::pair<DataBox, DataBox>> bounds;
      if (in->bounds) {
        auto lower = convert(in->bounds->first);
        if (!lower) return lower;
        auto upper = convert(in->bounds->second);
        if (!upper) return upper;
        bounds.emplace(std::move(lower).value(), std::move(upper).value());
      }
      return ExpressionData(
          d::Integral{std::move(integrand).value(), std::string(in->variable.name()), std::move(bounds)});
    }
    if (const auto* lim = data.get_if<LimitForm>()) {
      auto expression = convert(lim->expression);
      if (!expression) return expression;
      auto point = convert(lim->point);
      if (!point) return point;
      return ExpressionData(d::Limit{std::move(expression).value(), std::string(lim->variable.name()),
                                     std::move(point).value(), lim->direction});
    }
    // Calculus data that is not a derivative, integral or limit has no record and ends as an
    // error; the kind only selects the wording.
    return unsupported(data.kind() == CalculusKind::Sum ? "a sum over a range" : "a product over a range");
  }

  // Number of convert calls so far. A subtree shared by several parents is counted again at each
  // place it is reached, matching the text it would produce.
  std::size_t records_ = 0;
};

// Rebuilds an expression from records, choosing the node overload by the held alternative. It
// works on a mutable tree because a method name is moved out of its record, so the data should not
// be used again afterwards.
class FromData {
 public:
  // Records deeper than the writer makes them are refused.
  Converted<Expression> convert(ExpressionData& data, std::uint32_t depth) {
    // The root has depth 0 and a node overload receives the depth of its children, one more than
    // its own. Checking before the visit stops deep input from using up the call stack.
    if (depth > kMaxJsonWriteDepth) {
      return SerializationError::invalid_format("record nested deeper than " + std::to_string(kMaxJsonWriteDepth) +
                                                " levels");
    }
    return std::visit([&](auto& v) { return node(v, depth + 1); }, data.variant());
  }

 private:
  Converted<Expression> node(d::Number& v, std::uint32_t) {
    // Mirrors ToData::integer: empty digits mean that value holds the number. Otherwise digits
    // must be a decimal integer with an optional minus sign, since mpz_class throws
    // std::invalid_argument on other text.
    if (v.digits.empty()) return Expression::integer(v.value);
    return Expression::big_integer(mpz_class(v.digits, 10));
  }
  Converted<Expression> node(d::Float& v, std::uint32_t) { return Expression::floating(v.value); }
  Converted<Expression> node(d::Symbol& v, std::uint32_t) { return Expression::symbol(v.name); }
  Converted<Expression> node(d::Constant& v, std::uint32_t) { return Expression::constant(v.constant); }
  Converted<Expression> node(d::Add& v, std::uint32_t depth) {
    auto terms = list(v.terms, depth);
    if (!terms) return std::move(terms).error();
    return Expression::add(std::move(terms).value());
  }
  Converted<Expression> node(d::Mul& v, std::uint32_t depth) {
    auto factors = list(v.factors, depth);
    if (!factors) return std::move(factors).error();
    // A rational written as Mul{3, Pow{4, -1}} comes back through here: the power is built first,
    // as a factor, and mul then combines it with 3.
    return Expression::mul(std::move(factors).value());
  }
  Converted<Expression> node(d::Pow& v, std::uint32_t depth) {
    auto base = convert(*v.base, depth);
    if (!base) return base;
    auto exponent = convert(*v.exponent, depth);
    if (!exponent) return exponent;
    return Expression::pow(std::move(base).value(), std::move(exponent).value());
  }
  Converted<Expression> node(d::Function& v, std::uint32_t depth) {
    auto args = list(v.args, depth);
    if (!args) return std::move(args).error();
    return Expression::function(v.name, std::move(args).value());
  }
  Converted<Expression> node(d::Complex& v, std::uint32_t depth) {
    auto real = convert(*v.real, depth);
    if (!real) return real;
    auto imag = convert(*v.imag, depth);
    if (!imag) return imag;
    return Expression::complex(std::move(real).value(), std::move(imag).value());
  }
  Converted<Expression> node(d::Derivative& v, std::uint32_t depth) {
    auto expression = convert(*v.expression, depth);
    if (!expression) return expression;
    return Expression::derivative(std::move(expression).value(), Symbol(v.variable), v.order);
  }
  Converted<Expression> node(d::Integral& v, std::uint32_t depth) {
    auto integrand = convert(*v.integrand, depth);
    if (!integrand) return integrand;
    // Without bounds the integral is indefinite. Otherwise the pair is read as lower, then upper,
    // the order in which ToData stored it.
    if (!v.bounds) return Expression::integral(std::move(integrand).value(), Symbol(v.variable));
    auto lower = convert(*v.bounds->first, depth);
    if (!lower) return lower;
    auto upper = convert(*v.bounds->second, depth);
    if (!upper) return upper;
    return Expression::definite_integral(std::move(integrand).value(), Symbol(v.variable), std::move(lower).value(),
                                         std::move(upper).value());
  }
  Converted<Expression> node(d::Limit& v, std::uint32_t depth) {
    auto expression = convert(*v.expression, depth);
    if (!expression) return expression;
    auto point = convert(*v.approach, depth);
    if (!point) return point;
    return Expression::calculus(
        LimitForm{std::move(expression).value(), Symbol(v.variable), std::move(point).value(), v.direction});
  }
  Converted<Expression> node(d::MethodCall& v, std::uint32_t depth) {
    auto object = convert(*v.object, depth);
    if (!object) return object;
    auto args = list(v.args, depth);
    if (!args) return std::move(args).error();
    return Expression::method_call(std::move(object).value(), std::move(v.method_name), std::move(args).value());
  }

  // The depth passed in is already that of the items, so siblings all get the same value and it is
  // not raised again here.
  Converted<std::vector<Expression>> list(std::vector<ExpressionData>& items, std::uint32_t depth) {
    std::vector<Expression> out;
    out.reserve(items.size());
    for (ExpressionData& item : items) {
      auto converted = convert(item, depth);
      if (!converted) return std::move(converted).error();
      out.push_back(std::move(converted).value());
    }
    return out;
  }
};

// Shared by both layouts. The limits come first and the text is written only after the whole
// conversion has succeeded, so a failure never leaves partial JSON.
SerializationResult<std::string> stringify_in(const Expression& e, JsonLayout layout) {
  if (e.depth() > kMaxJsonWriteDepth) return too_deep();
  // This node limit applies to text only; expression_to_data is bounded by depth and by ToData's
  // record count.
  if (unshared_node_count(e, MAX_FORMAT_NODES + 1) > MAX_FORMAT_NODES) {
    return SerializationError::serialization_error("expression of more than " + std::to_string(MAX_FORMAT_NODES) +
                                                   " nodes");
  }
  auto data = ToData().convert(e);
  if (!data) return std::move(data).error();
  std::string out;
  serialize(out, data.value(), layout);
  return out;
}

}  // namespace

SerializationResult<ExpressionData> MathSerializer::expression_to_data(const Expression& e) {
  if (e.depth() > kMaxJsonWriteDepth) return too_deep();
  return ToData().convert(e);
}

// Taking the record by value gives FromData a tree of its own to move from, so an lvalue passed by
// the caller stays intact.
SerializationResult<Expression> MathSerializer::data_to_expression(ExpressionData data) {
  return FromData().convert(data, 0);
}

SerializationResult<std::string> MathSerializer::stringify(const Expression& e) {
  return stringify_in(e, JsonLayout::Pretty);
}

SerializationResult<std::string> MathSerializer::stringify_compact(const Expression& e) {
  return stringify_in(e, JsonLayout::Compact);
}

SerializationResult<Expression> MathSerializer::parse(std::string_view json) {
  auto data = deserialize_expression_data(json);
  // Reader failures arrive as plain messages and get the kind InvalidFormat here, the same kind
  // FromData gives to records nested too deep.
  if (!data) return SerializationError::invalid_format(std::move(data).error());
  return FromData().convert(data.value(), 0);
}

}  // namespace quorvane::formatter
