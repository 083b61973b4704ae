#include "simplify/expand/expansion_size.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/dense_sum.hpp"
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

// A node's expanded form as the estimate sees it: the base-2 logarithm of
// its number of terms, its total degree, the bits of its coefficients'
// absolute sum, and its atoms (symbols by name, other atoms counted;
// past kManyAtoms no longer told apart).
struct Shape {
  double log_terms = 0;
  double degree = 0;
  double bits = 0;
  std::vector<std::string_view> symbols;
  std::size_t other_atoms = 0;
};

constexpr std::size_t kManyAtoms = 64;

void merge_atoms(Shape& into, const Shape& from) {
  into.other_atoms += from.other_atoms;
  for (std::string_view s : from.symbols) {
    if (into.symbols.size() >= kManyAtoms) {
      ++into.other_atoms;
    } else if (std::find(into.symbols.begin(), into.symbols.end(), s) == into.symbols.end()) {
      into.symbols.push_back(s);
    }
  }
}

// The terms of a product or power are also at most (D + 1)^v.
double capped_log_terms(double log_terms, double degree, double atoms) {
  return std::min(log_terms, atoms * std::log2(degree + 1));
}

void cap_terms(Shape& s) {
  s.log_terms = capped_log_terms(s.log_terms, s.degree, static_cast<double>(s.symbols.size() + s.other_atoms));
}

// The bound of a shape: its terms times the bits of its coefficients.
double bits_of(double log_terms, double bits) { return std::exp2(log_terms) * std::max(bits, 1.0); }

// What the estimate reads of a sum of terms c·x^k held as coefficients: a
// term each, the bits of the widest coefficient (a lone power counts no
// number) and the largest exponent.
struct HeldShape {
  double log_terms = 0;
  double degree = 0;
  double bits = 0;
};

HeldShape held_shape(const DenseSumTerms& terms) {
  auto top_bits = static_cast<double>(terms.widest_bits());
  // Every coefficient is ±1: only a constant or a −1 counts a number.
  if (top_bits == 1) {
    bool counted = false;
    for (std::size_t i = 0; i < terms.size() && !counted; ++i)
      counted = terms[i].exponent == 0 || !dense_coefficient_is_one(terms[i].coefficient);
    if (!counted) top_bits = 0;
  }
  const double log_count = std::log2(std::max(static_cast<double>(terms.size()), 1.0));
  return {log_count, static_cast<double>(terms.degree()), top_bits + log_count};
}

// The bound of a held sum, or of a product of held sums in one symbol, read
// from the coefficients alone: the memo's shapes of the same nodes, added
// in the same order, without its tables. None for any other node.
std::optional<double> held_sums_bits(const Expression& e) {
  if (e.holds_dense_terms()) {
    const HeldShape s = held_shape(e.dense_terms());
    return bits_of(s.log_terms, s.bits);
  }
  if (!e.is_mul() || e.operand_count() == 0 || !e.operands()[0].holds_dense_terms()) return std::nullopt;
  const Symbol x = e.operands()[0].dense_terms().symbol();
  HeldShape product;
  for (const Expression& f : e.operands()) {
    if (!f.holds_dense_terms() || !(f.dense_terms().symbol() == x)) return std::nullopt;
    const HeldShape s = held_shape(f.dense_terms());
    product.log_terms += s.log_terms;
    product.degree += s.degree;
    product.bits += s.bits;
  }
  return bits_of(capped_log_terms(product.log_terms, product.degree, 1), product.bits);
}

Shape atom(double degree) {
  Shape s;
  s.degree = degree;
  s.other_atoms = 1;
  return s;
}

// Products of up to this many factors are read as monomials in place.
constexpr std::size_t kMonomialFactors = 8;

// The shape of a monomial term: a number, a symbol, a power of a symbol
// with an Integer exponent of at least 0, or a product of up to
// kMonomialFactors of these. One term, whose degree and bits are the sums
// of its factors', and its distinct symbols in the order met: what the
// memo would read for it, without a shape of its own for every term of a
// long sum.
struct MonomialShape {
  double degree = 0;
  double bits = 0;
  std::array<std::string_view, kMonomialFactors> symbols;
  std::size_t symbol_count = 0;

  // Adds the factor f; false when it is none of the above.
  bool add(const Expression& f) {
    if (f.is_number()) {
      bits += number_bits(f);
      return true;
    }
    const Expression* symbol = &f;
    double k = 1;
    if (f.is_pow()) {
      if (!f.exponent().is_integer() || f.exponent().integer_value() < 0) return false;
      symbol = &f.base();
      k = static_cast<double>(f.exponent().integer_value());
    }
    if (!symbol->is_symbol()) return false;
    degree += k;
    const std::string_view name = symbol->symbol_name();
    if (std::find(symbols.begin(), symbols.begin() + symbol_count, name) == symbols.begin() + symbol_count)
      symbols[symbol_count++] = name;
    return true;
  }

