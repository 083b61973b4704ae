/*
 * Proves continuity by evaluating the expression in interval arithmetic, bottom up, on one piece
 * of the interval at a time. prove keeps a stack of pieces and asks Encloser for an enclosure of
 * the whole expression on each. A Range or Finite result settles the piece, Singular has it
 * halved, and Unknown ends the proof with no. Enclosures may be too wide but are meant not to be
 * too narrow, so a doubt costs a refusal and not a false proof. The visit budget is shared by the
 * pieces of one proof.
 */
#include "calculus/integrals/continuity.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "core/deep_walk.hpp"
#include "core/number.hpp"
#include "parser/function_names.hpp"

namespace quorvane::inline calculus::integrals {
namespace {

constexpr double kPi = std::numbers::pi;

// What is known of a subexpression on one piece of the interval.
enum class Known {
  Range,     // its values lie in [lo, hi]
  Finite,    // finite and continuous, values not tracked (constants such as y or i)
  Singular,  // may be singular or leave the real line on this piece
  Unknown,   // cannot be reasoned about at all
};

// lo and hi carry meaning only when known is Range; in the other states they are 0 and must not be
// computed with.
struct Enclosure {
  Known known = Known::Unknown;
  double lo = 0;
  double hi = 0;
  bool depends = false;  // the subexpression holds x
};

Enclosure finite(bool depends) { return {Known::Finite, 0, 0, depends}; }

// A failure inside a constant part is the constant's own matter: what
// does not hold x is finite for the purpose of continuity in x.
Enclosure failed(Known why, bool depends) {
  if (!depends) return finite(false);
  return {why, 0, 0, true};
}

Enclosure range(double lo, double hi, bool depends) {
  // A bound that overflows, as exp(1000) does, is treated as a possible singularity, so the piece
  // is halved. The same overflow in a part without x becomes a finite constant.
  if (!std::isfinite(lo) || !std::isfinite(hi)) return failed(Known::Singular, depends);
  // Outward by a little more than the rounding of one operation.
  const double pad = 1e-13 * std::max(std::abs(lo), std::abs(hi)) + 1e-300;
  return {Known::Range, lo - pad, hi + pad, depends};
}

Enclosure point(double v) { return range(v, v, false); }

bool contains_zero(const Enclosure& e) { return e.lo <= 0 && e.hi >= 0; }

// Combines the states of parts: the worst state wins, ranges go on.
std::optional<Enclosure> worst(const std::vector<Enclosure>& parts) {
  bool depends = false, any_finite = false;
  for (const Enclosure& p : parts) depends = depends || p.depends;
  for (const Enclosure& p : parts) {
    if (p.known == Known::Unknown || p.known == Known::Singular) return Enclosure{p.known, 0, 0, depends};
    any_finite = any_finite || p.known == Known::Finite;
  }
  if (any_finite) return finite(depends);
  return std::nullopt;
}

Enclosure multiply(const Enclosure& a, const Enclosure& b) {
  // Signs decide which corner is extreme, so the four are compared: [−1, 2]·[3, 4] has the corners
  // −3, −4, 6, 8 and gives [−4, 8].
  const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
  return range(*std::min_element(p, p + 4), *std::max_element(p, p + 4), a.depends || b.depends);
}

Enclosure reciprocal(const Enclosure& a) {
  // A Finite operand that holds x may be zero somewhere, so its reciprocal is Unknown; halving the
  // piece would not help.
  if (a.known != Known::Range) return failed(a.known == Known::Finite ? Known::Unknown : a.known, a.depends);
  if (contains_zero(a)) return failed(Known::Singular, a.depends);
  // The bounds swap places: [2, 4] becomes [0.25, 0.5].
  return range(1 / a.hi, 1 / a.lo, a.depends);
}

Enclosure integer_power(const Enclosure& a, long n) {
  // Going through the reciprocal makes a base that reaches zero Singular, as for 1/x² on [−1, 2],
  // where the square gives [0, 4].
  if (n < 0) return reciprocal(integer_power(a, -n));
  if (a.known != Known::Range) return a;
  if (n == 0) return range(1, 1, a.depends);
  const double l = std::pow(a.lo, static_cast<double>(n)), h = std::pow(a.hi, static_cast<double>(n));
  if (n % 2 == 1) return range(l, h, a.depends);
  // An even power has its minimum at 0 inside the range, which the ends alone would miss: [−1, 2]²
  // is [0, 4] and not [1, 4].
  if (contains_zero(a)) return range(0, std::max(l, h), a.depends);
  return range(std::min(l, h), std::max(l, h), a.depends);
}

// a^p for a real p that is not a whole number: the base must stay
// positive, or at least not negative when p > 0.
Enclosure real_power(const Enclosure& a, double p) {
  if (a.known != Known::Range) return failed(a.known == Known::Finite ? Known::Unknown : a.known, a.depends);
  if (a.lo < 0 || (a.lo <= 0 && p < 0)) return failed(Known::Singular, a.depends);
  const double l = std::pow(std::max(a.lo, 0.0), p), h = std::pow(a.hi, p);
  // A negative p reverses the order of the bounds: [4, 9] to the power −0.5 gives 0.5 and about
  // 0.333.
  return range(std::min(l, h), std::max(l, h), a.depends);
}

template <class F>
Enclosure monotone(const Enclosure& a, F f) {
  // Suits increasing functions only, since f(lo) is taken as the lower bound. A state other than
  // Range passes through, so f must also be defined on the whole real line.
  if (a.known != Known::Range) return a;
  return range(f(a.lo), f(a.hi), a.depends);
}

// sin over [lo, hi], with the extremes at π/2 + 2kπ and −π/2 + 2kπ.
Enclosure sine(const Enclosure& a) {
  if (a.known != Known::Range) return a;
  if (a.hi - a.lo >= 2 * kPi) return range(-1, 1, a.depends);
  double l = std::min(std::sin(a.lo), std::sin(a.hi)), h = std::max(std::sin(a.lo), std::sin(a.hi));
  // Finds the first extreme at or after lo and tests whether it lies within hi; the 1e-9 slack
  // counts near misses as hits. On [0, 2] the maximum at 1.5708 is inside, the minimum next falls
  // at 4.712, and the enclosure is [0, 1].
  const auto reaches = [&](double offset) {
    const double k = std::ceil((a.lo - offset) / (2 * kPi) - 1e-9);
    return offset + 2 * kPi * k <= a.hi + 1e-9;
  };
  if (reaches(kPi / 2)) h = 1;
  if (reaches(-kPi / 2)) l = -1;
  return range(l, h, a.depends);
}

Enclosure shifted(const Enclosure& a, double by) {
  if (a.known != Known::Range) return a;
  return range(a.lo + by, a.hi + by, a.depends);
}

// True when [lo, hi] comes near offset + kπ for some integer k.
bool meets_period_point(const Enclosure& a, double offset) {
  if (a.hi - a.lo >= kPi) return true;
  const double k = std::ceil((a.lo - offset) / kPi - 1e-9);
  return offset + kPi * k <= a.hi + 1e-9;
}

Enclosure tangent(const Enclosure& a, bool cotangent) {
  if (a.known != Known::Range) return a;
  if (meets_period_point(a, cotangent ? 0 : kPi / 2)) return failed(Known::Singular, a.depends);
  // The cotangent falls between its poles, so the upper end of the argument gives the lower bound.
  if (cotangent) return range(1 / std::tan(a.hi), 1 / std::tan(a.lo), a.depends);
  return range(std::tan(a.lo), std::tan(a.hi), a.depends);
}

// The enclosure of name(a), name being the parser's name of the call
// (arctan for a raw atan).
Enclosure function_of(std::string_view name, const Enclosure& a) {
  if (name == "sin") return sine(a);
  if (name == "cos") return sine(shifted(a, kPi / 2));
  if (name == "tan") return tangent(a, false);
  if (name == "cot") return tangent(a, true);
  if (name == "sec") return reciprocal(sine(shifted(a, kPi / 2)));
  if (name == "csc") return reciprocal(sine(a));
  if (name == "exp") return monotone(a, [](double v) { return std::exp(v); });
  if (name == "sinh") return monotone(a, [](double v) { return std::sinh(v); });
  if (name == "tanh") return monotone(a, [](double v) { return std::tanh(v); });
  if (name == "arctan") return monotone(a, [](double v) { return std::atan(v); });
  if (name == "cosh" || name == "abs") {
    if (a.known != Known::Range) return a;
    const auto f = [&](double v) { return name == "abs" ? std::abs(v) : std::cosh(v); };
    const double top = std::max(f(a.lo), f(a.hi));
    // Both functions are even and grow away from 0, so the minimum is at 0 when the range holds it
    // and at one of the ends otherwise.
    return range(contains_zero(a) ? f(0) : std::min(f(a.lo), f(a.hi)), top, a.depends);
  }
  if (name == "ln" || name == "log") {
    if (a.known != Known::Range) return failed(a.known == Known::Finite ? Known::Unknown : a.known, a.depends);
    if (a.lo <= 0) return failed(Known::Singular, a.depends);
    return range(std::log(a.lo), std::log(a.hi), a.depends);
  }
  if (name == "sqrt") return real_power(a, 0.5);
  if (name == "arcsin" || name == "arccos") {
    if (a.known != Known::Range) return failed(a.known == Known::Finite ? Known::Unknown : a.known, a.depends);
    if (a.lo < -1 || a.hi > 1) return failed(Known::Singular, a.depends);
    // A coarse enclosure that holds the values of both functions; it costs precision, not
    // correctness.
    return range(-kPi, kPi, a.depends);
  }
  return failed(Known::Unknown, a.depends);
}

// Walks e on one piece, counting visits against the shared budget.
class Encloser {
 public:
  Encloser(const Symbol& x, long& visits) : x_(x), visits_(visits) {}

