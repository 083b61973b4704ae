#pragma once
// The answer of a three-way comparison.

namespace quorvane::inline simplify {

enum class Ordering : signed char { Less = -1, Equal = 0, Greater = 1 };

}  // namespace quorvane::simplify
