#pragma once
#include <string>
#include <string_view>

#include "core/expression.hpp"
#include "core/result.hpp"
#include "formatter/serialization/expression_data.hpp"
#include "formatter/serialization/serialization_error.hpp"

namespace quorvane::inline formatter {

template <class T>
using SerializationResult = Result<T, SerializationError>;

// Converts expressions to and from the interchange record and its JSON
// text. A value the record cannot hold exactly (an integer beyond 64 bits,
// sets, matrices, relations, piecewise expressions, intervals, sums and
// products of the calculus) fails with UnsupportedType instead of being
// replaced.
struct MathSerializer {
  static SerializationResult<ExpressionData> expression_to_data(const Expression& e);
  // Sums, products and powers are rebuilt canonically; every other node as
  // it is.
  static SerializationResult<Expression> data_to_expression(ExpressionData data);
  // The pretty layout with two-space indentation.
  static SerializationResult<std::string> stringify(const Expression& e);
  static SerializationResult<std::string> stringify_compact(const Expression& e);
  static SerializationResult<Expression> parse(std::string_view json);
};

}  // namespace quorvane::formatter