  Enclosure of(const Expression& e, double lo, double hi) {
    // depends is set to true so that failed cannot turn the exhausted budget into a finite
    // constant, which would let an unfinished walk pass as a proof.
    if (--visits_ < 0) return {Known::Unknown, 0, 0, true};
    switch (e.kind()) {
      case ExprKind::Number: {
        const double v = e.number().to_float();
        return std::isfinite(v) ? point(v) : finite(false);
      }
      case ExprKind::Symbol: return e.is_symbol(x_) ? range(lo, hi, true) : finite(false);
      case ExprKind::Constant:
        switch (e.constant()) {
          case MathConstant::Pi: return point(kPi);
          case MathConstant::E: return point(std::numbers::e);
          case MathConstant::I: return finite(false);
          default: return {Known::Unknown, 0, 0, false};
        }
      case ExprKind::Add:
      case ExprKind::Mul: return combine(e, lo, hi);
      case ExprKind::Pow: return power(e, lo, hi);
      case ExprKind::Function: {
        if (e.function_args().size() != 1) return failed(Known::Unknown, holds_x(e));
        return function_of(canonical_function_name(e.function_name()), of(e.function_args()[0], lo, hi));
      }
      default: return failed(Known::Unknown, holds_x(e));
    }
  }

 private:
  bool holds_x(const Expression& e) const { return e.count_variable_occurrences(x_) != 0; }

