#include "matrices/eigenvalues/verified_roots.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// The working precisions tried in turn, and the Aberth sweeps at each: the
// first level starts from a circle, the later ones from the roots before.
constexpr mp_bitcnt_t kPrecisions[] = {128, 256, 512, 1024, 2048};
constexpr int kFirstSweeps = 400;
constexpr int kLaterSweeps = 60;
// The largest binary exponent of a root kept (doubles reach 2^1024).
constexpr long kMaxRootExponent = 1020;

struct WorkingPoint {
  mpf_class re, im;
};

class WorkingArithmetic {
 public:
  explicit WorkingArithmetic(mp_bitcnt_t bits) : bits_(bits) {}

  mpf_class real(const mpf_class& x) const { return mpf_class(x, bits_); }
  WorkingPoint point(const mpf_class& re, const mpf_class& im) const { return WorkingPoint{real(re), real(im)}; }
  WorkingPoint zero() const { return WorkingPoint{mpf_class(0, bits_), mpf_class(0, bits_)}; }
  WorkingPoint mul(const WorkingPoint& a, const WorkingPoint& b) const {
    return WorkingPoint{mpf_class(a.re * b.re - a.im * b.im, bits_), mpf_class(a.re * b.im + a.im * b.re, bits_)};
  }
  WorkingPoint add(const WorkingPoint& a, const WorkingPoint& b) const { return WorkingPoint{mpf_class(a.re + b.re, bits_), mpf_class(a.im + b.im, bits_)}; }
  WorkingPoint sub(const WorkingPoint& a, const WorkingPoint& b) const { return WorkingPoint{mpf_class(a.re - b.re, bits_), mpf_class(a.im - b.im, bits_)}; }
  // a / b; none for b = 0.
  std::optional<WorkingPoint> div(const WorkingPoint& a, const WorkingPoint& b) const {
    const mpf_class norm(b.re * b.re + b.im * b.im, bits_);
    if (norm == 0) return std::nullopt;
    return WorkingPoint{mpf_class((a.re * b.re + a.im * b.im) / norm, bits_), mpf_class((a.im * b.re - a.re * b.im) / norm, bits_)};
  }
  mpf_class abs(const WorkingPoint& a) const {
    mpf_class out(a.re * a.re + a.im * a.im, bits_);
    mpf_sqrt(out.get_mpf_t(), out.get_mpf_t());
    return out;
  }
  // x · 2^-k.
  mpf_class scaled_down(const mpf_class& x, mp_bitcnt_t k) const {
    mpf_class out(0, bits_);
    mpf_div_2exp(out.get_mpf_t(), x.get_mpf_t(), k);
    return out;
  }
  mp_bitcnt_t bits() const { return bits_; }

 private:
  mp_bitcnt_t bits_;
};

// p at z with its derivative, and Σ |c_k|·|z|^k, the scale of the rounding
// in the value.
struct WorkingEvaluation {
  WorkingPoint value, derivative;
  mpf_class magnitude;
};

struct WorkingCoefficients {
  std::vector<mpf_class> value;  // constant first
  std::vector<mpf_class> magnitude;
};

WorkingCoefficients coefficients_at(const std::vector<mpz_class>& p, const WorkingArithmetic& m) {
  WorkingCoefficients out;
  for (const mpz_class& c : p) {
    out.value.push_back(m.real(mpf_class(c, m.bits())));
    out.magnitude.push_back(m.real(abs(out.value.back())));
  }
  return out;
}

WorkingEvaluation evaluate(const WorkingCoefficients& c, const WorkingPoint& z, const WorkingArithmetic& m) {
  const u64 d = c.value.size() - 1;
  const mpf_class zero = m.real(mpf_class(0));
  WorkingEvaluation e{m.point(c.value[d], zero), m.zero(), m.real(c.magnitude[d])};
  const mpf_class size = m.abs(z);
  for (u64 k = d; k-- > 0;) {
    e.derivative = m.add(m.mul(e.derivative, z), e.value);
    e.value = m.add(m.mul(e.value, z), m.point(c.value[k], zero));
    e.magnitude = m.real(e.magnitude * size + c.magnitude[k]);
  }
  return e;
}

mpf_class largest_magnitude(const std::vector<WorkingPoint>& z, const WorkingArithmetic& m) {
  mpf_class out = m.real(mpf_class(0));
  for (const WorkingPoint& x : z) out = std::max(out, m.abs(x));
  return out;
}

