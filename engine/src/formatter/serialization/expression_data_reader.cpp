/*
 * Parses JSON text into an owned expression tree. A record comes either as an object with a "type"
 * member and named fields, or as an array with the tag first and the fields in order. The
 * top-level reader takes its tag and raw fields straight from the parser, then a table of field
 * kinds drives their conversion, which recurses for child records. The converted values are
 * collected by position and assembled into the variant at the end. The first failure stops the
 * work and comes back as a message string.
 */
#include "formatter/serialization/expression_data_reader.hpp"

#include <cmath>
#include <span>

#include "formatter/json/json_parser.hpp"

namespace quorvane::inline formatter {

namespace {

template <class T>
using ReadResult = Result<T, std::string>;

// The JSON shape a field must have; read_field turns each kind into one alternative of FieldValue,
// except I64, which may yield an integer or its digits as text.
enum class FieldKind : std::uint8_t { I64, F64, U32, Text, Record, RecordList, OptionalPair, Constant, Direction };

struct FieldSpec {
  std::string_view name;
  FieldKind kind;
};

// fields is in declaration order, which is also the order build() indexes by. count_text is the
// expectation quoted when an array form ends too early.
struct VariantSpec {
  std::vector<FieldSpec> fields;
  std::string_view count_text;
};

// The rows are indexed by DataKind, so they must follow its enumerators. Reordering the fields in
// a row also changes the array form and the positions build() reads.
const VariantSpec& variant_spec(DataKind kind) {
  using K = FieldKind;
  // Built once on first use and never destroyed, so the returned reference stays valid even during
  // program exit.
  static const auto* specs = new std::array<VariantSpec, kDataKindCount>{{
      {{{"value", K::I64}}, "struct variant ExpressionData::Number with 1 element"},
      {{{"value", K::F64}}, "struct variant ExpressionData::Float with 1 element"},
      {{{"name", K::Text}}, "struct variant ExpressionData::Symbol with 1 element"},
      {{{"terms", K::RecordList}}, "struct variant ExpressionData::Add with 1 element"},
      {{{"factors", K::RecordList}}, "struct variant ExpressionData::Mul with 1 element"},
      {{{"base", K::Record}, {"exponent", K::Record}}, "struct variant ExpressionData::Pow with 2 elements"},
      {{{"name", K::Text}, {"args", K::RecordList}}, "struct variant ExpressionData::Function with 2 elements"},
      {{{"real", K::Record}, {"imag", K::Record}}, "struct variant ExpressionData::Complex with 2 elements"},
      {{{"constant", K::Constant}}, "struct variant ExpressionData::Constant with 1 element"},
      {{{"expression", K::Record}, {"variable", K::Text}, {"order", K::U32}},
       "struct variant ExpressionData::Derivative with 3 elements"},
      {{{"integrand", K::Record}, {"variable", K::Text}, {"bounds", K::OptionalPair}},
       "struct variant ExpressionData::Integral with 3 elements"},
      {{{"expression", K::Record}, {"variable", K::Text}, {"approach", K::Record}, {"direction", K::Direction}},
       "struct variant ExpressionData::Limit with 4 elements"},
      {{{"object", K::Record}, {"method_name", K::Text}, {"args", K::RecordList}},
       "struct variant ExpressionData::MethodCall with 3 elements"},
  }};
  return (*specs)[static_cast<std::size_t>(kind)];
}

// read_enum casts a position in this list to MathConstant, so the order must match the
// enumerators.
constexpr std::array<std::string_view, 9> kConstantNames = {"Pi",       "E",           "I",
                                                            "Infinity", "NegativeInfinity", "Undefined",
                                                            "GoldenRatio", "EulerGamma", "TribonacciConstant"};
// Cast by position to LimitDirection in the same way.
constexpr std::array<std::string_view, 3> kDirectionNames = {"Both", "Left", "Right"};

using DataBoxPair = std::pair<DataBox, DataBox>;
using FieldValue = std::variant<std::monostate, std::int64_t, double, std::uint32_t, std::string, ExpressionData,
                                std::vector<ExpressionData>, std::optional<DataBoxPair>, MathConstant, LimitDirection>;

// ---- Messages

std::string invalid_type(const JsonValue& v, std::string_view expected) {
  return "invalid type: " + found_kind(v) + ", expected " + std::string(expected);
}

// For input of an acceptable JSON kind whose content is not allowed, such as -1 for a u32; a wrong
// kind goes to invalid_type.
std::string invalid_value(const JsonValue& v, std::string_view expected) {
  return "invalid value: " + found_kind(v) + ", expected " + std::string(expected);
}

std::string invalid_length(std::size_t length, std::string_view expected) {
  return "invalid length " + std::to_string(length) + ", expected " + std::string(expected);
}

std::string missing_field(std::string_view name) { return "missing field `" + std::string(name) + "`"; }
std::string duplicate_field(std::string_view name) { return "duplicate field `" + std::string(name) + "`"; }

// Lists the accepted names in table order, as in "unknown variant `Up`, expected one of `Both`,
// `Left`, `Right`".
std::string unknown_variant(std::string_view text, std::span<const std::string_view> names) {
  std::string out = "unknown variant `" + std::string(text) + "`, expected one of ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out += ", ";
    out += '`';
    out += names[i];
    out += '`';
  }
  return out;
}

// The position found doubles as the enumerator value for the callers that cast it.
std::optional<std::size_t> index_of(std::string_view text, std::span<const std::string_view> names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return i;
  }
  return std::nullopt;
}

