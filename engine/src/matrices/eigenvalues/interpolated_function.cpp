#include "matrices/eigenvalues/interpolated_function.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>
#include <vector>

#include "matrices/closed_form_value.hpp"
#include "matrices/eigenvalues/characteristic.hpp"
#include "matrices/eigenvalues/precise_complex.hpp"
#include "matrices/eigenvalues/squarefree.hpp"
#include "matrices/eigenvalues/verified_roots.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/matrix_size.hpp"
#include "matrices/number_entries.hpp"
#include "matrices/operations/element_steps.hpp"
#include "matrices/operations/exact_number_product.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using Complex = std::complex<double>;

constexpr mpfr_prec_t kFirstPrecision = 128;
constexpr mpfr_prec_t kLastPrecision = 16384;
// Two precisions agree, and an entry counts as zero, within this many bits
// below the largest entry.
constexpr long kAgreementBits = 56;
constexpr int kNewtonSteps = 64;

// A distinct eigenvalue: a rational exactly, or a root of a squarefree
// integer factor known to double precision (a real one on the axis).
struct DistinctRoot {
  std::optional<mpq_class> exact;
  u64 factor = 0;
  Complex estimate;
};

struct RootSet {
  // The squarefree part of the characteristic polynomial, constant first.
  std::vector<mpz_class> squarefree_part;
  std::vector<std::vector<mpz_class>> factors;
  std::vector<double> largest_root;  // per factor
  std::vector<DistinctRoot> roots;
};

std::optional<std::vector<mpq_class>> characteristic_coefficients(const Matrix& a) {
  const CharacteristicPolynomial p = characteristic_polynomial(a);
  std::vector<mpq_class> out;
  for (const Expression& c : p.coefficients) {
    if (!c.is_number() || !c.number().is_exact()) return std::nullopt;
    out.push_back(c.number().to_mpq());
  }
  if (out.size() != a.dimensions().first + 1) return std::nullopt;
  return out;
}

std::vector<mpz_class> polynomial_product(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b) {
  std::vector<mpz_class> out(a.size() + b.size() - 1);
  for (u64 i = 0; i < a.size(); ++i)
    for (u64 j = 0; j < b.size(); ++j) out[i + j] += a[i] * b[j];
  return out;
}

// s(A) = 0 for the squarefree part s of the characteristic polynomial: the
// minimal polynomial has no repeated root, so A has an eigenbasis and f(A)
// is the interpolating polynomial at the distinct roots. A squarefree
// characteristic polynomial needs no product (Cayley–Hamilton). False when
// s(A) ≠ 0 or the exact products pass their bound.
bool annihilated_by(const ExactRows& a, const std::vector<mpz_class>& s) {
  const u64 n = a.size();
  if (s.size() == n + 1) return true;
  ExactRows p(n, std::vector<mpq_class>(n));
  for (u64 i = 0; i < n; ++i) p[i][i] = s.back();
  for (u64 k = s.size() - 1; k-- > 0;) {
    std::optional<ExactRows> next = exact_rows_product(p, a, n, n);
    if (!next) return false;
    p = std::move(*next);
    for (u64 i = 0; i < n; ++i) p[i][i] += s[k];
  }
  for (const auto& row : p)
    for (const mpq_class& v : row)
      if (sgn(v) != 0) return false;
  return true;
}

// Each root of the squarefree factors once: 0 and the roots of linear
// factors exactly, the others from their proven double values.
std::optional<RootSet> distinct_roots(const std::vector<mpq_class>& chi) {
  const std::optional<std::vector<SquarefreeFactor>> factors = squarefree_factors(chi);
  if (!factors) return std::nullopt;
  RootSet out;
  out.squarefree_part = {mpz_class(1)};
  for (const SquarefreeFactor& f : *factors) {
    out.squarefree_part = polynomial_product(out.squarefree_part, f.factor);
    std::vector<mpz_class> g = f.factor;
    if (g[0] == 0) {  // λ divides a squarefree factor once
      out.roots.push_back({mpq_class(0), 0, {}});
      g.erase(g.begin());
    }
    if (g.size() == 2) {
      mpq_class r(-g[0], g[1]);
      r.canonicalize();
      out.roots.push_back({r, 0, {}});
    } else if (g.size() > 2) {
      const std::optional<std::vector<Complex>> found = verified_roots(g);
      if (!found) return std::nullopt;
      out.factors.push_back(std::move(g));
      double largest = 0.0;
      for (const Complex& z : *found) {
        out.roots.push_back({std::nullopt, out.factors.size() - 1, z});
        largest = std::max(largest, std::abs(z));
      }
      out.largest_root.push_back(largest);
    }
  }
  return out;
}

// 2·m·n³ products at `precision` bits within kMaxInterpolationWork.
bool bounded_work(u64 m, u64 n, mpfr_prec_t precision) {
  return bounded_product({2, m, n, n, n, static_cast<u64>(precision) / 64}, kMaxInterpolationWork).has_value();
}

