#pragma once
#include <cstdint>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline functions {

enum class DomainKind : std::uint8_t { Real, Complex, Integer, PositiveInteger, Rational, Interval, Union };

// The set of arguments a function accepts. Interval is closed and holds its
// two bounds; Union holds its member domains in order.
struct Domain {
  DomainKind kind = DomainKind::Real;
  Expression start;
  Expression end;
  std::vector<Domain> members;

  static Domain real() { return Domain{DomainKind::Real, {}, {}, {}}; }
  static Domain complex() { return Domain{DomainKind::Complex, {}, {}, {}}; }
  static Domain integer() { return Domain{DomainKind::Integer, {}, {}, {}}; }
  static Domain positive_integer() { return Domain{DomainKind::PositiveInteger, {}, {}, {}}; }
  static Domain interval(Expression start, Expression end) {
    return Domain{DomainKind::Interval, std::move(start), std::move(end), {}};
  }
  static Domain union_of(std::vector<Domain> members) { return Domain{DomainKind::Union, {}, {}, std::move(members)}; }

  bool operator==(const Domain& other) const = default;
};

enum class RangeKind : std::uint8_t { Real, Integer, NonNegativeInteger, Complex, NonNegativeReal, Interval, Positive };

// The set of values a function takes; Interval holds its two bounds.
struct Range {
  RangeKind kind = RangeKind::Real;
  Expression start;
  Expression end;

  static Range real() { return Range{RangeKind::Real, {}, {}}; }
  static Range integer() { return Range{RangeKind::Integer, {}, {}}; }
  static Range non_negative_integer() { return Range{RangeKind::NonNegativeInteger, {}, {}}; }
  static Range positive() { return Range{RangeKind::Positive, {}, {}}; }
  static Range interval(Expression start, Expression end) {
    return Range{RangeKind::Interval, std::move(start), std::move(end)};
  }

  bool operator==(const Range& other) const = default;
};

// Where a function is defined, what it yields and where it is singular.
struct DomainRangeData {
  Domain domain;
  Range range;
  std::vector<Expression> singularities;

  bool operator==(const DomainRangeData& other) const = default;
};

}  // namespace quorvane::functions
