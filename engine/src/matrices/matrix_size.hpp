#pragma once
// Matrix sizes: the shape text of error messages and the overflow-checked
// counts behind every bound on matrix work.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace quorvane::inline matrices {

// "{rows}x{cols}"
std::string shape_text(std::uint64_t rows, std::uint64_t cols);

// The product of the factors when it neither overflows 64 bits nor exceeds
// the bound.
std::optional<std::uint64_t> bounded_product(std::initializer_list<std::uint64_t> factors, std::uint64_t bound);

}  // namespace quorvane::matrices