  Enclosure combine(const Expression& e, double lo, double hi) {
    std::vector<Enclosure> parts;
    for (const Expression& o : e.operands()) parts.push_back(of(o, lo, hi));
    // A singular part makes the whole singular even where a limit exists: sin(x)/x is refused on
    // an interval around 0.
    if (auto w = worst(parts)) return *w;
    Enclosure acc = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) {
      acc = e.is_add() ? range(acc.lo + parts[i].lo, acc.hi + parts[i].hi, acc.depends || parts[i].depends)
                       : multiply(acc, parts[i]);
    }
    return acc;
  }

  Enclosure power(const Expression& e, double lo, double hi) {
    const Enclosure base = of(e.base(), lo, hi);
    const Expression& n = e.exponent();
    if (n.is_integer()) return integer_power(base, static_cast<long>(std::clamp<std::int64_t>(n.integer_value(), -1000000, 1000000)));
    if (n.is_number()) {
      const double p = n.number().to_float();
      if (!std::isfinite(p)) return failed(Known::Unknown, base.depends);
      return real_power(base, p);
    }
    // b^g with g in x: exp(g·ln b).
    const Enclosure g = of(n, lo, hi);
    // The logarithm must be a Range, so b has to be proved positive. A base such as the symbol y
    // has an unknown sign, and y^x ends as Unknown.
    const Enclosure logarithm = function_of("ln", base);
    const bool depends = base.depends || g.depends;
    if (logarithm.known == Known::Finite && !depends) return finite(false);
    if (logarithm.known != Known::Range || g.known == Known::Unknown || g.known == Known::Singular)
      return failed(logarithm.known == Known::Singular || g.known == Known::Singular ? Known::Singular : Known::Unknown, depends);
    if (g.known == Known::Finite) return failed(Known::Unknown, depends);
    return monotone(multiply(logarithm, g), [](double v) { return std::exp(v); });
  }

  const Symbol& x_;
  long& visits_;
};

bool prove(const Expression& e, const Symbol& x, double lo, double hi) {
  long visits = kMaxContinuityNodeVisits;
  Encloser encloser(x, visits);
  // A relative limit with an absolute floor: on [0, 1] it is 1e-9, reached after 30 halvings.
  const double smallest = std::max((hi - lo) * 1e-9, 1e-12);
  std::vector<std::pair<double, double>> pending{{lo, hi}};
  int pieces = 0;
  while (!pending.empty()) {
    if (++pieces > kMaxContinuityPieces) return false;
    const auto [a, b] = pending.back();
    pending.pop_back();
    // Halving also removes overestimates. For 1/(x² − x + 1) on [0, 1] the denominator is first
    // enclosed in [0, 2], which touches zero; on the halves it is [0.5, 1.25] and [0.25, 1.5], and
    // the proof succeeds with three pieces.
    const Enclosure r = encloser.of(e, a, b);
    if (r.known == Known::Range || r.known == Known::Finite) continue;
    if (r.known == Known::Unknown || b - a <= smallest) return false;
    const double middle = a + (b - a) / 2;
    // The right half is pushed first, so the left one is examined next and the stack stays short.
    pending.emplace_back(middle, b);
    pending.emplace_back(a, middle);
  }
  return true;
}

}  // namespace

bool continuous_on(const Expression& e, const Symbol& x, double lo, double hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi) return false;
  return walk_on_fitting_stack(e, [&] { return prove(e, x, lo, hi); });
}

}  // namespace quorvane::calculus::integrals
