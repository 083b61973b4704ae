/*
 * Routes charges through a thread-local pointer to the meter now installed; with none, charging
 * does nothing.
 */
#include "core/number_work_meter.hpp"

namespace quorvane::inline core {

namespace {

thread_local std::uint64_t* t_words = nullptr;

}  // namespace

NumberWorkMeter::NumberWorkMeter() noexcept : scope_(t_words, &words_) {}

void NumberWorkMeter::charge(std::uint64_t words) noexcept {
  if (t_words) *t_words += words;
}

}  // namespace quorvane::core