// d points on the circle of radius (|c₀| / |c_d|)^(1/d), the geometric mean
// of the root magnitudes, turned off the real axis.
std::vector<WorkingPoint> circle_start(const std::vector<mpz_class>& p, const WorkingArithmetic& m) {
  const auto log2_of = [](const mpz_class& x) {
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, x.get_mpz_t());
    return std::log2(std::fabs(mantissa)) + static_cast<double>(exponent);
  };
  const u64 d = p.size() - 1;
  const double log_radius = (log2_of(p.front()) - log2_of(p.back())) / static_cast<double>(d);
  const double whole = std::floor(log_radius);
  const double unit = std::exp2(log_radius - whole);
  std::vector<WorkingPoint> out;
  for (u64 k = 0; k < d; ++k) {
    const double angle = 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(d) + 0.7;
    WorkingPoint z = m.point(mpf_class(unit * std::cos(angle)), mpf_class(unit * std::sin(angle)));
    const long shift = static_cast<long>(whole);
    for (mpf_class* part : {&z.re, &z.im}) {
      if (shift >= 0) mpf_mul_2exp(part->get_mpf_t(), part->get_mpf_t(), static_cast<mp_bitcnt_t>(shift));
      else mpf_div_2exp(part->get_mpf_t(), part->get_mpf_t(), static_cast<mp_bitcnt_t>(-shift));
    }
    out.push_back(std::move(z));
  }
  return out;
}

// The same iteration in long double from the circle, which does the bulk
// of the sweeps cheaply; none when the coefficients or values leave its
// range or the points meet.
std::optional<std::vector<std::complex<long double>>> long_double_start(const std::vector<mpz_class>& p,
                                                                       const std::vector<WorkingPoint>& circle) {
  using Z = std::complex<long double>;
  std::vector<long double> c;
  for (const mpz_class& x : p) {
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, x.get_mpz_t());
    if (exponent > 16000) return std::nullopt;
    c.push_back(std::ldexp(static_cast<long double>(mantissa), static_cast<int>(exponent)));
  }
  std::vector<Z> z;
  for (const WorkingPoint& x : circle) z.emplace_back(x.re.get_d(), x.im.get_d());
  const std::size_t d = z.size();
  for (int sweep = 0; sweep < kFirstSweeps; ++sweep) {
    long double largest_step = 0, largest = 0;
    for (std::size_t i = 0; i < d; ++i) {
      Z value = c[d], derivative = 0;
      for (std::size_t k = d; k-- > 0;) {
        derivative = derivative * z[i] + value;
        value = value * z[i] + c[k];
      }
      if (value == Z(0)) continue;
      Z sum = 0;
      for (std::size_t j = 0; j < d; ++j)
        if (j != i) sum += Z(1) / (z[i] - z[j]);
      const Z newton = value / derivative;
      const Z step = newton / (Z(1) - newton * sum);
      if (!std::isfinite(std::abs(step))) return std::nullopt;
      z[i] -= step;
      largest_step = std::max(largest_step, std::abs(step));
    }
    for (const Z& x : z) largest = std::max(largest, std::abs(x));
    if (largest_step <= 1e-17L * largest) break;
  }
  return z;
}

// One Aberth–Ehrlich sweep, each point moved in turn by N / (1 − N·S) with
// N = p/p′ and S = Σ_{j≠i} 1/(zᵢ − zⱼ). The largest step; none when two
// points meet or p′ vanishes at one.
std::optional<mpf_class> aberth_sweep(const WorkingCoefficients& c, std::vector<WorkingPoint>& z, const WorkingArithmetic& m) {
  mpf_class largest = m.real(mpf_class(0));
  const WorkingPoint one = m.point(mpf_class(1), mpf_class(0));
  for (u64 i = 0; i < z.size(); ++i) {
    const WorkingEvaluation e = evaluate(c, z[i], m);
    if (e.value.re == 0 && e.value.im == 0) continue;
    const std::optional<WorkingPoint> newton = m.div(e.value, e.derivative);
    if (!newton) return std::nullopt;
    WorkingPoint sum = m.zero();
    for (u64 j = 0; j < z.size(); ++j) {
      if (j == i) continue;
      const std::optional<WorkingPoint> inverse = m.div(one, m.sub(z[i], z[j]));
      if (!inverse) return std::nullopt;
      sum = m.add(sum, *inverse);
    }
    const std::optional<WorkingPoint> step = m.div(*newton, m.sub(one, m.mul(*newton, sum)));
    if (!step) return std::nullopt;
    z[i] = m.sub(z[i], *step);
    largest = std::max(largest, m.abs(*step));
  }
  return largest;
}

