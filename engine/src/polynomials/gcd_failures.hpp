#pragma once
// Failure records of the modular and heuristic greatest-common-divisor
// methods: the marker of a heuristic attempt that found nothing, and the
// errors of arithmetic over a finite field.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quorvane::inline polynomials {

struct HeuristicGCDFailed {
  bool operator==(const HeuristicGCDFailed&) const = default;
};

namespace finite_field_errors {
struct NotPrime {
  std::int64_t modulus;
  bool operator==(const NotPrime&) const = default;
};
struct DivisionByZero {
  bool operator==(const DivisionByZero&) const = default;
};
struct ModulusMismatch {
  std::int64_t left;
  std::int64_t right;
  bool operator==(const ModulusMismatch&) const = default;
};
struct NoInverse {
  bool operator==(const NoInverse&) const = default;
};
// Fixed texts are compared by their bytes, not by address.
struct OutOfRange {
  std::int64_t value;
  std::int64_t modulus;
  const char* context;
  bool operator==(const OutOfRange& o) const {
    return value == o.value && modulus == o.modulus && std::string_view(context) == o.context;
  }
};
struct Unsupported {
  const char* operation;
  bool operator==(const Unsupported& o) const { return std::string_view(operation) == o.operation; }
};
struct Other {
  std::string message;
  bool operator==(const Other&) const = default;
};
}  // namespace finite_field_errors

struct FiniteFieldError {
  std::variant<finite_field_errors::NotPrime, finite_field_errors::DivisionByZero,
               finite_field_errors::ModulusMismatch, finite_field_errors::NoInverse,
               finite_field_errors::OutOfRange, finite_field_errors::Unsupported, finite_field_errors::Other>
      error;
  bool operator==(const FiniteFieldError&) const = default;
};

}  // namespace quorvane::polynomials