// ---- Tags

ReadResult<DataKind> read_tag(const JsonValue& v, bool nested) {
  if (v.kind == JsonValue::Kind::String) {
    if (auto i = index_of(v.text, DATA_KIND_NAMES)) return static_cast<DataKind>(*i);
    return unknown_variant(v.text, DATA_KIND_NAMES);
  }
  // Only nested records may give the tag as a number: 5 selects Pow, and 13 is already out of
  // range. At the top level a number falls through to the type error.
  if (nested && v.kind == JsonValue::Kind::Unsigned) {
    if (v.unsigned_value < kDataKindCount) return static_cast<DataKind>(v.unsigned_value);
    return invalid_value(v, "variant index 0 <= i < 13");
  }
  return invalid_type(v, "variant identifier");
}

// ---- Fields

ReadResult<ExpressionData> read_nested(JsonValue&& v);

// Accepts a plain name, or an object whose single key is the name and whose value is null or an
// empty object, so "Left" and {"Left": null} read the same.
template <class Enum>
ReadResult<Enum> read_enum(const JsonValue& v, std::span<const std::string_view> names) {
  if (v.kind == JsonValue::Kind::String) {
    if (auto i = index_of(v.text, names)) return static_cast<Enum>(*i);
    return unknown_variant(v.text, names);
  }
  if (v.kind == JsonValue::Kind::Object) {
    // An empty object is refused here too, which makes the access to members[0] below valid.
    if (v.members.size() != 1) return invalid_value(v, "map with a single key");
    const JsonMember& m = v.members[0];
    const auto i = index_of(m.key, names);
    if (!i) return unknown_variant(m.key, names);
    const bool unit = m.value.kind == JsonValue::Kind::Null ||
                      (m.value.kind == JsonValue::Kind::Object && m.value.members.empty());
    if (!unit) return invalid_type(m.value, "unit");
    return static_cast<Enum>(*i);
  }
  return invalid_type(v, "string or map");
}

// Consumes the elements in order and gives up at the first one that fails, dropping those already
// read.
ReadResult<std::vector<ExpressionData>> read_list(JsonValue&& v) {
  if (v.kind != JsonValue::Kind::Array) return invalid_type(v, "a sequence");
  std::vector<ExpressionData> items;
  items.reserve(v.elements.size());
  for (JsonValue& element : v.elements) {
    auto item = read_nested(std::move(element));
    if (!item) return std::move(item).error();
    items.push_back(std::move(item).value());
  }
  return items;
}

ReadResult<std::optional<DataBoxPair>> read_pair(JsonValue&& v) {
  // null means no bounds, and gives an empty optional rather than an error.
  if (v.kind == JsonValue::Kind::Null) return std::optional<DataBoxPair>();
  if (v.kind != JsonValue::Kind::Array) return invalid_type(v, "a tuple of size 2");
  const std::size_t size = v.elements.size();
  // The length is checked between the reads, so an error inside an element that is present is
  // reported before a wrong count: with one bad element the message is about that element, not
  // about length 1.
  if (size == 0) return invalid_length(0, "a tuple of size 2");
  auto lower = read_nested(std::move(v.elements[0]));
  if (!lower) return std::move(lower).error();
  if (size == 1) return invalid_length(1, "a tuple of size 2");
  auto upper = read_nested(std::move(v.elements[1]));
  if (!upper) return std::move(upper).error();
  // A surplus is reported only after both halves have been read, and with a different expectation
  // text than a shortage.
  if (size > 2) return invalid_length(size, "2 elements in sequence");
  return std::optional<DataBoxPair>(DataBoxPair(DataBox(std::move(lower).value()), DataBox(std::move(upper).value())));
}

