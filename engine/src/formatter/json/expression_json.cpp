/*
 * Writes an expression as JSON that keeps its structure: each node becomes an object with one key,
 * the kind, whose value is the payload. write_expression_json checks depth and node count first,
 * then runs ExpressionJsonWriter, where expression and payload call each other down the tree. The
 * writer also watches the length of the shared output string, and on overflow the text written so
 * far is cut off again.
 */
#include "formatter/json/expression_json.hpp"

#include "formatter/format_limits.hpp"

#include "core/expression_data.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline formatter {

namespace {

// Keeps two views of one output: json_ appends to it and text_ is the same string, read only for
// its size. Both are references and must outlive the writer.
class ExpressionJsonWriter {
 public:
  ExpressionJsonWriter(JsonWriter& json, const std::string& text) : json_(json), text_(text) {}

  // Set once the text has passed MAX_FORMAT_OUTPUT_BYTES; the walk then
  // stops writing and the text is discarded.
  bool too_long() const noexcept { return too_long_; }

  void expression(const Expression& e) {
    // Once the flag is set, each further call returns at once, so the walk unwinds quickly. It
    // leaves keys without values behind, which is why the text must then be thrown away.
    if (too_long_ || text_.size() > MAX_FORMAT_OUTPUT_BYTES) {
      too_long_ = true;
      return;
    }
    json_.begin_object();
    json_.key(kind_name(e.kind()));
    payload(e);
    json_.end_object();
  }

 private:
  static std::string_view kind_name(ExprKind kind) {
    // Indexed by the numeric value of ExprKind, so the names must stay in the order of that enum.
    // A kind added in the middle would shift the names after it.
    static constexpr std::string_view kNames[] = {"Number",  "Symbol",   "Add",      "Mul",       "Pow",
                                                  "Function", "Constant", "Set",      "Complex",   "Matrix",
                                                  "Relation", "Piecewise", "Interval", "Calculus", "MethodCall"};
    return kNames[static_cast<std::size_t>(kind)];
  }

  void list(std::span<const Expression> items) {
    json_.begin_array();
    for (const Expression& item : items) expression(item);
    json_.end_array();
  }

  // Writes a pair of the sign (-1, 0 or 1) and the magnitude as 32-bit digits, least significant
  // first. Minus 2^32 becomes [-1, [0, 1]], and zero becomes [0, []].
  void big_integer(const mpz_class& value) {
    json_.begin_array();
    json_.value(static_cast<std::int64_t>(sgn(value)));
    json_.begin_array();
    // Room for every digit, sometimes one more than needed: 33 bits give 33 / 32 + 1 = 2 words,
    // which is exact, while 64 bits give 3 although 2 suffice. The loop below therefore stops at
    // written, not at count.
    const std::size_t count = mpz_sizeinbase(value.get_mpz_t(), 2) / 32 + 1;
    std::vector<std::uint32_t> digits(count, 0);
    std::size_t written = 0;
    // The order argument -1 puts the least significant word first, and endian 0 means native byte
    // order within a word. mpz_export ignores the sign, which is why it is written separately
    // above.
    mpz_export(digits.data(), &written, -1, sizeof(std::uint32_t), 0, 0, value.get_mpz_t());
    for (std::size_t i = 0; i < written; ++i) json_.value(digits[i]);
    json_.end_array();
    json_.end_array();
  }

  void number(const Number& n) {
    json_.begin_object();
    switch (n.kind()) {
      case NumberKind::Integer:
        json_.key("Integer");
        json_.value(n.integer_value());
        break;
      case NumberKind::Float:
        json_.key("Float");
        json_.value(n.float_value());
        break;
      case NumberKind::BigInteger:
        json_.key("BigInteger");
        big_integer(n.big_integer_value());
        break;
      case NumberKind::Rational:
        // The numerator comes first, then the denominator, both in the big integer form whatever
        // their size: 1/2 gives [[1, [1]], [1, [2]]].
        json_.key("Rational");
        json_.begin_array();
        big_integer(n.rational_value().get_num());
        big_integer(n.rational_value().get_den());
        json_.end_array();
        break;
    }
    json_.end_object();
  }

  void symbol(const Symbol& s) {
    json_.begin_object();
    json_.key("name");
    json_.value(s.name());
    json_.key("symbol_type");
    json_.value(symbol_type_name(s.symbol_type()));
    json_.end_object();
  }

