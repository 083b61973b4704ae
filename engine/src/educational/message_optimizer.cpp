/*
 * Generates a few fixed step lists through the message generator and serves copies of them by name
 * from a table that is built once.
 */
#include "educational/message_optimizer.hpp"

#include "educational/educational_message_generator.hpp"

namespace quorvane::inline educational::MessageOptimizer {

MessageLists precompute_common_messages() {
  using EducationalMessageGenerator::linear_equation_steps;
  MessageLists lists;
  lists.emplace("linear_simple", linear_equation_steps("x + 2", "x", "-2"));
  lists.emplace("linear_coefficient", linear_equation_steps("2x + 4", "x", "-2"));
  lists.emplace("quadratic_simple",
                EducationalMessageGenerator::quadratic_equation_steps("x^2 - 4", "x", "1", "0", "-4", "x = +/-2"));
  return lists;
}

// The static's initialization runs once even when several threads make the first call.
std::optional<std::vector<Step>> get_optimized_message(std::string_view key) {
  // Never destroyed: built once, then only read.
  static const MessageLists* const cache = new MessageLists(precompute_common_messages());
  // The map hashes std::string keys only, so the view has to be copied for the lookup.
  const auto it = cache->find(std::string(key));
  if (it == cache->end()) return std::nullopt;
  return it->second;
}

}  // namespace quorvane::educational::MessageOptimizer
