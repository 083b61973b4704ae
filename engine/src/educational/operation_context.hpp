#pragma once
// What an educational operation is about for a learner: the operation, its
// field, what to know first and how hard it is.
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::inline educational {

struct OperationContext {
  static constexpr std::uint8_t kMaxDifficulty = 10;

  std::string operation_type;
  std::string domain;
  std::vector<std::string> prerequisites;
  std::uint8_t difficulty_level = 0;  // 0 to kMaxDifficulty

  // The three presets; each caps the wanted difficulty at kMaxDifficulty.
  static OperationContext simplification(std::uint8_t difficulty);
  static OperationContext differentiation(std::uint8_t difficulty);
  static OperationContext equation_solving(std::uint8_t difficulty);

  bool operator==(const OperationContext&) const = default;
};

}  // namespace quorvane::educational
