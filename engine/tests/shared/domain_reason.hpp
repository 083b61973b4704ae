#pragma once
// The reason a DomainError gives, the part of its text the tests compare.
#include <string>

#include "core/math_error.hpp"

namespace test_support {

inline std::string reason(const quorvane::MathError& e) {
  return e.get_if<quorvane::math_errors::DomainError>()->reason;
}

}  // namespace test_support