// The points with the inclusion proven, nearly real ones moved onto the
// axis; none when a disk is too wide, two disks meet or a non-real disk
// meets the axis.
std::optional<std::vector<WorkingPoint>> proven_roots(const WorkingCoefficients& c, std::vector<WorkingPoint> z, const WorkingArithmetic& m) {
  const u64 d = z.size();
  const mpf_class largest = largest_magnitude(z, m);
  if (largest == 0) return std::nullopt;
  const mpf_class near_axis = m.scaled_down(largest, m.bits() / 2);
  for (WorkingPoint& x : z)
    if (abs(x.im) <= near_axis) x.im = 0;
  // The rounding of Horner's rule in complex arithmetic, in units of the
  // working precision, and a factor 2 for that of the radius itself.
  const mpf_class rounding = m.scaled_down(mpf_class(16 * (d + 2)), m.bits());
  const mpf_class widest = m.scaled_down(largest, kRootRadiusBits);
  std::vector<mpf_class> radius;
  for (u64 i = 0; i < d; ++i) {
    const WorkingEvaluation e = evaluate(c, z[i], m);
    mpf_class denominator = m.real(abs(c.value.back()));
    for (u64 j = 0; j < d; ++j)
      if (j != i) denominator = m.real(denominator * m.abs(m.sub(z[i], z[j])));
    if (denominator == 0) return std::nullopt;
    const mpf_class r = m.real(2 * d * (m.abs(e.value) + e.magnitude * rounding) / denominator);
    if (r > widest || (z[i].im != 0 && abs(z[i].im) <= r)) return std::nullopt;
    radius.push_back(r);
  }
  for (u64 i = 0; i < d; ++i)
    for (u64 j = i + 1; j < d; ++j)
      if (m.abs(m.sub(z[i], z[j])) <= radius[i] + radius[j]) return std::nullopt;
  return z;
}

std::optional<std::vector<std::complex<double>>> as_doubles(const std::vector<WorkingPoint>& z, const WorkingArithmetic& m) {
  long exponent = 0;
  mpf_get_d_2exp(&exponent, largest_magnitude(z, m).get_mpf_t());
  if (exponent > kMaxRootExponent) return std::nullopt;
  std::vector<std::complex<double>> out;
  for (const WorkingPoint& x : z) out.emplace_back(x.re.get_d(), x.im.get_d());
  return out;
}

}  // namespace

std::optional<std::vector<std::complex<double>>> verified_roots(const std::vector<mpz_class>& p) {
  std::vector<WorkingPoint> z;
  for (std::size_t level = 0; level < std::size(kPrecisions); ++level) {
    const WorkingArithmetic m(kPrecisions[level]);
    const WorkingCoefficients c = coefficients_at(p, m);
    if (z.empty()) {
      z = circle_start(p, m);
      if (const auto start = long_double_start(p, z)) {
        for (std::size_t i = 0; i < z.size(); ++i)
          z[i] = m.point(mpf_class(static_cast<double>((*start)[i].real())), mpf_class(static_cast<double>((*start)[i].imag())));
      }
    } else {
      for (WorkingPoint& x : z) x = m.point(x.re, x.im);
    }
    const int sweeps = level == 0 ? kFirstSweeps : kLaterSweeps;
    for (int sweep = 0; sweep < sweeps; ++sweep) {
      const std::optional<mpf_class> step = aberth_sweep(c, z, m);
      if (!step) return std::nullopt;
      if (*step > m.scaled_down(largest_magnitude(z, m), m.bits() / 2)) continue;
      if (std::optional<std::vector<WorkingPoint>> roots = proven_roots(c, z, m)) return as_doubles(*roots, m);
      // Steps at the rounding of this precision: only more bits help.
      if (*step <= m.scaled_down(largest_magnitude(z, m), m.bits() - 64)) break;
    }
  }
  return std::nullopt;
}

}  // namespace quorvane::matrices
