/*
 * Gives the child box its deep copy and value comparison, and compares the records that hold child
 * lists. The box bodies sit here because they need ExpressionData as a complete type, which it is
 * not yet where the header declares the box.
 */
#include "formatter/serialization/expression_data.hpp"

#include <cstring>

namespace quorvane::inline formatter {

DataBox::DataBox(ExpressionData data) : ptr_(std::make_unique<ExpressionData>(std::move(data))) {}
DataBox::DataBox(const DataBox& other) : ptr_(std::make_unique<ExpressionData>(*other.ptr_)) {}
DataBox& DataBox::operator=(const DataBox& other) {
  // The copy is built before the old record is released, so a throwing allocation leaves the box
  // unchanged.
  if (this != &other) ptr_ = std::make_unique<ExpressionData>(*other.ptr_);
  return *this;
}
DataBox::~DataBox() = default;
// Compares the trees, not the pointers; a moved-from box holds null and must not be compared or
// copied.
bool DataBox::operator==(const DataBox& other) const { return *ptr_ == *other.ptr_; }

namespace expression_data {

bool Float::operator==(const Float& other) const { return std::memcmp(&value, &other.value, sizeof value) == 0; }
bool Add::operator==(const Add& other) const { return terms == other.terms; }
bool Mul::operator==(const Mul& other) const { return factors == other.factors; }
bool Function::operator==(const Function& other) const { return name == other.name && args == other.args; }
bool MethodCall::operator==(const MethodCall& other) const {
  return object == other.object && method_name == other.method_name && args == other.args;
}

}  // namespace expression_data

}  // namespace quorvane::formatter
