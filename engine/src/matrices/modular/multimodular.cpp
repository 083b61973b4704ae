#include "matrices/modular/multimodular.hpp"

#include <algorithm>
#include <bit>

#include "matrices/modular/chinese_remainder.hpp"
#include "matrices/modular/residue_matrix.hpp"
#include "matrices/modular/word_primes.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;
using IntegerRows = std::vector<std::vector<mpz_class>>;

u64 bits_of(const mpz_class& v) { return sgn(v) == 0 ? 0 : mpz_sizeinbase(v.get_mpz_t(), 2); }

// The entries' sizes before any work.
bool entries_within_bound(const RationalRows& a) {
  u64 bits = 0;
  for (const auto& row : a)
    for (const mpq_class& x : row) {
      bits += bits_of(x.get_num()) + bits_of(x.get_den());
      if (bits > kMaxModularEntryBits) return false;
    }
  return true;
}

// B = D·A with D diagonal: row i scaled by scales[i], the least common
// multiple of its denominators, or every row by that of all of them
// (`one_scale`, which keeps B = d·A similar to a multiple of A). None when
// a scale passes kMaxCommonDenominatorBits.
std::optional<std::vector<mpz_class>> row_scales(const RationalRows& a, bool one_scale) {
  const std::size_t n = a.size();
  std::vector<mpz_class> scales(n, 1);
  mpz_class common = 1;
  for (std::size_t i = 0; i < n; ++i)
    for (const mpq_class& x : a[i]) {
      mpz_class& scale = one_scale ? common : scales[i];
      mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), x.get_den_mpz_t());
      if (bits_of(scale) > kMaxCommonDenominatorBits) return std::nullopt;
    }
  if (one_scale) std::fill(scales.begin(), scales.end(), common);
  return scales;
}

// Bounds on the bits of the entries of B from the sizes alone:
// |num · (scale / den)| < 2^(bits(num) + bits(scale) − bits(den) + 1).
using BitRows = std::vector<std::vector<u64>>;
BitRows entry_bits(const RationalRows& a, const std::vector<mpz_class>& scales) {
  BitRows out;
  out.reserve(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::vector<u64> row(a[i].size(), 0);
    for (std::size_t j = 0; j < a[i].size(); ++j) {
      const mpq_class& x = a[i][j];
      if (sgn(x) != 0) row[j] = bits_of(x.get_num()) + bits_of(scales[i]) + 1 - bits_of(x.get_den());
    }
    out.push_back(std::move(row));
  }
  return out;
}

IntegerRows integer_rows(const RationalRows& a, const std::vector<mpz_class>& scales) {
  IntegerRows out;
  out.reserve(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::vector<mpz_class> row(a[i].size());
    for (std::size_t j = 0; j < a[i].size(); ++j) {
      mpz_divexact(row[j].get_mpz_t(), scales[i].get_mpz_t(), a[i][j].get_den_mpz_t());
      row[j] *= a[i][j].get_num();
    }
    out.push_back(std::move(row));
  }
  return out;
}

// Bits of a bound on every value the kernel gives, from the Euclidean
// norms of the rows (or, where smaller, of the columns): Hadamard's bound
// Π max(1, ‖row‖) on every minor (the determinant, each cofactor), and
// Π (1 + ‖row‖), at least each elementary symmetric function of the norms,
// on every coefficient of the characteristic polynomial (a sum of
// principal minors). With every entry of a row of k entries below 2^m and
// 2^h ≥ √k, both factors are below 2^(m + h + 1).
u64 bound_bits(const BitRows& bits) {
  const std::size_t rows = bits.size(), cols = rows == 0 ? 0 : bits[0].size();
  const auto half_log = [](std::size_t k) { return static_cast<u64>((std::bit_width(k == 0 ? 0 : k - 1) + 1) / 2); };
  u64 by_rows = 0, by_columns = 0;
  for (std::size_t i = 0; i < rows; ++i)
    by_rows += *std::max_element(bits[i].begin(), bits[i].end()) + half_log(cols) + 1;
  for (std::size_t j = 0; j < cols; ++j) {
    u64 largest = 0;
    for (std::size_t i = 0; i < rows; ++i) largest = std::max(largest, bits[i][j]);
    by_columns += largest + half_log(rows) + 1;
  }
  return std::min(by_rows, by_columns);
}