  // Reads t; false when it is no monomial term.
  bool read(const Expression& t) {
    if (!t.is_mul()) return add(t);
    if (t.operands().size() > kMonomialFactors) return false;
    for (const Expression& f : t.operands())
      if (!add(f)) return false;
    return true;
  }
};

// Merges the symbols of a monomial as merge_atoms merges a shape's.
void merge_atoms(Shape& into, const MonomialShape& from) {
  for (std::size_t i = 0; i < from.symbol_count; ++i) {
    if (into.symbols.size() >= kManyAtoms) {
      ++into.other_atoms;
    } else if (std::find(into.symbols.begin(), into.symbols.end(), from.symbols[i]) == into.symbols.end()) {
      into.symbols.push_back(from.symbols[i]);
    }
  }
}

class ShapeMemo {
 public:
  Shape of(const Expression& e) {
    if (!e.is_compound()) return leaf(e);
    if (auto found = shapes_.find(e.node_for_equality()); found != shapes_.end()) return found->second;
    Shape s = compound(e);
    shapes_.emplace(e.node_for_equality(), s);
    return s;
  }

 private:
  static Shape leaf(const Expression& e) {
    if (e.is_number()) {
      Shape s;
      s.bits = number_bits(e);
      return s;
    }
    if (e.is_symbol()) {
      Shape s;
      s.degree = 1;
      s.symbols.push_back(e.symbol_name());
      return s;
    }
    return atom(1);
  }

  static Shape dense_sum(const DenseSumTerms& terms) {
    const HeldShape held = held_shape(terms);
    Shape s;
    s.log_terms = held.log_terms;
    s.bits = held.bits;
    s.degree = held.degree;
    s.symbols.push_back(terms.symbol().name());
    return s;
  }

  Shape compound(const Expression& e) {
    switch (e.kind()) {
      case ExprKind::Add: {
        if (e.holds_dense_terms()) return dense_sum(e.dense_terms());
        Shape s;
        double terms = 0, top_bits = 0;
        for (const Expression& t : e.operands()) {
          if (MonomialShape m; m.read(t)) {
            terms += 1;
            top_bits = std::max(top_bits, m.bits);
            s.degree = std::max(s.degree, m.degree);
            merge_atoms(s, m);
            continue;
          }
          const Shape one = of(t);
          terms += std::exp2(one.log_terms);
          top_bits = std::max(top_bits, one.bits);
          s.degree = std::max(s.degree, one.degree);
          merge_atoms(s, one);
        }
        s.log_terms = std::log2(std::max(terms, 1.0));
        s.bits = top_bits + std::log2(std::max<double>(static_cast<double>(e.operands().size()), 1.0));
        return s;
      }
      case ExprKind::Mul: {
        Shape s;
        for (const Expression& f : e.operands()) {
          const Shape one = of(f);
          s.log_terms += one.log_terms;
          s.degree += one.degree;
          s.bits += one.bits;
          merge_atoms(s, one);
        }
        cap_terms(s);
        return s;
      }
      case ExprKind::Pow: {
        const Expression& n = e.exponent();
        if (!n.is_integer() || n.integer_value() < 0) return atom(1);
        const double k = static_cast<double>(n.integer_value());
        // A power past the expanded exponents stays a power: an atom of
        // its degree.
        if (n.integer_value() > kMaxExpandedExponent) {
          Shape s = e.base().is_symbol() ? leaf(e.base()) : atom(1);
          s.degree = k * s.degree;
          return s;
        }
        Shape s = of(e.base());
        s.log_terms *= k;
        s.degree *= k;
        s.bits *= k;
        cap_terms(s);
        return s;
      }
      default: return atom(1);
    }
  }

  std::unordered_map<const void*, Shape> shapes_;
};

struct BudgetState {
  bool open = false;
  double left = 0;
  ShapeMemo* shapes = nullptr;
};

constinit thread_local BudgetState t_budget;

double bits_of(const Shape& s) { return bits_of(s.log_terms, s.bits); }

}  // namespace

double expanded_bits_bound(const Expression& e) {
  if (const std::optional<double> held = held_sums_bits(e)) return *held;
  if (t_budget.open) {
    // The memo is made when a node first needs it: held sums never do.
    if (t_budget.shapes == nullptr) t_budget.shapes = new ShapeMemo();
    return bits_of(t_budget.shapes->of(e));
  }
  ShapeMemo shapes;
  return bits_of(shapes.of(e));
}

ExpansionBudget::ExpansionBudget() : owner_(!t_budget.open) {
  if (owner_) t_budget = {true, kMaxExpansionCallBits, nullptr};
}

ExpansionBudget::~ExpansionBudget() {
  if (!owner_) return;
  delete t_budget.shapes;
  t_budget = {};
}

bool exceeds_expansion_size(const Expression& e) {
  if (!e.is_add() && !e.is_mul() && !e.is_pow()) return false;
  const double bits = expanded_bits_bound(e);
  if (bits > kMaxExpandedBits) return true;
  if (!t_budget.open) return false;
  if (bits > t_budget.left) return true;
  t_budget.left -= bits;
  return false;
}

}  // namespace quorvane::simplify
