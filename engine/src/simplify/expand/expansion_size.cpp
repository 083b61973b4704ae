#include "simplify/expand/expansion_size.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <set>
#include <string>

#include "simplify/expand/expand.hpp"

namespace quorvane::inline simplify {

namespace {

// Bits of an exact number (numerator and denominator); a Float counts as a
// word.
double number_bits(const Expression& n) {
  switch (n.number_kind()) {
    case NumberKind::Integer: {
      const std::int64_t v = n.integer_value();
      const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
      return static_cast<double>(std::bit_width(magnitude));
    }
    case NumberKind::BigInteger: return static_cast<double>(mpz_sizeinbase(n.big_integer_value().get_mpz_t(), 2));
    case NumberKind::Rational: {
      const mpq_class& q = n.rational_value();
      return static_cast<double>(mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2));
    }
    default: return 64;
  }
}

// One factor as the expansion meets it: its terms, their largest total
// degree and the bits of its coefficients' absolute sum, the terms and
// bits kept as base-2 logarithms so that products of many factors stay
// within the doubles.
struct FactorShape {
  double log_terms = 0;
  double degree = 0;
  double bits = 0;
};

class ShapeReader {
 public:
  // A term of a sum, or a factor that is no sum: one term whose degree
  // counts each atom's exponent and whose coefficient is its numbers.
  FactorShape term(const Expression& t) {
    FactorShape shape;
    const auto add_factor = [&](const Expression& f) {
      if (f.is_number()) {
        shape.bits += number_bits(f);
      } else if (f.is_pow() && f.exponent().is_integer() && f.exponent().integer_value() > 0) {
        shape.degree += static_cast<double>(f.exponent().integer_value());
        atom(f.base());
      } else {
        shape.degree += 1;
        atom(f);
      }
    };
    if (t.is_mul()) {
      for (const Expression& f : t.operands()) add_factor(f);
    } else {
      add_factor(t);
    }
    return shape;
  }

  FactorShape factor(const Expression& f) {
    if (f.is_add()) {
      FactorShape shape;
      shape.log_terms = std::log2(static_cast<double>(std::max<std::size_t>(f.operands().size(), 1)));
      for (const Expression& t : f.operands()) {
        const FactorShape one = term(t);
        shape.degree = std::max(shape.degree, one.degree);
        shape.bits = std::max(shape.bits, one.bits);
      }
      shape.bits += shape.log_terms;
      return shape;
    }
    if (f.is_pow() && f.base().is_add() && f.exponent().is_integer() && f.exponent().integer_value() >= 0 &&
        f.exponent().integer_value() <= kMaxExpandedExponent) {
      const double n = static_cast<double>(f.exponent().integer_value());
      const FactorShape base = factor(f.base());
      return {n * base.log_terms, n * base.degree, n * base.bits};
    }
    return term(f);
  }

  double atoms() const { return static_cast<double>(symbols_.size() + other_atoms_); }

 private:
  void atom(const Expression& a) {
    if (a.is_symbol()) {
      symbols_.insert(std::string(a.symbol_name()));
    } else {
      ++other_atoms_;
    }
  }

  std::set<std::string> symbols_;
  std::size_t other_atoms_ = 0;
};

}  // namespace

double expanded_bits_bound(const Expression& e) {
  ShapeReader reader;
  FactorShape total;
  const auto add = [&](const FactorShape& f) {
    total.log_terms += f.log_terms;
    total.degree += f.degree;
    total.bits += f.bits;
  };
  if (e.is_mul()) {
    for (const Expression& f : e.operands()) add(reader.factor(f));
  } else {
    add(reader.factor(e));
  }
  const double log_terms = std::min(total.log_terms, reader.atoms() * std::log2(total.degree + 1));
  return std::exp2(log_terms) * std::max(total.bits, 1.0);
}

}  // namespace quorvane::simplify