  void member(std::string_view key, const Expression& e) {
    json_.key(key);
    expression(e);
  }

  void packed(std::uint64_t size, const std::vector<Expression>& elements) {
    json_.key("size");
    json_.value(size);
    json_.key("elements");
    list(elements);
  }

  void matrix(const Matrix& m) {
    // Indexed by the numeric value of the matrix form, so the order must follow that enum. The
    // branches below select by record type instead, so a new form needs both a name here and a
    // fitting branch.
    static constexpr std::string_view kForms[] = {"Dense",           "Identity",        "Zero",
                                                  "Diagonal",        "Scalar",          "UpperTriangular",
                                                  "LowerTriangular", "Symmetric",       "Permutation"};
    json_.begin_object();
    // Two objects are nested, the form name outside and its record inside, as in {"Identity":
    // {"size": 3}}. Special forms are written from their stored record and not expanded into
    // elements.
    json_.key(kForms[static_cast<std::size_t>(m.form())]);
    json_.begin_object();
    std::visit(
        [&](const auto& r) {
          using R = std::decay_t<decltype(r)>;
          if constexpr (std::is_same_v<R, MatrixData>) {
            json_.key("rows");
            json_.begin_array();
            // A dense matrix is an array of row arrays, so its column count is not written as a
            // number.
            for (const auto& row : r.rows) list(row);
            json_.end_array();
          } else if constexpr (std::is_same_v<R, IdentityMatrixData>) {
            json_.key("size");
            json_.value(r.size);
          } else if constexpr (std::is_same_v<R, ZeroMatrixData>) {
            json_.key("rows");
            json_.value(r.rows);
            json_.key("cols");
            json_.value(r.cols);
          } else if constexpr (std::is_same_v<R, DiagonalMatrixData>) {
            json_.key("diagonal_elements");
            list(r.diagonal_elements);
          } else if constexpr (std::is_same_v<R, ScalarMatrixData>) {
            json_.key("size");
            json_.value(r.size);
            member("scalar_value", r.scalar_value);
          } else if constexpr (std::is_same_v<R, PermutationMatrixData>) {
            json_.key("permutation");
            json_.begin_array();
            for (const std::uint64_t index : r.permutation) json_.value(index);
            json_.end_array();
          } else {
            // Forms not tested above must have a size and a flat vector of elements, or this
            // branch does not compile.
            packed(r.size, r.elements);
          }
        },
        m.variant());
    json_.end_object();
    json_.end_object();
  }

  // The symbol object stands directly under the key, without the {"Symbol": ...} wrapper it would
  // get as an expression of its own.
  void variable(const Symbol& s) {
    json_.key("variable");
    symbol(s);
  }

  // Shared by sums and products, whose records have the same fields.
  template <class Form>
  void ranged(const Form& form) {
    member("expression", form.expression);
    variable(form.variable);
    member("start", form.start);
    member("end", form.end);
  }

  void calculus(const CalculusData& data) {
    // Must follow the order of the calculus kinds, since data.kind() is the index.
    static constexpr std::string_view kForms[] = {"Derivative", "Integral", "Limit", "Sum", "Product"};
    json_.begin_object();
    json_.key(kForms[static_cast<std::size_t>(data.kind())]);
    json_.begin_object();
    if (const auto* d = data.get_if<DerivativeForm>()) {
      member("expression", d->expression);
      variable(d->variable);
      json_.key("order");
      json_.value(d->order);
    } else if (const auto* in = data.get_if<IntegralForm>()) {
      member("integrand", in->integrand);
      variable(in->variable);
      // The key is present for both sorts of integral: a pair of lower and upper bound when there
      // are bounds, null when there are none.
      json_.key("bounds");
      if (in->bounds) {
        json_.begin_array();
        expression(in->bounds->first);
        expression(in->bounds->second);
        json_.end_array();
      } else {
        json_.null();
      }
    } else if (const auto* lim = data.get_if<LimitForm>()) {
      member("expression", lim->expression);
      variable(lim->variable);
      member("point", lim->point);
      json_.key("direction");
      json_.value(limit_direction_name(lim->direction));
    } else if (const auto* sum = data.get_if<SumForm>()) {
      ranged(*sum);
    } else {
      // Dereferenced without a test because the four other forms are ruled out above. A new
      // calculus form needs its own branch before this one.
      ranged(*data.get_if<ProductForm>());
    }
    json_.end_object();
    json_.end_object();
  }

