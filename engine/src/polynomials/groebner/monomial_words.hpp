#pragma once
// Monomials as rows of 32-bit words, the layout the Gröbner kernel works
// in: the total degree, then one exponent per variable. Comparison under a
// monomial order, divisibility and coprimality read the rows in place.
#include <cstddef>
#include <cstdint>

#include "polynomials/sparse_polynomial/monomial.hpp"

namespace quorvane::inline polynomials::groebner {

struct MonomialWords {
  std::size_t num_vars;
  MonomialOrder order;

  std::size_t stride() const noexcept { return num_vars + 1; }

  // -1, 0 or 1 as a is less than, equal to or greater than b under the
  // order; inlined where it is called, so that a loop that compares many
  // monomials reads the order once (and a constant order not at all).
  [[gnu::always_inline]] static int compare_by(MonomialOrder order, std::size_t num_vars, const std::uint32_t* a,
                                               const std::uint32_t* b) noexcept {
    if (order != MonomialOrder::Lex && a[0] != b[0]) return a[0] < b[0] ? -1 : 1;
    if (order == MonomialOrder::Grevlex) {
      for (std::size_t i = num_vars; i >= 1; --i)
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
      return 0;
    }
    for (std::size_t i = 1; i <= num_vars; ++i)
      if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
  }
  [[gnu::always_inline]] int compare(const std::uint32_t* a, const std::uint32_t* b) const noexcept {
    return compare_by(order, num_vars, a, b);
  }
  [[gnu::always_inline]] bool divides(const std::uint32_t* a, const std::uint32_t* b) const noexcept {
    if (a[0] > b[0]) return false;
    for (std::size_t i = 1; i <= num_vars; ++i)
      if (a[i] > b[i]) return false;
    return true;
  }
  bool coprime(const std::uint32_t* a, const std::uint32_t* b) const noexcept {
    for (std::size_t i = 1; i <= num_vars; ++i)
      if (a[i] != 0 && b[i] != 0) return false;
    return true;
  }
  // out = lcm(a, b).
  void lcm(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b) const noexcept {
    out[0] = 0;
    for (std::size_t i = 1; i <= num_vars; ++i) {
      out[i] = a[i] > b[i] ? a[i] : b[i];
      out[0] += out[i];
    }
  }
  // out = big / small, where small divides big.
  void quotient(std::uint32_t* out, const std::uint32_t* big, const std::uint32_t* small) const noexcept {
    for (std::size_t i = 0; i <= num_vars; ++i) out[i] = big[i] - small[i];
  }
};

}  // namespace quorvane::polynomials::groebner