// p(z) and p′(z) by Horner's rule, coefficients constant first.
void evaluate_with_derivative(const std::vector<mpz_class>& p, const PreciseComplex& z, PreciseComplex& value,
                              PreciseComplex& derivative) {
  const mpfr_prec_t precision = precision_of(z);
  value = PreciseComplex(precision);
  derivative = PreciseComplex(precision);
  for (u64 k = p.size(); k-- > 0;) {
    derivative = derivative * z + value;
    value = value * z;
    mpfr_add_z(value.re.get(), value.re.get(), p[k].get_mpz_t(), MPFR_RNDN);
  }
}

// Newton's method from the double value, until a step falls below the
// working precision or stops shrinking (the rounding of p(z) near a
// cluster of roots); a real root stays on the axis. None when the result
// leaves the disk of the proven double value, of radius 2^-50 times
// `radius_unit` (the largest root magnitude of its factor), so that it is
// that root and no other.
std::optional<PreciseComplex> refined(const std::vector<mpz_class>& p, Complex start, double radius_unit,
                                      mpfr_prec_t precision) {
  const bool real = start.imag() == 0.0;
  const PreciseComplex origin = precise_of(start, precision);
  PreciseComplex z = origin, value(precision), derivative(precision), step(precision);
  PreciseReal previous(precision);
  mpfr_set_inf(previous.get(), 1);
  for (int k = 0; k < kNewtonSteps; ++k) {
    evaluate_with_derivative(p, z, value, derivative);
    if (is_precise_zero(value)) break;
    if (!divide(step, value, derivative)) return std::nullopt;
    const PreciseReal moved = magnitude(step);
    if (k >= 2 && mpfr_cmp(moved.get(), previous.get()) >= 0) break;
    z = z - step;
    if (real) mpfr_set_zero(z.im.get(), 1);
    const PreciseReal size = magnitude(z);
    if (mpfr_zero_p(moved.get()) || mpfr_get_exp(moved.get()) < mpfr_get_exp(size.get()) - precision + 4) break;
    mpfr_div_2ui(previous.get(), moved.get(), 1, MPFR_RNDN);
  }
  const PreciseReal distance = magnitude(z - origin);
  if (!(mpfr_get_d(distance.get(), MPFR_RNDU) <= 0x1p-50 * radius_unit)) return std::nullopt;
  return z;
}

std::optional<PreciseComplex> value_of(MatrixFunctionKind f, const PreciseComplex& z) {
  switch (f) {
    case MatrixFunctionKind::Exponential: return precise_exp(z);
    case MatrixFunctionKind::SquareRoot: return precise_sqrt(z);
    case MatrixFunctionKind::Logarithm:
      if (is_precise_zero(z)) return std::nullopt;
      return precise_log(z);
  }
  return std::nullopt;
}

// An n × n matrix of complex MPFR floats, row-major.
struct PreciseMatrix {
  u64 n;
  std::vector<PreciseComplex> entries;
  PreciseComplex& at(u64 i, u64 j) { return entries[i * n + j]; }
  const PreciseComplex& at(u64 i, u64 j) const { return entries[i * n + j]; }
};

// P·A − r·P + d·I for the real matrix A.
PreciseMatrix horner_step(const PreciseMatrix& p, const std::vector<PreciseReal>& a, const PreciseComplex& r,
                          const PreciseComplex& d) {
  const u64 n = p.n;
  const mpfr_prec_t precision = precision_of(r);
  PreciseMatrix out{n, std::vector<PreciseComplex>(n * n, PreciseComplex(precision))};
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) {
      PreciseComplex& e = out.at(i, j);
      for (u64 l = 0; l < n; ++l) {
        mpfr_fma(e.re.get(), p.at(i, l).re.get(), a[l * n + j].get(), e.re.get(), MPFR_RNDN);
        mpfr_fma(e.im.get(), p.at(i, l).im.get(), a[l * n + j].get(), e.im.get(), MPFR_RNDN);
      }
      e = e - r * p.at(i, j);
      if (i == j) e = e + d;
    }
  return out;
}

// f(A) at one precision; none when a root or a value is not found.
std::optional<PreciseMatrix> at_precision(const ExactRows& rows, const RootSet& set, MatrixFunctionKind f,
                                          mpfr_prec_t precision) {
  const u64 n = rows.size(), m = set.roots.size();
  std::vector<PreciseComplex> nodes, differences;
  for (const DistinctRoot& root : set.roots) {
    std::optional<PreciseComplex> z = root.exact ? precise_of(*root.exact, precision)
                                                 : refined(set.factors[root.factor], root.estimate, set.largest_root[root.factor], precision);
    if (!z) return std::nullopt;
    std::optional<PreciseComplex> value = value_of(f, *z);
    if (!value) return std::nullopt;
    nodes.push_back(std::move(*z));
    differences.push_back(std::move(*value));
  }
  // Newton's divided differences f[r₀ … r_k].
  for (u64 k = 1; k < m; ++k)
    for (u64 i = m - 1; i >= k; --i) {
      if (!divide(differences[i], differences[i] - differences[i - 1], nodes[i] - nodes[i - k])) return std::nullopt;
      if (i == k) break;
    }
  std::vector<PreciseReal> a;
  a.reserve(n * n);
  for (const auto& row : rows)
    for (const mpq_class& q : row) {
      a.emplace_back(precision);
      mpfr_set_q(a.back().get(), q.get_mpq_t(), MPFR_RNDN);
    }
  PreciseMatrix p{n, std::vector<PreciseComplex>(n * n, PreciseComplex(precision))};
  for (u64 i = 0; i < n; ++i) p.at(i, i) = differences[m - 1];
  for (u64 k = m - 1; k-- > 0;) p = horner_step(p, a, nodes[k], differences[k]);
  return p;
}

