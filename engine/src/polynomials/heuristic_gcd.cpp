#include "polynomials/heuristic_gcd.hpp"

#include <algorithm>
#include <bit>
#include <limits>
#include <numeric>
#include <span>
#include <utility>

#include "core/power_of_two_digits.hpp"
#include "polynomials/power_of_two_division.hpp"
#include "polynomials/root_bound.hpp"

namespace quorvane::inline polynomials {

namespace {

// Candidates tried from the operands' digits on, each at a ξ of twice the
// bits of the one before.
constexpr int kAttempts = 3;

// Values of fewer bits at the operands' digits take no narrower ξ first:
// below GMP's subquadratic gcd the narrower gcd saves less than a candidate
// that misses would cost.
constexpr std::size_t kNarrowFirstBits = 8192;

template <class C>
using CoeffList = std::vector<C>;

bool negative(const mpz_class& c) { return sgn(c) < 0; }
bool negative(std::int64_t c) { return c < 0; }

// The content of p with the sign of its leading coefficient.
mpz_class signed_content(const CoeffList<mpz_class>& p) {
  mpz_class g = 0;
  for (const mpz_class& c : p) {
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
    if (g == 1) break;
  }
  return negative(p.back()) ? mpz_class(-g) : g;
}
// Every coefficient is above -2^63, so the magnitudes fit.
std::int64_t signed_content(const CoeffList<std::int64_t>& p) {
  std::int64_t g = 0;
  for (const std::int64_t c : p) {
    g = std::gcd(g, c);
    if (g == 1) break;
  }
  return negative(p.back()) ? -g : g;
}

// Whether d divides c; 0 divides only 0.
bool divisible(const mpz_class& c, const mpz_class& d) {
  return sgn(d) == 0 ? sgn(c) == 0 : mpz_divisible_p(c.get_mpz_t(), d.get_mpz_t()) != 0;
}
// Neither is -2^63: the magnitudes fit.
bool divisible(std::int64_t c, std::int64_t d) { return d == 0 ? c == 0 : c % d == 0; }

void divide_exactly(mpz_class& c, const mpz_class& by) { mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), by.get_mpz_t()); }
void divide_exactly(std::int64_t& c, std::int64_t by) { c /= by; }

// p over its content, with a positive leading coefficient: p itself when
// it is so already, else the new list in `storage`.
template <class C>
const CoeffList<C>& primitive(const CoeffList<C>& p, CoeffList<C>& storage) {
  const C g = signed_content(p);
  if (g == 1) return p;
  storage = p;
  for (C& c : storage) divide_exactly(c, g);
  return storage;
}

// The bits of ξ at which the candidate is tried first: about those of the
// gcd's coefficients where the operands are products of two polynomials of
// like size, whose coefficients hold about √terms times the product of
// theirs, with room for a small common factor of the values.
std::size_t first_guess_bits(std::size_t narrowest, std::size_t shortest) {
  const std::size_t spread = static_cast<std::size_t>(std::bit_width(shortest)) / 2;
  return (narrowest > spread ? (narrowest - spread + 1) / 2 : 0) + 3;
}

// Whether the leading and the constant coefficient of g divide those of p,
// as they do where g divides p: digits that are not the gcd's rarely pass,
// and are left before any division.
template <class C>
bool ends_divide(const CoeffList<C>& g, const CoeffList<C>& p) {
  return divisible(p.back(), g.back()) && divisible(p.front(), g.front());
}

// One operand p of the gcd and its value at ξ.
template <class C>
struct Evaluated {
  const CoeffList<C>& p;
  mpz_class value;
};

template <class C>
class HeuristicGcd {
 public:
  HeuristicGcd(const CoeffList<C>& a, const CoeffList<C>& b) : a_(a), b_(b) {
    root_bound_ = std::min(root_magnitude_bound(std::span<const C>(a)), root_magnitude_bound(std::span<const C>(b)));
    const std::size_t widest_a = widest_coefficient_bits(std::span<const C>(a));
    const std::size_t widest_b = widest_coefficient_bits(std::span<const C>(b));
    // ξ ≥ 2·R leaves every content κ ≤ R of a candidate's digits within
    // the proof; at `digit_bits_` the operands' coefficients are digits.
    const std::size_t root_bits = mpz_sizeinbase(root_bound_.get_mpz_t(), 2) + 1;
    digit_bits_ = std::max(std::max(widest_a, widest_b) + 1, root_bits);
    longest_ = std::max(a.size(), b.size());
    first_bits_ = digit_bits_;
    if (digit_bits_ * longest_ >= kNarrowFirstBits)
      first_bits_ = std::max(root_bits, first_guess_bits(std::min(widest_a, widest_b), std::min(a.size(), b.size())));
  }

