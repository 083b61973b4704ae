#pragma once
// The registry's record of a name, failing the test when it is missing or of
// another variant.
#include <gtest/gtest.h>

#include <string_view>

#include "functions/registry/universal_registry.hpp"

namespace quorvane::testing {

inline const FunctionProperties& registered(std::string_view name) {
  static const FunctionProperties missing{UserProperties{}};
  const FunctionProperties* record = UNIVERSAL_REGISTRY->find(name);
  EXPECT_NE(record, nullptr) << name;
  return record != nullptr ? *record : missing;
}

template <class Record>
const Record& registered_as(std::string_view name) {
  static const Record empty{};
  const Record* record = std::get_if<Record>(&registered(name).record());
  EXPECT_NE(record, nullptr) << name;
  return record != nullptr ? *record : empty;
}

}  // namespace quorvane::testing
