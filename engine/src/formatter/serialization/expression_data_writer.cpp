/*
 * Turns an ExpressionData tree into JSON text appended to the caller's string. serialize wraps
 * that string in a JsonWriter, and RecordWriter walks the tree depth first: record opens an
 * object, writes the type name and hands the held alternative to its fields overload, which calls
 * back into record for nested data. The text comes out in walk order, so the order of calls in a
 * fields overload is the order of members in the JSON. The recursion has no depth check of its
 * own; callers bound the depth beforehand.
 */
#include "formatter/serialization/expression_data_writer.hpp"

namespace quorvane::inline formatter {

namespace {

class RecordWriter {
 public:
  explicit RecordWriter(JsonWriter& json) : json_(json) {}

  void record(const ExpressionData& data) {
    json_.begin_object();
    json_.key("type");
    json_.value(data.type_name());
    // Overload resolution picks the fields function for the held alternative, so a new record type
    // does not compile here until it has an overload.
    std::visit([this](const auto& v) { fields(v); }, data.variant());
    json_.end_object();
  }

 private:
  void child(std::string_view key, const DataBox& box) {
    json_.key(key);
    record(*box);
  }
  void text(std::string_view key, std::string_view value) {
    json_.key(key);
    json_.value(value);
  }
  void list(std::string_view key, const std::vector<ExpressionData>& items) {
    json_.key(key);
    json_.begin_array();
    for (const ExpressionData& item : items) record(item);
    json_.end_array();
  }

  void fields(const expression_data::Number& v) {
    json_.key("value");
    // Non-empty digits take precedence over value, which math_serializer.cpp leaves at 0 for
    // integers too big for it.
    if (v.digits.empty()) json_.value(v.value);
    else json_.integer_digits(v.digits);
  }
  void fields(const expression_data::Float& v) {
    json_.key("value");
    json_.value(v.value);
  }
  void fields(const expression_data::Symbol& v) { text("name", v.name); }
  void fields(const expression_data::Add& v) { list("terms", v.terms); }
  void fields(const expression_data::Mul& v) { list("factors", v.factors); }
  void fields(const expression_data::Pow& v) {
    child("base", v.base);
    child("exponent", v.exponent);
  }
  void fields(const expression_data::Function& v) {
    text("name", v.name);
    list("args", v.args);
  }
  void fields(const expression_data::Complex& v) {
    child("real", v.real);
    child("imag", v.imag);
  }
  void fields(const expression_data::Constant& v) { text("constant", constant_name(v.constant)); }
  void fields(const expression_data::Derivative& v) {
    child("expression", v.expression);
    text("variable", v.variable);
    json_.key("order");
    json_.value(v.order);
  }
  void fields(const expression_data::Integral& v) {
    child("integrand", v.integrand);
    text("variable", v.variable);
    json_.key("bounds");
    // The bounds key is written in both cases: null for an indefinite integral, otherwise an array
    // of the lower and then the upper bound.
    if (!v.bounds) {
      json_.null();
      return;
    }
    json_.begin_array();
    record(*v.bounds->first);
    record(*v.bounds->second);
    json_.end_array();
  }
  void fields(const expression_data::Limit& v) {
    child("expression", v.expression);
    text("variable", v.variable);
    child("approach", v.approach);
    text("direction", limit_direction_name(v.direction));
  }
  void fields(const expression_data::MethodCall& v) {
    child("object", v.object);
    text("method_name", v.method_name);
    list("args", v.args);
  }

  JsonWriter& json_;
};

}  // namespace

void serialize(std::string& out, const ExpressionData& data, JsonLayout layout) {
  // Text is appended, so the reserve counts what out already holds.
  out.reserve(out.size() + 128);
  JsonWriter json(out, layout);
  RecordWriter(json).record(data);
}

}  // namespace quorvane::formatter