  std::optional<CoeffList<C>> run() {
    // A narrow ξ first where it is narrower than the operands' digits, then
    // the digits' and twice theirs, each a gcd of wider values.
    std::size_t bits = std::min(first_bits_, digit_bits_);
    for (int wide = 0; wide < kAttempts; bits = bits < digit_bits_ ? digit_bits_ : 2 * bits) {
      if (bits > kMaxHeuristicGcdBits / longest_) return std::nullopt;
      std::optional<CoeffList<C>> g;
      if (!try_at(bits, g)) return std::nullopt;
      if (g) return g;
      if (bits >= digit_bits_) ++wide;
    }
    return std::nullopt;
  }

 private:
  // The candidate at ξ = 2^bits into `found` when it is proven the gcd;
  // false when the machine words cannot hold the digits (no ξ then
  // serves).
  bool try_at(std::size_t bits, std::optional<CoeffList<C>>& found) {
    Evaluated<C> a{a_, value_at_power_of_two(std::span<const C>(a_), bits)};
    Evaluated<C> b{b_, value_at_power_of_two(std::span<const C>(b_), bits)};
    mpz_class gamma;
    mpz_gcd(gamma.get_mpz_t(), a.value.get_mpz_t(), b.value.get_mpz_t());
    auto digits = digits_at_power_of_two<C>(gamma, bits);
    if (!digits) return false;
    const C content = signed_content(*digits);
    // If the gcd were g·c with c of degree ≥ 1, c(ξ) would divide the
    // content; every root of c lies below R, so |c(ξ)| > ξ − R, which
    // passes a content of at most ξ − R.
    mpz_class room;
    mpz_setbit(room.get_mpz_t(), bits);
    room -= root_bound_;
    if (mpz_cmpabs(mpz_class(content).get_mpz_t(), room.get_mpz_t()) > 0) return true;
    CoeffList<C> g = std::move(*digits);
    for (C& c : g) divide_exactly(c, content);
    if (g.size() == 1) {
      found = std::move(g);
      return true;
    }
    if (g.size() > std::min(a_.size(), b_.size()) || !ends_divide(g, a_) || !ends_divide(g, b_)) return true;
    mpz_class g_value = gamma;
    divide_exactly(g_value, mpz_class(content));
    if (divides(g, g_value, a, bits) && divides(g, g_value, b, bits)) found = std::move(g);
    return true;
  }

  // Whether g divides the operand: its quotient's digits at ξ, or where
  // they are not the quotient (its coefficients past ξ/2), at the
  // operands' digits, each proven by products of values.
  bool divides(const CoeffList<C>& g, const mpz_class& g_value, const Evaluated<C>& p, std::size_t bits) {
    if (quotient_at_power_of_two(p.p, p.value, g, g_value, bits, ValuesDivide::Known)) return true;
    if (bits >= digit_bits_ || digit_bits_ > kMaxHeuristicGcdBits / longest_) return false;
    const std::span<const C> gs(g), ps(p.p);
    return quotient_at_power_of_two(p.p, value_at_power_of_two(ps, digit_bits_), g,
                                    value_at_power_of_two(gs, digit_bits_), digit_bits_)
        .has_value();
  }

  const CoeffList<C>& a_;
  const CoeffList<C>& b_;
  mpz_class root_bound_;
  std::size_t digit_bits_ = 0, first_bits_ = 0, longest_ = 0;
};

template <class C>
std::optional<CoeffList<C>> heuristic_gcd_of(const CoeffList<C>& a_in, const CoeffList<C>& b_in) {
  if (a_in.empty() || b_in.empty()) return std::nullopt;
  CoeffList<C> a_storage, b_storage;
  const CoeffList<C>& a = primitive(a_in, a_storage);
  const CoeffList<C>& b = primitive(b_in, b_storage);
  if (a.size() == 1 || b.size() == 1) return CoeffList<C>{C(1)};
  return HeuristicGcd<C>(a, b).run();
}

}  // namespace

std::optional<std::vector<mpz_class>> heuristic_gcd(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b) {
  return heuristic_gcd_of(a, b);
}

std::optional<std::vector<std::int64_t>> heuristic_gcd(const std::vector<std::int64_t>& a,
                                                       const std::vector<std::int64_t>& b) {
  const auto lowest = [](const std::vector<std::int64_t>& p) {
    return std::find(p.begin(), p.end(), std::numeric_limits<std::int64_t>::min()) != p.end();
  };
  if (lowest(a) || lowest(b)) return std::nullopt;
  return heuristic_gcd_of(a, b);
}

}  // namespace quorvane::polynomials