// Lifts a typed result into the common FieldValue and passes an error through unchanged. T must be
// one of the variant's alternatives, so that build() finds it under that type.
template <class T>
ReadResult<FieldValue> as_field(ReadResult<T>&& r) {
  if (!r) return std::move(r).error();
  return FieldValue(std::move(r).value());
}

ReadResult<FieldValue> read_field(FieldKind kind, JsonValue&& v) {
  using J = JsonValue::Kind;
  switch (kind) {
    case FieldKind::I64:
      if (v.kind == J::Negative) return FieldValue(v.negative_value);
      if (v.kind == J::Unsigned) {
        // 9223372036854775807 still fits and is stored as an integer; 9223372036854775808 is kept
        // as text, which build() puts into Number::digits.
        if (v.unsigned_value <= static_cast<std::uint64_t>(INT64_MAX)) {
          return FieldValue(static_cast<std::int64_t>(v.unsigned_value));
        }
        return FieldValue(std::to_string(v.unsigned_value));
      }
      // An integer beyond 64 bits keeps its digits, read back exactly.
      if (v.kind == J::Float && !v.text.empty()) return FieldValue(std::move(v.text));
      return invalid_type(v, "i64");
    case FieldKind::F64:
      // An integer literal past the float range has no f64 value.
      if (v.kind == J::Float && std::isinf(v.float_value) && !v.text.empty()) return std::string("number out of range");
      if (v.kind == J::Float) return FieldValue(v.float_value);
      // Integer literals are accepted for a float field, so 2 reads as 2.0; magnitudes above 2^53
      // may be rounded by the cast.
      if (v.kind == J::Unsigned) return FieldValue(static_cast<double>(v.unsigned_value));
      if (v.kind == J::Negative) return FieldValue(static_cast<double>(v.negative_value));
      return invalid_type(v, "f64");
    case FieldKind::U32:
      if (v.kind == J::Unsigned && v.unsigned_value <= UINT32_MAX) {
        return FieldValue(static_cast<std::uint32_t>(v.unsigned_value));
      }
      // An integer outside the range is a value error, while a fraction or a string is a type
      // error.
      if (v.kind == J::Unsigned || v.kind == J::Negative) return invalid_value(v, "u32");
      return invalid_type(v, "u32");
    case FieldKind::Text:
      if (v.kind == J::String) return FieldValue(std::move(v.text));
      return invalid_type(v, "a string");
    // The recursion into child records starts here, and in read_list and read_pair, all through
    // read_nested.
    case FieldKind::Record: return as_field(read_nested(std::move(v)));
    case FieldKind::RecordList: return as_field(read_list(std::move(v)));
    case FieldKind::OptionalPair: return as_field(read_pair(std::move(v)));
    case FieldKind::Constant: return as_field(read_enum<MathConstant>(v, kConstantNames));
    case FieldKind::Direction: return as_field(read_enum<LimitDirection>(v, kDirectionNames));
  }
  // Reached only for a kind outside the enumerators, since each case above returns.
  return invalid_type(v, "a value");
}

// ---- Building the record from its fields, in declaration order

DataBox box(FieldValue& v) { return DataBox(std::move(std::get<ExpressionData>(v))); }
// Like box and list, this moves the content out, so a slot can be used only once. std::get throws
// when the slot holds another alternative, so the field kinds in variant_spec and the calls in
// build() have to agree.
std::string text(FieldValue& v) { return std::move(std::get<std::string>(v)); }
std::vector<ExpressionData> list(FieldValue& v) { return std::move(std::get<std::vector<ExpressionData>>(v)); }