// Primes whose product passes twice 2^bits, so that the representatives of
// least magnitude are the values themselves.
std::size_t primes_for(u64 bits) { return static_cast<std::size_t>((bits + 2) / kWordPrimeBits + 1); }

// The work of `primes` kernel runs of `kernel` multiply-adds each on the
// entries of b, and of rebuilding `values` integers from them; false past
// the bound (and before any product could overflow). The entries are
// counted by their bounds on bits.
bool work_within_bound(const BitRows& bits, std::size_t primes, u64 kernel, u64 values) {
  u64 reduction = 0;
  for (const auto& row : bits)
    for (const u64 b : row) reduction += b / 64 + 1 + kEntryWork;
  const u64 per_prime = reduction + kKernelWork * kernel;
  if (per_prime > kMaxModularWork / primes) return false;
  const u64 per_value = kRemainderWork * primes * (std::bit_width(primes) + 1);
  if (values > kMaxModularWork / per_value) return false;
  return per_prime * primes + per_value * values <= kMaxModularWork;
}

// The residues of b, a rectangular one padded with zeros to a square.
ResidueMatrix residues(const IntegerRows& b, const WordModulus& mod) {
  std::size_t n = b.size();
  for (const auto& row : b) n = std::max(n, row.size());
  ResidueMatrix out{n, std::vector<u64>(n * n, 0)};
  for (std::size_t i = 0; i < b.size(); ++i)
    for (std::size_t j = 0; j < b[i].size(); ++j) out.at(i, j) = mod.of(b[i][j]);
  return out;
}

u64 cube(std::size_t n) { return static_cast<u64>(n) * n * n; }

// What a kernel runs on: B = D·A, the scales of its rows and the number
// of primes the bound asks; none when a bound refuses the work, which is
// known from the sizes before B is built.
struct ModularPlan {
  IntegerRows rows;
  std::vector<mpz_class> scales;
  std::size_t primes;
};

std::optional<ModularPlan> plan(const RationalRows& a, bool one_scale, u64 kernel, u64 values) {
  if (!entries_within_bound(a)) return std::nullopt;
  std::optional<std::vector<mpz_class>> scales = row_scales(a, one_scale);
  if (!scales) return std::nullopt;
  const BitRows bits = entry_bits(a, *scales);
  const std::size_t count = primes_for(bound_bits(bits));
  if (!work_within_bound(bits, count, kernel, values)) return std::nullopt;
  IntegerRows rows = integer_rows(a, *scales);
  return ModularPlan{std::move(rows), std::move(*scales), count};
}

}  // namespace

std::optional<mpq_class> modular_determinant(const RationalRows& a) {
  const std::size_t n = a.size();
  if (n == 0) return mpq_class(1);
  const std::optional<ModularPlan> form = plan(a, false, cube(n) / 3 + n * n, 1);
  if (!form) return std::nullopt;
  const std::size_t count = form->primes;
  const std::vector<u64> primes = word_primes(count);
  std::vector<std::vector<u64>> images;
  images.reserve(count);
  for (const u64 p : primes) {
    const WordModulus mod(p);
    images.push_back({mod.from_form(determinant_mod(residues(form->rows, mod), mod))});
  }
  mpz_class scale = 1;
  for (const mpz_class& s : form->scales) scale *= s;
  mpq_class det(ChineseRemainder(primes).reconstruct(images)[0], scale);
  det.canonicalize();
  return det;
}

