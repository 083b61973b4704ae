#pragma once
// Number leaves for the tests.
#include <cstdint>

#include "core/expression.hpp"

namespace test_support {

inline quorvane::Expression num(std::int64_t v) { return quorvane::Expression::integer(v); }

}  // namespace test_support
