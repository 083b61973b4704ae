#pragma once
#include <string>

#include "formatter/json/json_writer.hpp"
#include "formatter/serialization/expression_data.hpp"

namespace quorvane::inline formatter {

// Appends a record as JSON: "type" first, then the variant's fields in
// declaration order. Writing cannot fail.
void serialize(std::string& out, const ExpressionData& data, JsonLayout layout);

}  // namespace quorvane::formatter
