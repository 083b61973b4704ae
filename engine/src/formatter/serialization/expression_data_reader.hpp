#pragma once
#include <string>
#include <string_view>

#include "core/result.hpp"
#include "formatter/serialization/expression_data.hpp"

namespace quorvane::inline formatter {

// Reads one record from JSON text. Accepts the written layouts and also
// members in any order, unknown members (skipped), records written as
// arrays (tag first, then the fields in declaration order), tags given as
// variant numbers in nested records, and constants and directions written
// as one-member objects. On failure the result is the one message of the
// first problem met; problems found while the text is read end with
// " at line L column C".
Result<ExpressionData, std::string> deserialize_expression_data(std::string_view text);

}  // namespace quorvane::formatter
