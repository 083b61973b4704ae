#include "calculus/ode/ode_type.hpp"

#include <array>

namespace quorvane::inline calculus {

namespace {

constexpr std::array<std::string_view, 8> kOdeTypeNames = {
    "Separable",   "Linear First-Order",    "Exact",                 "Bernoulli",
    "Homogeneous", "Constant Coefficients", "Variable Coefficients", "Unknown",
};

}  // namespace

std::string_view ode_type_name(ODEType type) noexcept { return kOdeTypeNames[static_cast<std::size_t>(type)]; }

}  // namespace quorvane::calculus