// Expects one slot per field of the kind, converted already; the slots are left moved-from.
ExpressionData build(DataKind kind, std::vector<FieldValue>& f) {
  namespace d = expression_data;
  switch (kind) {
    case DataKind::Number:
      // Text in this slot means an integer beyond 64 bits: value becomes 0 and digits carries the
      // number.
      if (std::holds_alternative<std::string>(f[0])) return d::Number{0, text(f[0])};
      return d::Number{std::get<std::int64_t>(f[0])};
    case DataKind::Float: return d::Float{std::get<double>(f[0])};
    case DataKind::Symbol: return d::Symbol{text(f[0])};
    case DataKind::Add: return d::Add{list(f[0])};
    case DataKind::Mul: return d::Mul{list(f[0])};
    case DataKind::Pow: return d::Pow{box(f[0]), box(f[1])};
    case DataKind::Function: return d::Function{text(f[0]), list(f[1])};
    case DataKind::Complex: return d::Complex{box(f[0]), box(f[1])};
    case DataKind::Constant: return d::Constant{std::get<MathConstant>(f[0])};
    case DataKind::Derivative: return d::Derivative{box(f[0]), text(f[1]), std::get<std::uint32_t>(f[2])};
    case DataKind::Integral:
      // An omitted bounds field leaves its slot as monostate and an explicit null gives an empty
      // optional; both end as an integral without bounds.
      return d::Integral{box(f[0]), text(f[1]),
                         std::holds_alternative<std::monostate>(f[2]) ? std::nullopt
                                                                       : std::move(std::get<std::optional<DataBoxPair>>(f[2]))};
    case DataKind::Limit: return d::Limit{box(f[0]), text(f[1]), box(f[2]), std::get<LimitDirection>(f[3])};
    case DataKind::MethodCall: return d::MethodCall{box(f[0]), text(f[1]), list(f[2])};
  }
  return d::Number{0};
}

// Object form: members in text order, unknown keys skipped, the first
// missing field reported after the last member.
ReadResult<ExpressionData> read_fields(DataKind kind, std::vector<JsonMember>&& members) {
  const VariantSpec& spec = variant_spec(kind);
  // The slots start as monostate, and only an OptionalPair slot may still be so when build() runs.
  std::vector<FieldValue> values(spec.fields.size());
  std::vector<bool> seen(spec.fields.size(), false);
  for (JsonMember& member : members) {
    std::size_t i = 0;
    while (i < spec.fields.size() && spec.fields[i].name != member.key) ++i;
    // An unknown key is dropped before its value is converted, so whatever JSON it holds cannot
    // fail here.
    if (i == spec.fields.size()) continue;
    // Checked before the conversion, so a repeated field is reported as a duplicate even when its
    // second value is malformed.
    if (seen[i]) return duplicate_field(member.key);
    auto value = read_field(spec.fields[i].kind, std::move(member.value));
    if (!value) return std::move(value).error();
    values[i] = std::move(value).value();
    seen[i] = true;
  }
  // Goes through the fields in declaration order, so a Pow without any fields reports `base`.
  // Bounds may be left out.
  for (std::size_t i = 0; i < spec.fields.size(); ++i) {
    if (!seen[i] && spec.fields[i].kind != FieldKind::OptionalPair) return missing_field(spec.fields[i].name);
  }
  return build(kind, values);
}

// Array form: the fields in declaration order, nothing more.
ReadResult<ExpressionData> read_fields(DataKind kind, std::span<JsonValue> elements) {
  const VariantSpec& spec = variant_spec(kind);
  const std::size_t n = spec.fields.size();
  std::vector<FieldValue> values(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The count excludes the tag: a Pow array with one field after its tag reads the base and then
    // reports length 1. Bounds cannot be left out in this form; they need an explicit null.
    if (i >= elements.size()) return invalid_length(i, spec.count_text);
    auto value = read_field(spec.fields[i].kind, std::move(elements[i]));
    if (!value) return std::move(value).error();
    values[i] = std::move(value).value();
  }
  // Runs after the fields are converted, so an error in a field comes before a surplus. An Add
  // with two items after the tag gives "invalid length 2, expected 1 element in sequence".
  if (elements.size() > n) {
    return invalid_length(elements.size(), std::to_string(n) + (n == 1 ? " element in sequence" : " elements in sequence"));
  }
  return build(kind, values);
}

