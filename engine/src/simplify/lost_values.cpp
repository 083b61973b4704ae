#include "simplify/lost_values.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <string_view>

#include <gmpxx.h>

#include "core/evaluation/dispatch.hpp"
#include "core/tree_walk.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline simplify {

namespace {

// The magnitude below which a Float counts as zero.
constexpr double kZeroRule = 1e-10;

// Bits of the reduction of exp's argument by ln 2: 2^50 · ln 2 keeps more
// than 200 bits after the point.
constexpr mp_bitcnt_t kReductionBits = 256;
// exp of an argument beyond this magnitude has an exponent of more than
// 2^50 bits; no product of exact numbers within their bounds brings it
// back.
const mpq_class& exp_argument_bound() {
  static const mpq_class* const bound = new mpq_class(mpz_class(1) << 50);
  return *bound;
}

// ln 2 = Σ 1/(k·2^k), to kReductionBits; built once, never freed.
const mpf_class& ln2() {
  static const mpf_class* const value = [] {
    auto* sum = new mpf_class(0, kReductionBits + 64);
    mpf_class power(1, kReductionBits + 64);
    for (unsigned long k = 1; k <= kReductionBits + 64; ++k) {
      power /= 2;
      *sum += power / k;
    }
    return sum;
  }();
  return *value;
}

// No Float anywhere in the arguments.
bool exact_arguments(std::span<const Expression> args) {
  return std::none_of(args.begin(), args.end(), [](const Expression& arg) {
    return !walk_tree(arg, [](const Expression* e, std::vector<const Expression*>& stack) {
      if (e->is_float()) return false;
      push_arithmetic_children(*e, stack);
      return true;
    });
  });
}

bool exact_numbers(std::span<const Expression> args) {
  return std::all_of(args.begin(), args.end(), [](const Expression& a) { return a.is_number() && !a.is_float(); });
}

WideFloat wide_rational(const mpq_class& q) {
  long num_exponent = 0, den_exponent = 0;
  const double num = mpz_get_d_2exp(&num_exponent, q.get_num_mpz_t());
  const double den = mpz_get_d_2exp(&den_exponent, q.get_den_mpz_t());
  return WideFloat::scaled(num / den, num_exponent - den_exponent);
}

// e^a = 2^k · e^r with k the integer nearest a / ln 2 and |r| ≤ ln 2 / 2.
std::optional<WideFloat> wide_exp(const mpq_class& a) {
  if (abs(a) > exp_argument_bound()) return std::nullopt;
  const mpf_class x(a, kReductionBits);
  const mpf_class k = floor(x / ln2() + 0.5);
  const mpf_class r = x - k * ln2();
  return WideFloat::scaled(std::exp(r.get_d()), k.get_si());
}

// erfc(a) for a > 0: the C library's where its double is normal, below
// 26; from there e^(-a²) / (a √π) · Σ (-1)^n (2n - 1)!! / (2a²)^n, where
// twelve terms leave an error far below the last bit. The dispatch's own
// erfc is 1 - erf, whose cancellation leaves nothing of a value below 1e-10.
std::optional<WideFloat> wide_erfc(const mpq_class& a) {
  if (a <= 0 || a > mpq_class(mpz_class(1) << 25)) return std::nullopt;
  if (a < 26) return WideFloat::of(std::erfc(*rational_to_double(a)));
  const std::optional<WideFloat> e = wide_exp(-a * a);
  if (!e) return std::nullopt;
  const double x = *rational_to_double(a);
  const double t = 1 / (2 * x * x);
  double term = 1, sum = 1;
  for (int n = 1; n <= 12; ++n) {
    term *= -(2 * n - 1) * t;
    sum += term;
  }
  return *e * WideFloat::of(sum / (x * std::sqrt(std::numbers::pi)));
}

enum class Extreme { Exp, Cosh, Sinh, Erfc, Tiny, TinyErf, Reciprocal };

constexpr std::array<std::pair<std::string_view, Extreme>, 14> kExtremes{{
    {"exp", Extreme::Exp},       {"cosh", Extreme::Cosh},      {"sinh", Extreme::Sinh},
    {"erfc", Extreme::Erfc},     {"sin", Extreme::Tiny},       {"tan", Extreme::Tiny},
    {"tanh", Extreme::Tiny},     {"asin", Extreme::Tiny},      {"arcsin", Extreme::Tiny},
    {"atan", Extreme::Tiny},     {"arctan", Extreme::Tiny},    {"erf", Extreme::TinyErf},
    {"csc", Extreme::Reciprocal}, {"cot", Extreme::Reciprocal},
}};

// The value of f(a) where its double may be lost: e^a and erfc a (above),
// and a huge or tiny a, where the leading term of the expansion is exact
// to far below the last bit of a double (sin a = a (1 - a²/6 + …) with |a|
// below 2^-30; cosh a = e^|a| / 2 (1 + e^(-2|a|)) with |a| of 20 or more).
std::optional<WideFloat> extreme_value(std::string_view name, const mpq_class& a) {
  const auto row = std::find_if(kExtremes.begin(), kExtremes.end(), [&](const auto& r) { return r.first == name; });
  if (row == kExtremes.end()) return std::nullopt;
  const bool tiny = a != 0 && abs(a) < mpq_class(1, mpz_class(1) << 30);
  const bool huge = abs(a) >= 20;
  switch (row->second) {
    case Extreme::Exp: return wide_exp(a);
    case Extreme::Cosh:
    case Extreme::Sinh: {
      if (row->second == Extreme::Sinh && tiny) return wide_rational(a);
      if (!huge) return std::nullopt;
      const std::optional<WideFloat> e = wide_exp(abs(a));
      if (!e) return std::nullopt;
      const double half = row->second == Extreme::Sinh && a < 0 ? -0.5 : 0.5;
      return *e * WideFloat::of(half);
    }
    case Extreme::Erfc: return wide_erfc(a);
    case Extreme::Tiny: return tiny ? std::optional(wide_rational(a)) : std::nullopt;
    case Extreme::TinyErf:
      return tiny ? std::optional(wide_rational(a) * WideFloat::of(2 / std::sqrt(std::numbers::pi))) : std::nullopt;
    case Extreme::Reciprocal: return tiny ? std::optional(wide_rational(a).reciprocal()) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool is_lost_float(double v) noexcept { return !(std::fabs(v) >= kZeroRule && std::isfinite(v)); }

bool is_lost_call_value(const Expression& value, std::span<const Expression> args) {
  return value.is_float() && is_lost_float(value.float_value()) && exact_arguments(args);
}

bool is_exact_number_call(const Expression& e) {
  if (!e.is_function()) return false;
  const std::span<const Expression> args = e.function_args();
  return !args.empty() && exact_numbers(args);
}

std::optional<WideFloat> lost_call_value(const Expression& call) {
  if (!is_exact_number_call(call)) return std::nullopt;
  const std::span<const Expression> args = call.function_args();
  const std::optional<Expression> value = evaluate_function_dispatch(call.function_name(), args);
  if (!value || !is_lost_call_value(*value, args)) return std::nullopt;
  if (args.size() == 1)
    if (const std::optional<mpq_class> a = exact_value(args[0]))
      if (std::optional<WideFloat> w = extreme_value(call.function_name(), *a)) return w;
  const double v = value->float_value();
  if (std::isfinite(v) && std::fabs(v) >= DBL_MIN) return WideFloat::of(v);
  return std::nullopt;
}

std::optional<WideFloat> wide_number(const Expression& number) {
  if (!number.is_number()) return std::nullopt;
  if (number.is_float()) {
    if (!std::isfinite(number.float_value())) return std::nullopt;
    return WideFloat::of(number.float_value());
  }
  if (number.is_integer()) return WideFloat::of(static_cast<double>(number.integer_value()));
  const std::optional<mpq_class> q = exact_value(number);
  if (!q) return std::nullopt;
  return wide_rational(*q);
}

}  // namespace quorvane::simplify
