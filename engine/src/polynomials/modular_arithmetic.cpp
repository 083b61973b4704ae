/*
 * Implements the residue arithmetic behind modular gcds: inverses, a table of primes, dense
 * polynomial operations and the joining of images by Chinese remainders. Polynomials keep the
 * constant first and end in a nonzero coefficient, which is why results are trimmed and why the
 * last entry can be inverted as the leading coefficient. The accumulator takes one image per prime
 * and reports when a further prime changes nothing.
 */
#include "polynomials/modular_arithmetic.hpp"

namespace quorvane::inline polynomials::modular {

namespace {

// Deterministic for n below 2^32 with the bases 2, 7 and 61.
bool is_prime(u64 n) {
  if (n < 2) return false;
  for (u64 small : {2u, 3u, 5u, 7u, 61u})
    if (n % small == 0) return n == small;
  // Splits n - 1 into d·2^s with d odd. For n = 73 this is 9·2^3; base 7 gives 7^9 ≡ 10, whose
  // squares 27 and 72 = n - 1 let the base pass.
  u64 d = n - 1;
  int s = 0;
  while (d % 2 == 0) {
    d /= 2;
    ++s;
  }
  const Modulus mod(n);
  for (u64 base : {2u, 7u, 61u}) {
    u64 x = 1, power = base % n;
    for (u64 e = d; e != 0; e >>= 1) {
      if (e & 1) x = mod.mul(x, power);
      power = mod.mul(power, power);
    }
    if (x == 1 || x == n - 1) continue;
    bool composite = true;
    for (int r = 1; r < s && composite; ++r) {
      x = mod.mul(x, x);
      composite = x != n - 1;
    }
    if (composite) return false;
  }
  return true;
}

// r <- r mod b in place, with inverse_lc the inverse of b's leading
// coefficient: each quotient coefficient takes one multiplication more
// instead of a pass making b monic.
void reduce(Residues& r, const Residues& b, u64 inverse_lc, const Modulus& mod) {
  const std::size_t db = b.size() - 1;
  while (r.size() >= b.size()) {
    const std::size_t shift = r.size() - b.size();
    if (r.back() != 0) {
      const u64 c = mod.mul(r.back(), inverse_lc);
      for (std::size_t j = 0; j < db; ++j) r[shift + j] = mod.sub(r[shift + j], mod.mul(c, b[j]));
    }
    // The top coefficient cancels by the choice of c, so it is dropped without being computed. A
    // constant b thus empties r.
    r.pop_back();
  }
  trim(r);
}

}  // namespace

// Extended Euclid keeping r ≡ t·a modulo p, without tracking p's own factor. For p = 7 and a = 3,
// t runs through 0, 1, -2, and the negative result becomes 5, with 3·5 = 15 ≡ 1.
u64 Modulus::inverse(u64 a) const {
  std::int64_t t = 0, new_t = 1;
  std::int64_t r = static_cast<std::int64_t>(p_), new_r = static_cast<std::int64_t>(a);
  while (new_r != 0) {
    const std::int64_t q = r / new_r;
    t = std::exchange(new_t, t - q * new_t);
    r = std::exchange(new_r, r - q * new_r);
  }
  return t < 0 ? static_cast<u64>(t + static_cast<std::int64_t>(p_)) : static_cast<u64>(t);
}

const std::array<u64, kModularPrimeCount>& modular_primes() {
  static const auto table = [] {
    std::array<u64, kModularPrimeCount> out{};
    // Starts at 2^31 - 1, itself prime, and steps by 2 to stay on odd numbers.
    u64 candidate = (u64{1} << 31) - 1;
    for (auto& p : out) {
      while (!is_prime(candidate)) candidate -= 2;
      p = candidate;
      candidate -= 2;
    }
    return out;
  }();
  return table;
}

void trim(Residues& p) {
  while (!p.empty() && p.back() == 0) p.pop_back();
}

void make_monic(Residues& p, const Modulus& mod) {
  const u64 inv = mod.inverse(p.back());
  for (auto& c : p) c = mod.mul(c, inv);
}

Residues gcd_mod(Residues a, Residues b, const Modulus& mod) {
  if (a.size() < b.size()) std::swap(a, b);
  while (true) {
    // The remainder is shorter than b, so the swap below makes it the next divisor; once it is
    // empty, b holds the gcd up to a constant factor.
    reduce(a, b, mod.inverse(b.back()), mod);
    if (a.empty()) break;
    std::swap(a, b);
  }
  make_monic(b, mod);
  return b;
}

Residues quotient_mod(Residues a, const Residues& b, const Modulus& mod) {
  if (a.size() < b.size()) return {};
  const u64 inv = mod.inverse(b.back());
  const std::size_t db = b.size() - 1;
  Residues q(a.size() - db);
  // Runs from the highest quotient coefficient down, as each step alters the lower entries of a
  // that later steps read.
  for (std::size_t k = q.size(); k-- > 0;) {
    const u64 c = mod.mul(a[k + db], inv);
    q[k] = c;
    if (c == 0) continue;
    for (std::size_t j = 0; j < db; ++j) a[k + j] = mod.sub(a[k + j], mod.mul(c, b[j]));
  }
  trim(q);
  return q;
}

Residues product_mod(const Residues& a, const Residues& b, const Modulus& mod) {
  if (a.empty() || b.empty()) return {};
  Residues out(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == 0) continue;
    for (std::size_t j = 0; j < b.size(); ++j) out[i + j] = mod.add(out[i + j], mod.mul(a[i], b[j]));
  }
  trim(out);
  return out;
}

u64 evaluate_mod(std::span<const u64> p, u64 x, const Modulus& mod) {
  u64 acc = 0;
  for (std::size_t i = p.size(); i-- > 0;) acc = mod.add(mod.mul(acc, x), p[i]);
  return acc;
}

// The prime must not have been combined before, or the old modulus has no inverse. The first image
// only sets the state and returns false, there being nothing earlier to confirm.
bool CrtAccumulator::combine(const Residues& h, const Modulus& mod) {
  if (coeffs.empty()) {
    coeffs.resize(h.size());
    for (std::size_t i = 0; i < h.size(); ++i) coeffs[i] = static_cast<unsigned long>(h[i]);
    modulus = static_cast<unsigned long>(mod.prime());
    make_symmetric();
    return false;
  }
  const u64 m_inv = mod.inverse(mod.of(modulus));
  bool stable = true;
  for (std::size_t i = 0; i < h.size(); ++i) {
    const u64 current = mod.of(coeffs[i]);
    if (current == h[i]) continue;
    stable = false;
    // Adds the multiple of M that corrects the residue modulo p and leaves the one modulo M alone.
    // With M = 5, coefficient 2, p = 7 and h = 6, t = 4·3 mod 7 = 5 gives 27, which becomes -8
    // once M is 35.
    const u64 t = mod.mul(mod.sub(h[i], current), m_inv);
    coeffs[i] += modulus * static_cast<unsigned long>(t);
  }
  // Only after the loop, whose corrections all need the old M.
  modulus *= static_cast<unsigned long>(mod.prime());
  make_symmetric();
  return stable;
}

// A coefficient lies in [0, p) after the first image and in
// (-M/2, M·p - M/2) after a combination step with the old M, so one
// subtraction of the new M brings it into range.
void CrtAccumulator::make_symmetric() {
  mpz_class half;
  mpz_fdiv_q_2exp(half.get_mpz_t(), modulus.get_mpz_t(), 1);
  for (auto& c : coeffs)
    if (c > half) c -= modulus;
}

}  // namespace quorvane::polynomials::modular
