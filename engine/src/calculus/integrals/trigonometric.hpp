#pragma once
// Integrals of circular functions of the variable: single functions,
// integer powers, products of powers, and sin/cos of integer multiples of x
// by the product-to-sum rules. Shapes outside the tables give none.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline calculus::trigonometric {

struct SinCosPower {
  std::int64_t sin_power, cos_power;
};
struct TanSecPower {
  std::int64_t tan_power, sec_power;
};
struct CotCscPower {
  std::int64_t cot_power, csc_power;
};
struct SinCosProduct {
  std::string first_name;
  std::int64_t first_coefficient;
  std::string second_name;
  std::int64_t second_coefficient;
};
struct TanPower {
  std::int64_t n;
};
struct CotPower {
  std::int64_t n;
};
struct SecPower {
  std::int64_t n;
};
struct CscPower {
  std::int64_t n;
};
using TrigPattern =
    std::variant<SinCosPower, TanSecPower, CotCscPower, SinCosProduct, TanPower, CotPower, SecPower, CscPower>;

// Counters of sin, cos, tan, sec, cot and csc, in that order.
using TrigPowers = std::array<std::int64_t, 6>;

std::optional<Expression> try_trigonometric_integration(const Expression& e, const Symbol& x);

namespace powers {
// Bounds of the general forms: an odd power up to kMaxOddPower (its
// partner's power below it in magnitude), even powers up to kMaxEvenPowers
// together.
inline constexpr std::int64_t kMaxOddPower = 199;
inline constexpr std::int64_t kMaxEvenPowers = 64;
// sin^m(x)·cos^n(x): the table's forms, an odd power of one by the
// substitution of the other, two even powers by the reduction formulas;
// the unevaluated integral beyond the bounds; none for negative powers
// without an odd partner.
std::optional<Expression> integrate_sin_cos_power(std::int64_t m, std::int64_t n, const Symbol& x);
}  // namespace powers

namespace products {
// ∫sin(a·x)·cos(b·x) dx.
std::optional<Expression> integrate_sin_cos_product(std::int64_t a, std::int64_t b, const Symbol& x);
}  // namespace products

namespace detection {
std::optional<std::pair<std::string, std::int64_t>> extract_trig_function_with_coeff(const Expression& factor,
                                                                                     const Symbol& x);
// Adds the power to the named counter; other names go to `unmatched`.
// False when the counter would overflow.
bool update_trig_powers(const std::string& name, std::int64_t power, TrigPowers& counters,
                        std::vector<Expression>& unmatched, const Expression& factor);
}  // namespace detection

}  // namespace quorvane::calculus::trigonometric
