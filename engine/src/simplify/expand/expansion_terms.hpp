#pragma once
// The terms of a polynomial being expanded: packed monomials with their
// coefficients, and the gathering of candidate terms, in which like
// monomials merge.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline simplify::expansion {

// Coefficients stay well inside the size the canonical sum and product
// gather exactly: a product of two of them plus a sum of as many as a
// distribution forms.
inline constexpr std::size_t kMaxCoefficientBits = kMaxExactNumberBits / 5;

// The terms of a sum, in the order they first appeared: a packed monomial
// and a coefficient each, the constant term with the monomial 0.
// Coefficients are machine words while every value met fits one and GMP
// integers once one does not; only then can a coefficient be the Rational
// with denominator 1 that the canonical product makes of an overflowing
// product of two Integers, and `whole_rational` marks it.
struct Terms {
  std::vector<std::uint64_t> monomials;
  std::vector<std::int64_t> narrow;
  std::vector<mpz_class> wide_values;
  std::vector<std::uint8_t> whole_rational;
  bool wide = false;
  // Whether the canonical sum that made these terms met two or more
  // non-numeric terms: it then rebuilds a product of several powers as its
  // coefficient times the product of the rest, while a lone term keeps the
  // flat form of the canonical product.
  bool grouped = false;

  std::size_t size() const noexcept { return wide ? wide_values.size() : narrow.size(); }
  // Whether the tree of term k shows no coefficient: the Integer 1.
  bool unit(std::size_t k) const noexcept {
    return wide ? !whole_rational[k] && wide_values[k] == 1 : narrow[k] == 1;
  }
  int compare_coefficients(std::size_t a, std::size_t b) const noexcept {
    if (!wide) return (narrow[a] > narrow[b]) - (narrow[a] < narrow[b]);
    const int c = cmp(wide_values[a], wide_values[b]);
    return (c > 0) - (c < 0);
  }
  Expression coefficient(std::size_t k) const {
    if (!wide) return Expression::integer(narrow[k]);
    if (whole_rational[k]) return Expression::big_rational(mpq_class(wide_values[k]));
    return Expression::big_integer(wide_values[k]);
  }
};

// The same terms with GMP coefficients.
void widen(Terms& t);

// Terms gathered one candidate at a time: like monomials merge into the
// first of them met, in the order the candidates come. The index places
// each candidate among the terms: candidate (i, j) is the product of the
// i-th and j-th terms of two lists, or the j-th term of a list gathered.
template <class Index>
class TermGathering {
 public:
  TermGathering(Index& index, bool wide) : index_(index) { out_.wide = wide; }

  // A word coefficient; false when the merged value leaves the 64-bit range.
  bool add(std::size_t i, std::size_t j, const std::uint64_t* m, std::int64_t c) {
    bool appended;
    const std::size_t k = index_.find_or_append(i, j, m, out_.monomials, appended);
    if (appended) {
      out_.narrow.push_back(c);
      return true;
    }
    return !__builtin_add_overflow(out_.narrow[k], c, &out_.narrow[k]);
  }
  // a·b added to the term of m; a whole rational marks the merged value so.
  void add_product(std::size_t i, std::size_t j, const std::uint64_t* m, const mpz_class& a, const mpz_class& b,
                   bool whole_rational) {
    const std::size_t k = slot(i, j, m);
    mpz_addmul(out_.wide_values[k].get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    if (whole_rational) out_.whole_rational[k] = 1;
  }
  void add(std::size_t i, std::size_t j, const std::uint64_t* m, const mpz_class& c, bool whole_rational) {
    const std::size_t k = slot(i, j, m);
    out_.wide_values[k] += c;
    if (whole_rational) out_.whole_rational[k] = 1;
  }
  void count_non_numeric(std::size_t n) noexcept { non_numeric_ += n; }

  // The merged terms without those that cancelled; none when a coefficient
  // grew past kMaxCoefficientBits.
  std::optional<Terms> finish(std::size_t words) {
    Terms& out = out_;
    out.grouped = non_numeric_ >= 2;
    std::size_t kept = 0;
    const std::size_t count = out.size();
    for (std::size_t k = 0; k < count; ++k) {
      if (out.wide) {
        if (sgn(out.wide_values[k]) == 0) continue;
        if (mpz_sizeinbase(out.wide_values[k].get_mpz_t(), 2) > kMaxCoefficientBits) return std::nullopt;
        if (kept != k) {
          out.wide_values[kept].swap(out.wide_values[k]);
          out.whole_rational[kept] = out.whole_rational[k];
        }
      } else {
        if (out.narrow[k] == 0) continue;
        out.narrow[kept] = out.narrow[k];
      }
      if (kept != k) std::copy_n(out.monomials.begin() + k * words, words, out.monomials.begin() + kept * words);
      ++kept;
    }
    if (out.wide) {
      out.wide_values.resize(kept);
      out.whole_rational.resize(kept);
    } else {
      out.narrow.resize(kept);
    }
    out.monomials.resize(kept * words);
    return std::move(out);
  }

 private:
  std::size_t slot(std::size_t i, std::size_t j, const std::uint64_t* m) {
    bool appended;
    const std::size_t k = index_.find_or_append(i, j, m, out_.monomials, appended);
    if (appended) {
      out_.wide_values.emplace_back();
      out_.whole_rational.push_back(0);
    }
    return k;
  }

  Index& index_;
  Terms out_;
  std::size_t non_numeric_ = 0;
};

}  // namespace quorvane::simplify::expansion