ReadResult<ExpressionData> read_nested(JsonValue&& v) {
  if (v.kind == JsonValue::Kind::Object) {
    std::optional<DataKind> tag;
    std::vector<JsonMember> fields;
    // The tag may stand anywhere in the object, so the other members are collected first and
    // interpreted once the kind is known.
    for (JsonMember& member : v.members) {
      if (member.key != "type") {
        fields.push_back(std::move(member));
        continue;
      }
      if (tag) return duplicate_field("type");
      auto t = read_tag(member.value, true);
      if (!t) return std::move(t).error();
      tag = t.value();
    }
    if (!tag) return missing_field("type");
    return read_fields(*tag, std::move(fields));
  }
  if (v.kind == JsonValue::Kind::Array) {
    if (v.elements.empty()) return missing_field("type");
    auto tag = read_tag(v.elements[0], true);
    if (!tag) return std::move(tag).error();
    // Drops the tag, so that index 0 is the first field, as read_fields expects.
    return read_fields(tag.value(), std::span<JsonValue>(v.elements).subspan(1));
  }
  return invalid_type(v, "internally tagged enum ExpressionData");
}

// ---- The top-level record, read straight from the text

class TopLevelReader {
 public:
  explicit TopLevelReader(std::string_view text) : parser_(text) {}

  // Meant for one call per reader, since the tag and the collected fields are never reset. The
  // outer record is parsed whole before its fields are converted, so a syntax error within it is
  // reported before a field of the wrong type.
  ReadResult<ExpressionData> read() {
    if (!read_record()) return parser_.error();
    // read_record succeeds only with a tag set, so the dereference is valid. The fields are moved
    // out of the reader here.
    auto record = array_form_ ? read_fields(*tag_, std::span<JsonValue>(elements_))
                              : read_fields(*tag_, std::move(members_));
    if (!record) return record;
    // Text after the record is looked at only once the conversion has succeeded; whitespace there
    // is allowed.
    parser_.skip_whitespace();
    if (!parser_.at_end()) {
      parser_.fail_at_peek("trailing characters");
      return parser_.error();
    }
    return record;
  }

 private:
  // Passes false for nested, so the outermost tag must be a name. The error goes through the
  // parser, as read() returns parser_.error() whenever read_record fails.
  bool take_tag(const JsonValue& v) {
    auto tag = read_tag(v, false);
    if (!tag) return parser_.fail(tag.error());
    tag_ = tag.value();
    return true;
  }

  bool read_record() {
    parser_.skip_whitespace();
    if (parser_.at_end()) return parser_.fail("EOF while parsing a value");
    const char c = parser_.peek();
    if (c == '{') {
      // The first callback refuses a second "type" key; the other one takes the tag at once and
      // stores the remaining members raw, since their kinds may not be known yet.
      const bool ok = parser_.read_members(
          [&](const std::string& key) { return key != "type" || !tag_ || parser_.fail(duplicate_field("type")); },
          [&](std::string&& key) {
            if (key == "type") {
              JsonValue v;
              return parser_.read_value(v, 1) && take_tag(v);
            }
            // The member is added first so that its value is parsed in place; this is why back()
            // is the right target.
            members_.push_back(JsonMember{std::move(key), {}});
            return parser_.read_value(members_.back().value, 1);
          });
      // An empty object parses without error but leaves tag_ unset, and so ends as a missing
      // `type`.
      return ok && (tag_ || parser_.fail(missing_field("type")));
    }
    if (c == '[') {
      array_form_ = true;
      const bool ok = parser_.read_elements([&](std::size_t index) {
        // The tag is not stored with the rest, so elements_[0] is already the first field and no
        // subspan is needed in read().
        if (index == 0) {
          JsonValue v;
          return parser_.read_value(v, 1) && take_tag(v);
        }
        elements_.emplace_back();
        return parser_.read_value(elements_.back(), 1);
      });
      return ok && (tag_ || parser_.fail(missing_field("type")));
    }
    JsonValue v;
    // Any other value is read in full first, so malformed text gives its syntax error and only a
    // well-formed scalar gets the type error.
    if (!parser_.read_value(v, 0)) return false;
    return parser_.fail(invalid_type(v, "internally tagged enum ExpressionData"));
  }

  JsonParser parser_;
  std::optional<DataKind> tag_;
  // Tells read() which of the two containers below was filled.
  bool array_form_ = false;
  std::vector<JsonMember> members_;
  std::vector<JsonValue> elements_;
};

}  // namespace

// Uses a fresh reader for each call because reading leaves its state behind.
Result<ExpressionData, std::string> deserialize_expression_data(std::string_view text) {
  return TopLevelReader(text).read();
}

}  // namespace quorvane::formatter