  void piecewise(const PiecewiseData& data) {
    json_.begin_object();
    json_.key("pieces");
    json_.begin_array();
    for (const auto& [value, condition] : data.pieces) {
      json_.begin_array();
      expression(condition);
      expression(value);
      json_.end_array();
    }
    json_.end_array();
    // Written as null when there is no default value, so the key is always there.
    json_.key("default");
    if (data.default_value) {
      expression(*data.default_value);
    } else {
      json_.null();
    }
    json_.end_object();
  }

  // Called right after the kind name was written as a key, so each case must write exactly one
  // JSON value: an array, an object or a string. Operand lists of Add, Mul and Set are bare
  // arrays, while Pow is a two-element array with the base first.
  void payload(const Expression& e) {
    switch (e.kind()) {
      case ExprKind::Number: number(e.number()); return;
      case ExprKind::Symbol: symbol(e.symbol()); return;
      case ExprKind::Add:
      case ExprKind::Mul:
      case ExprKind::Set: list(e.operands()); return;
      case ExprKind::Pow:
        json_.begin_array();
        expression(e.base());
        expression(e.exponent());
        json_.end_array();
        return;
      case ExprKind::Function:
        json_.begin_object();
        json_.key("name");
        json_.value(e.function_name());
        json_.key("args");
        list(e.function_args());
        json_.end_object();
        return;
      case ExprKind::Constant: json_.value(constant_name(e.constant())); return;
      case ExprKind::Complex:
        json_.begin_object();
        member("real", e.complex_data().real);
        member("imag", e.complex_data().imag);
        json_.end_object();
        return;
      case ExprKind::Matrix: matrix(e.matrix_data()); return;
      case ExprKind::Relation:
        json_.begin_object();
        member("left", e.relation_data().left);
        member("right", e.relation_data().right);
        json_.key("relation_type");
        json_.value(relation_type_name(e.relation_data().relation_type));
        json_.end_object();
        return;
      case ExprKind::Piecewise: piecewise(e.piecewise_data()); return;
      case ExprKind::Interval:
        json_.begin_object();
        member("start", e.interval_data().start);
        member("end", e.interval_data().end);
        json_.key("start_inclusive");
        json_.value(e.interval_data().start_inclusive);
        json_.key("end_inclusive");
        json_.value(e.interval_data().end_inclusive);
        json_.end_object();
        return;
      case ExprKind::Calculus: calculus(e.calculus_data()); return;
      case ExprKind::MethodCall:
        json_.begin_object();
        member("object", e.method_call_data().object);
        json_.key("method_name");
        json_.value(e.method_call_data().method_name);
        json_.key("args");
        list(e.method_call_data().args);
        json_.end_object();
        return;
    }
  }

  JsonWriter& json_;
  const std::string& text_;
  bool too_long_ = false;
};

}  // namespace

std::optional<std::string> write_expression_json(std::string& out, const Expression& e, JsonLayout layout) {
  // Checked before any writing because the writer recurses for each level, so the depth limit also
  // bounds its use of the stack.
  if (e.depth() > kMaxJsonWriteDepth) {
    return "expression nested deeper than " + std::to_string(kMaxJsonWriteDepth) + " levels";
  }
  // Counts shared subtrees once for each place they appear, as the text repeats them. The cap of
  // one past the limit is enough to tell a tree at the limit from a larger one.
  if (unshared_node_count(e, MAX_FORMAT_NODES + 1) > MAX_FORMAT_NODES) {
    return "expression of more than " + std::to_string(MAX_FORMAT_NODES) + " nodes";
  }
  out.reserve(out.size() + 128);
  // Marks where this text begins, so that an overflow can remove it and keep what the caller had
  // in the string before.
  const std::size_t start = out.size();
  JsonWriter json(out, layout);
  ExpressionJsonWriter writer(json, out);
  writer.expression(e);
  if (writer.too_long()) {
    out.resize(start);
    return "text longer than " + std::to_string(MAX_FORMAT_OUTPUT_BYTES) + " bytes";
  }
  return std::nullopt;
}

}  // namespace quorvane::formatter