bool all_finite(const PreciseMatrix& p) {
  return std::all_of(p.entries.begin(), p.entries.end(),
                     [](const PreciseComplex& e) { return mpfr_number_p(e.re.get()) && mpfr_number_p(e.im.get()); });
}

// The largest magnitude of a real or imaginary part.
PreciseReal largest_part(const PreciseMatrix& p) {
  PreciseReal out(precision_of(p.entries[0]));
  for (const PreciseComplex& e : p.entries)
    for (const PreciseReal* x : {&e.re, &e.im})
      if (mpfr_cmpabs(x->get(), out.get()) > 0) mpfr_abs(out.get(), x->get(), MPFR_RNDN);
  return out;
}

// Every part of the two matrices within 2^-kAgreementBits of the largest.
bool agree(const PreciseMatrix& coarse, const PreciseMatrix& fine, const PreciseReal& largest) {
  PreciseReal bound(precision_of(fine.entries[0])), gap(precision_of(fine.entries[0]));
  mpfr_mul_2si(bound.get(), largest.get(), -kAgreementBits, MPFR_RNDN);
  for (u64 k = 0; k < fine.entries.size(); ++k) {
    for (const auto part : {&PreciseComplex::re, &PreciseComplex::im}) {
      mpfr_sub(gap.get(), (fine.entries[k].*part).get(), (coarse.entries[k].*part).get(), MPFR_RNDN);
      if (!mpfr_number_p(gap.get()) || mpfr_cmpabs(gap.get(), bound.get()) > 0) return false;
    }
  }
  return true;
}

// A part as a double: 0 within the agreement of the largest, none outside
// the normal doubles.
std::optional<double> part_value(const PreciseReal& x, const PreciseReal& negligible) {
  if (mpfr_cmpabs(x.get(), negligible.get()) <= 0) return 0.0;
  const double d = mpfr_get_d(x.get(), MPFR_RNDN);
  if (!(std::fabs(d) >= DBL_MIN && std::fabs(d) <= DBL_MAX)) return std::nullopt;
  return d;
}

MathResult<std::optional<Matrix>> rounded_to_doubles(const PreciseMatrix& p, const PreciseReal& largest) {
  const u64 n = p.n;
  PreciseReal negligible(precision_of(p.entries[0]));
  mpfr_mul_2si(negligible.get(), largest.get(), -kAgreementBits, MPFR_RNDN);
  std::vector<Complex> values;
  bool real = true;
  for (const PreciseComplex& e : p.entries) {
    const std::optional<double> re = part_value(e.re, negligible), im = part_value(e.im, negligible);
    if (!re || !im) return MathError::numeric_overflow("matrix function");
    values.emplace_back(*re, *im);
    real = real && *im == 0.0;
  }
  return std::optional<Matrix>(normal_form_keeping_values(dense_of_shape(n, n, [&](u64 i, u64 j) {
    const Complex z = values[i * n + j];
    return real ? float_entry(z.real()) : complex_float_expression(z);
  })));
}

}  // namespace

MathResult<std::optional<Matrix>> interpolated_function(const Matrix& a, MatrixFunctionKind f) {
  using Refused = std::optional<Matrix>;
  const u64 n = a.dimensions().first;
  const std::optional<std::vector<mpq_class>> chi = characteristic_coefficients(a);
  if (n == 0 || !chi) return Refused{};
  const std::optional<RootSet> set = distinct_roots(*chi);
  if (!set) return Refused{};
  const u64 m = set->roots.size();
  const ExactRows rows = exact_rows(a);
  if (!annihilated_by(rows, set->squarefree_part)) return Refused{};
  std::optional<PreciseMatrix> coarse = at_precision(rows, *set, f, kFirstPrecision);
  for (mpfr_prec_t precision = 2 * kFirstPrecision; precision <= kLastPrecision; precision *= 2) {
    if (!bounded_work(m, n, precision)) break;
    std::optional<PreciseMatrix> fine = at_precision(rows, *set, f, precision);
    if (!fine) return Refused{};
    // An infinity or NaN: an f(λ) past even MPFR's exponent range.
    if (!all_finite(*fine)) return MathError::numeric_overflow("matrix function");
    const PreciseReal largest = largest_part(*fine);
    if (mpfr_zero_p(largest.get())) return rounded_to_doubles(*fine, largest);
    if (coarse && agree(*coarse, *fine, largest)) return rounded_to_doubles(*fine, largest);
    coarse = std::move(fine);
  }
  return Refused{};
}

}  // namespace quorvane::matrices
