/*
 * Looks up the preset for a binding context in one table, which the named factories share. The
 * context's numeric value is the row index.
 */
#include "performance/performance_config.hpp"

#include <array>
#include <cstddef>

namespace quorvane::inline performance {
namespace {

// One row per binding context, in the order of its values.
constexpr std::array<PerformanceConfig, 5> kPresets{{
    {20, 100000, 100, true, true, true},
    {50, 50000, kNever, true, true, false},
    {50, 20000, 500, true, true, true},
    {100, 1000, kNever, true, true, false},
    {50, 10000, 1000, true, true, false},
}};

}  // namespace

PerformanceConfig for_binding(BindingContext context) noexcept {
  const auto row = static_cast<std::size_t>(context);
  // The enum's byte can hold values without a name: 9, for instance, is past the five rows and
  // gets the last one. That row repeats the member defaults of PerformanceConfig and must be kept
  // equal to them by hand.
  return row < kPresets.size() ? kPresets[row] : kPresets.back();
}

PerformanceConfig PerformanceConfig::native_optimized() noexcept { return for_binding(BindingContext::Native); }
PerformanceConfig PerformanceConfig::python_optimized() noexcept { return for_binding(BindingContext::Python); }
PerformanceConfig PerformanceConfig::nodejs_optimized() noexcept { return for_binding(BindingContext::NodeJs); }
PerformanceConfig PerformanceConfig::wasm_optimized() noexcept { return for_binding(BindingContext::Wasm); }

}  // namespace quorvane::performance
