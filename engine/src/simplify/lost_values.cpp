/*
 * Evaluates functions of exact numbers in MPFR, so that a result too large or too small for a
 * double keeps its scale. An exact argument becomes a BigFloat wide enough for its size, the
 * function's name picks a kernel from a table, and a kernel result that is infinite, NaN or zero
 * is refused. One caller hands the BigFloat on, another rounds it to a Float. The predicates
 * beside them tell which Floats are lost and which arguments count as exact, and a flag kept per
 * thread asks for calls to stay unevaluated.
 */
#include "simplify/lost_values.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

#include <gmpxx.h>

#include "core/evaluation/dispatch.hpp"
#include "core/tree_walk.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline simplify {

namespace {

// The magnitude below which a Float counts as zero.
constexpr double kZeroRule = 1e-10;
// Bits of the integer part of an argument beyond which no kernel is asked:
// the periodic functions need the argument to that many bits and more, and
// exp of a larger one leaves every exponent range.
constexpr long kMaxArgumentBits = 1L << 16;

thread_local bool t_exact_calls_kept = false;

using Kernel = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

int sec(mpfr_ptr r, mpfr_srcptr a, mpfr_rnd_t rnd) { return mpfr_sec(r, a, rnd); }

// "log" is the base-ten logarithm here, the same as "log10"; only "ln" is the natural one. The
// array size has to grow with each added row.
constexpr std::array<std::pair<std::string_view, Kernel>, 22> kKernels{{
    {"exp", mpfr_exp},     {"ln", mpfr_log},      {"log", mpfr_log10},   {"log10", mpfr_log10},
    {"sqrt", mpfr_sqrt},   {"sin", mpfr_sin},     {"cos", mpfr_cos},     {"tan", mpfr_tan},
    {"sec", sec},          {"csc", mpfr_csc},     {"cot", mpfr_cot},     {"atan", mpfr_atan},
    {"arctan", mpfr_atan}, {"asin", mpfr_asin},   {"arcsin", mpfr_asin}, {"acos", mpfr_acos},
    {"arccos", mpfr_acos}, {"sinh", mpfr_sinh},   {"cosh", mpfr_cosh},   {"tanh", mpfr_tanh},
    {"erf", mpfr_erf},     {"erfc", mpfr_erfc},
}};

Kernel kernel_of(std::string_view name) {
  const auto row = std::find_if(kKernels.begin(), kKernels.end(), [&](const auto& r) { return r.first == name; });
  return row == kKernels.end() ? nullptr : row->second;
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

// True for an empty list, so callers check the number of arguments themselves.
bool exact_numbers(std::span<const Expression> args) {
  return std::all_of(args.begin(), args.end(), [](const Expression& a) { return a.is_number() && !a.is_float(); });
}

// An exact argument to as many bits as its integer part and
// BigFloat::kWorkingBits after the point, so that a function of it keeps
// its working precision whatever the argument's size; none past
// kMaxArgumentBits.
std::optional<BigFloat> exact_argument(const Expression& arg) {
  const std::optional<mpq_class> a = exact_value(arg);
  if (!a) return std::nullopt;
  // The difference of the bit counts gives the size of the quotient to within one bit: 1000/3 has
  // 10 - 2 = 8, while its integer part 333 takes 9. The two extra bits below cover that. A
  // fraction such as 1/1000 comes out negative and is raised to 0, so it still gets the full
  // working precision.
  const long bits = static_cast<long>(mpz_sizeinbase(a->get_num_mpz_t(), 2)) -
                    static_cast<long>(mpz_sizeinbase(a->get_den_mpz_t(), 2));
  if (bits > kMaxArgumentBits) return std::nullopt;
  return BigFloat::of(*a, BigFloat::kWorkingBits + std::max(bits, 0L) + 2);
}

}  // namespace

// The comparison is negated so that NaN, which fails every comparison, counts as lost. A magnitude
// of exactly kZeroRule does not.
bool is_lost_float(double v) noexcept { return !(std::fabs(v) >= kZeroRule && std::isfinite(v)); }

// A symbol among the arguments does not prevent a true answer, only a Float does;
// exact_constant_arguments is the stricter test.
bool is_lost_call_value(const Expression& value, std::span<const Expression> args) {
  return value.is_float() && is_lost_float(value.float_value()) && exact_arguments(args);
}

bool is_exact_number_call(const Expression& e) {
  if (!e.is_function()) return false;
  const std::span<const Expression> args = e.function_args();
  return !args.empty() && exact_numbers(args);
}

bool exact_constant_arguments(std::span<const Expression> args) {
  return !args.empty() && std::all_of(args.begin(), args.end(), [](const Expression& arg) {
    return walk_tree(arg, [](const Expression* e, std::vector<const Expression*>& stack) {
      if (e->is_number()) return !e->is_float();
      if (e->is_constant()) return true;
      if (!e->is_add() && !e->is_mul() && !e->is_pow() && !e->is_function()) return false;
      push_arithmetic_children(*e, stack);
      return true;
    });
  });
}

// MPFR rounds to the precision of r, not to that of the argument, so a wider argument adds
// accuracy without widening the result.
std::optional<BigFloat> function_value(std::string_view name, const BigFloat& a) {
  const Kernel kernel = kernel_of(name);
  if (kernel == nullptr || !a.is_finite()) return std::nullopt;
  BigFloat r;
  kernel(r.get(), a.get(), MPFR_RNDN);
  // Refuses ln(0), which is infinite, sqrt(-1), which is NaN, and sin(0), which is zero.
  if (!r.is_finite() || r.is_zero()) return std::nullopt;
  return r;
}

std::optional<BigFloat> exact_call_value(const Expression& call) {
  if (!is_exact_number_call(call)) return std::nullopt;
  const std::span<const Expression> args = call.function_args();
  if (args.size() == 1 && kernel_of(call.function_name()) != nullptr) {
    const std::optional<BigFloat> a = exact_argument(args[0]);
    if (!a) return std::nullopt;
    if (std::optional<BigFloat> v = function_value(call.function_name(), *a)) return v;
  }
  // Reached by calls of several arguments, names without a kernel and values the kernel refused;
  // an argument that is too large has already returned. A zero or subnormal Float is turned down
  // below, because its scale may be gone.
  const std::optional<Expression> value = evaluate_function_dispatch(call.function_name(), args);
  if (!value || !value->is_float()) return std::nullopt;
  const double v = value->float_value();
  if (std::isfinite(v) && std::fabs(v) >= DBL_MIN) return BigFloat::of(v);
  return std::nullopt;
}

std::optional<Expression> correctly_rounded_call(std::string_view name, std::span<const Expression> args) {
  if (args.size() != 1 || !exact_numbers(args) || kernel_of(name) == nullptr) return std::nullopt;
  const std::optional<BigFloat> a = exact_argument(args[0]);
  if (!a) return std::nullopt;
  const std::optional<BigFloat> v = function_value(name, *a);
  if (!v) return std::nullopt;
  // The Float can itself be lost: exp(1000) is finite in MPFR but past the largest double. Callers
  // have to test for that.
  return Expression::floating(v->to_double());
}

std::optional<BigFloat> wide_number(const Expression& number) {
  if (!number.is_number()) return std::nullopt;
  if (number.is_float()) {
    if (!std::isfinite(number.float_value())) return std::nullopt;
    return BigFloat::of(number.float_value());
  }
  const std::optional<mpq_class> q = exact_value(number);
  if (!q) return std::nullopt;
  // No extra bits for size, unlike exact_argument: an operand of a sum or product needs only
  // relative precision, not a fixed number of bits after the point.
  return BigFloat::of(*q);
}

ExactCallsKept::ExactCallsKept() noexcept : ScopedThreadFlag(t_exact_calls_kept) {}

bool exact_calls_kept() noexcept { return t_exact_calls_kept; }

}  // namespace quorvane::simplify