std::optional<std::optional<ExactInverse>> modular_inverse(const RationalRows& a) {
  using Inverse = std::optional<ExactInverse>;
  const std::size_t n = a.size();
  if (n == 0) return Inverse{ExactInverse{{}, 1}};
  const std::optional<ModularPlan> form = plan(a, false, 2 * cube(n), n * n + 1);
  if (!form) return std::nullopt;
  const std::size_t count = form->primes;
  // A prime at which the determinant vanishes is passed over; `count` of
  // them divide the determinant with a product beyond twice its bound, so
  // it is 0.
  const std::vector<u64> table = word_primes(2 * count);
  std::vector<u64> primes;
  std::vector<std::vector<u64>> images;
  std::size_t singular = 0;
  for (const u64 p : table) {
    if (primes.size() == count) break;
    const WordModulus mod(p);
    std::optional<ResidueAdjugate> adjugate = adjugate_mod(residues(form->rows, mod), mod);
    if (!adjugate) {
      if (++singular == count) return Inverse{};
      continue;
    }
    std::vector<u64> image;
    image.reserve(n * n + 1);
    for (const u64 x : adjugate->adjugate) image.push_back(mod.from_form(x));
    image.push_back(mod.from_form(adjugate->determinant));
    primes.push_back(p);
    images.push_back(std::move(image));
  }
  std::vector<mpz_class> values = ChineseRemainder(primes).reconstruct(images);
  // A = D⁻¹·B, so A⁻¹ = B⁻¹·D = adj(B)·D / det(B).
  ExactInverse out{std::vector<std::vector<mpz_class>>(n, std::vector<mpz_class>(n)), std::move(values.back())};
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) out.numerators[i][j] = values[i * n + j] * form->scales[j];
  return Inverse{std::move(out)};
}

std::optional<std::optional<RationalRows>> modular_inverse_entries(const RationalRows& a) {
  using Entries = std::optional<RationalRows>;
  const std::optional<std::optional<ExactInverse>> found = modular_inverse(a);
  if (!found) return std::nullopt;
  if (!*found) return Entries{};
  const ExactInverse& inverse = **found;
  RationalRows out(inverse.numerators.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i].reserve(inverse.numerators[i].size());
    for (const mpz_class& numerator : inverse.numerators[i]) {
      mpq_class& entry = out[i].emplace_back(numerator, inverse.denominator);
      entry.canonicalize();
    }
  }
  return Entries{std::move(out)};
}

std::optional<std::vector<mpq_class>> modular_characteristic(const RationalRows& a) {
  const std::size_t n = a.size();
  if (n == 0) return std::vector<mpq_class>{1};
  const std::optional<ModularPlan> form = plan(a, true, 2 * cube(n) + n * n, n + 1);
  if (!form) return std::nullopt;
  const std::vector<u64> primes = word_primes(form->primes);
  std::vector<std::vector<u64>> images;
  images.reserve(primes.size());
  for (const u64 p : primes) {
    const WordModulus mod(p);
    std::vector<u64> image = characteristic_mod(residues(form->rows, mod), mod);
    for (u64& x : image) x = mod.from_form(x);
    images.push_back(std::move(image));
  }
  const std::vector<mpz_class> values = ChineseRemainder(primes).reconstruct(images);
  // B = d·A: the coefficient of λᵏ in det(λ·I − A) is that of B over d^(n−k).
  std::vector<mpq_class> out(n + 1);
  mpz_class power = 1;
  for (std::size_t k = n + 1; k-- > 0;) {
    out[k] = mpq_class(values[k], power);
    out[k].canonicalize();
    power *= form->scales[0];
  }
  return out;
}

std::optional<std::uint64_t> modular_rank(const RationalRows& a) {
  const std::size_t rows = a.size(), cols = rows == 0 ? 0 : a[0].size();
  const std::size_t full = std::min(rows, cols);
  if (full == 0) return 0;
  if (!entries_within_bound(a)) return std::nullopt;
  const std::optional<std::vector<mpz_class>> scales = row_scales(a, false);
  if (!scales) return std::nullopt;
  const IntegerRows b = integer_rows(a, *scales);
  // The rank modulo p is at most the rank: one prime that shows full rank
  // settles it, as it does for most matrices.
  const auto rank_modulo = [&](u64 p) {
    const WordModulus mod(p);
    return rank_mod(residues(b, mod), mod);
  };
  std::size_t rank = rank_modulo(word_primes(1)[0]);
  if (rank == full) return rank;
  // Every minor of one size above the largest rank found vanishes modulo
  // all the primes, whose product passes twice its bound: the largest rank
  // found is the rank.
  const BitRows bits = entry_bits(a, *scales);
  const std::size_t count = primes_for(bound_bits(bits));
  const std::size_t side = std::max(rows, cols);
  if (!work_within_bound(bits, count, cube(side) / 3 + side * side, 0)) return std::nullopt;
  const std::vector<u64> primes = word_primes(count);
  for (std::size_t k = 1; k < count && rank < full; ++k) rank = std::max(rank, rank_modulo(primes[k]));
  return rank;
}

}  // namespace quorvane::matrices
