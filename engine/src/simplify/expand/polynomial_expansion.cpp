#include "simplify/expand/polynomial_expansion.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/dense_sum.hpp"
#include "core/integer_magnitude.hpp"
#include "core/tree_walk.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/expand/dense_univariate.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/expand/expanded_tree.hpp"
#include "simplify/expand/expansion_terms.hpp"
#include "simplify/expand/packed_monomials.hpp"

namespace quorvane::inline simplify {

namespace {

using expansion::ExpandedTree;
using expansion::kMaxCoefficientBits;
using expansion::TermGathering;
using expansion::Terms;
using expansion::widen;

// Products whose candidate terms would take more monomial words than this
// are left to the trees, whose memory grows with the terms alone.
constexpr std::size_t kMaxCandidateWords = std::size_t{1} << 23;

// The number of terms the term-by-term expansion counts for its bound on
// distribution: a sum's terms, or 1 for a single term or zero.
std::size_t spread(const Terms& t) noexcept { return t.size() >= 2 ? t.size() : 1; }

// Lists of up to this many terms are merged by a scan.
constexpr std::size_t kScannedTerms = 8;

// The coefficient of a term read in one piece: a word, times at most one
// BigInteger factor.
struct SingleCoefficient {
  std::int64_t word = 1;
  const mpz_class* big = nullptr;
};

class PolynomialExpansion {
 public:
  // Reads the variables; false when the tree is not a polynomial tree.
  bool read(const Expression& root);
  std::optional<Terms> terms_of(const Expression& e);
  // The variables read, in the order of the monomials' fields.
  const std::vector<Expression>& variables() const noexcept { return symbols_; }

 private:
  // How a node reads: at once, through the nodes below it, or not at all.
  enum class Reading { Read, Below, Refused };

  bool add_variable(const Expression& symbol);
  Reading read_at_once(const Expression& x);
  std::optional<Terms> constant(const Expression& number) const;
  Terms narrow_constant(std::int64_t c) const;
  Terms monomial(std::uint32_t variable, std::uint32_t exponent) const;
  bool read_single_term(const Expression& e, std::uint64_t* m, SingleCoefficient& c) const;
  void append_single_term(Terms& run, const std::vector<std::uint64_t>& m, const SingleCoefficient& c) const;
  std::optional<Terms> product(Terms left, Terms right);
  template <class Index>
  std::optional<Terms> gather_product(Terms& left, Terms& right, Index& index);
  template <class Index>
  std::optional<Terms> collect_on(std::vector<Terms>& parts, bool wide, Index& index);
  std::optional<Terms> dense_narrow_product(const Terms& left, const Terms& right, DenseProductIndex& dense);
  Terms dense_bounded_product(const Terms& left, const Terms& right, DenseProductIndex& dense);
  std::optional<Terms> power(const Expression& e);
  std::optional<Terms> multinomial_power(const Terms& base, std::uint32_t n);
  std::optional<Terms> square_of_binomial(const Expression& a, const Expression& b);
  std::optional<Terms> collect(std::vector<Terms>& parts);

  std::vector<Expression> symbols_;
  std::size_t width_ = 0;
  std::size_t words_ = 1;
};

bool contains_sum(const Expression& e) {
  return !walk_distinct_nodes(e, [](const Expression* x, std::vector<const Expression*>& stack) {
    if (x->is_add()) return false;
    if (x->is_mul()) {
      for (const Expression& f : x->operands()) stack.push_back(&f);
    } else if (x->is_pow()) {
      stack.push_back(&x->base());
    }
    return true;
  });
}

// The place of a symbol among the variables, or their count when it is not
// one of them. Names are interned, so the shared name finds a variable at
// once; comparing the texts serves a name held apart.
std::uint32_t place_of(const std::vector<Expression>& symbols, const Symbol& symbol) {
  const auto count = static_cast<std::uint32_t>(symbols.size());
  for (std::uint32_t v = 0; v < count; ++v) {
    const Symbol known = symbols[v].symbol();
    if (known.shared_name() == symbol.shared_name() && known.symbol_type() == symbol.symbol_type()) return v;
  }
  for (std::uint32_t v = 0; v < count; ++v)
    if (symbols[v].symbol() == symbol) return v;
  return count;
}

bool PolynomialExpansion::add_variable(const Expression& symbol) {
  if (place_of(symbols_, symbol.symbol()) < symbols_.size()) return true;
  // Two symbols of one name would tie in the canonical order.
  for (const Expression& known : symbols_)
    if (known.symbol_name() == symbol.symbol_name()) return false;
  if (symbols_.size() == kMaxPackedVariables) return false;
  symbols_.push_back(symbol);
  return true;
}

// An exact number the terms can hold as it is: an Integer, a BigInteger
// beyond the 64-bit range or a Rational written with denominator 1.
bool readable_number(const Expression& x) {
  if (x.is_integer()) return true;
  if (x.is_big_integer()) return !fits_int64(x.big_integer_value());
  return x.is_rational() && x.rational_value().get_den() == 1;
}

// Numbers, symbols and powers of symbols read at once; sums, products and
// powers of them read through what lies below them.
PolynomialExpansion::Reading PolynomialExpansion::read_at_once(const Expression& x) {
  switch (x.kind()) {
    case ExprKind::Number: return readable_number(x) ? Reading::Read : Reading::Refused;
    case ExprKind::Symbol: return x.is_commutative() && add_variable(x) ? Reading::Read : Reading::Refused;
    case ExprKind::Add:
      // A sum held as coefficients reads as its symbol and its powers would.
      if (x.holds_dense_terms()) {
        if (x.dense_terms().degree() > kMaxPackedExponent) return Reading::Refused;
        return read_at_once(Expression::symbol(x.dense_terms().symbol()));
      }
      return Reading::Below;
    case ExprKind::Mul: return Reading::Below;
    case ExprKind::Pow: {
      if (!x.exponent().is_integer()) return Reading::Refused;
      const std::int64_t n = x.exponent().integer_value();
      if (n < 0) return Reading::Refused;
      // Beyond the expansion bound a power stays a power: a polynomial
      // term only when its base is a symbol.
      if (n > kMaxExpandedExponent && (!x.base().is_symbol() || n > kMaxPackedExponent)) return Reading::Refused;
      return x.base().is_symbol() ? read_at_once(x.base()) : Reading::Below;
    }
    default: return Reading::Refused;
  }
}

// The walk steps through the sums, products and powers of them only: what
// reads at once below them is read where it stands, and so are the factors
// of a short product among them, as in the terms of an expanded sum, so
// that a large sum takes few steps of the walk.
bool PolynomialExpansion::read(const Expression& root) {
  constexpr std::size_t kShortProduct = 16;
  const auto read_member = [&](const Expression& c, std::vector<const Expression*>& stack) {
    Reading reading = read_at_once(c);
    if (reading == Reading::Below && c.is_mul() && c.operands().size() <= kShortProduct) {
      reading = Reading::Read;
      for (const Expression& f : c.operands())
        if ((reading = read_at_once(f)) != Reading::Read) break;
    }
    if (reading == Reading::Below) stack.push_back(&c);
    return reading != Reading::Refused;
  };
  const bool polynomial = walk_distinct_nodes(root, [&](const Expression* x, std::vector<const Expression*>& stack) {
    const Reading reading = read_at_once(*x);
    if (reading != Reading::Below) return reading == Reading::Read;
    if (x->is_pow()) return read_member(x->base(), stack);
    for (const Expression& c : x->operands())
      if (!read_member(c, stack)) return false;
    return true;
  });
  if (!polynomial) return false;
  width_ = symbols_.size();
  words_ = packed_words(width_);
  return true;
}

Terms PolynomialExpansion::narrow_constant(std::int64_t c) const {
  Terms t;
  if (c == 0) return t;
  t.narrow.push_back(c);
  t.monomials.assign(words_, 0);
  return t;
}

std::optional<Terms> PolynomialExpansion::constant(const Expression& number) const {
  if (number.is_integer()) return narrow_constant(number.integer_value());
  Terms t;
  t.wide = true;
  const bool rational = number.is_rational();
  const mpz_class& value = rational ? number.rational_value().get_num() : number.big_integer_value();
  if (sgn(value) == 0) return t;
  if (mpz_sizeinbase(value.get_mpz_t(), 2) > kMaxCoefficientBits) return std::nullopt;
  t.wide_values.push_back(value);
  t.whole_rational.push_back(rational ? 1 : 0);
  t.monomials.assign(words_, 0);
  return t;
}

Terms PolynomialExpansion::monomial(std::uint32_t variable, std::uint32_t exponent) const {
  Terms t = narrow_constant(1);
  set_packed_exponent(t.monomials.data(), variable, exponent);
  return t;
}

std::uint32_t variable_of(const std::vector<Expression>& symbols, const Expression& s) {
  const std::uint32_t v = place_of(symbols, s.symbol());
  return v < symbols.size() ? v : 0;  // read() has registered every symbol
}

// Multiplies m and c by a term that is one monomial: a number, a symbol,
// a power of such a term, or a product of them, with at most one BigInteger
// among them. False for anything else, and when an exponent or the word of
// the coefficient would leave its range; the general path then reads it.
// No Rational is read so: the coefficient is an Integer or a BigInteger as
// the canonical product of the same factors makes it.
bool PolynomialExpansion::read_single_term(const Expression& e, std::uint64_t* m, SingleCoefficient& c) const {
  switch (e.kind()) {
    case ExprKind::Number:
      if (e.is_big_integer() && c.big == nullptr &&
          mpz_sizeinbase(e.big_integer_value().get_mpz_t(), 2) + 64 <= kMaxCoefficientBits) {
        c.big = &e.big_integer_value();
        return true;
      }
      return e.is_integer() && !__builtin_mul_overflow(c.word, e.integer_value(), &c.word);
    case ExprKind::Symbol: {
      const std::uint32_t v = variable_of(symbols_, e);
      const std::uint32_t exponent = packed_exponent(m, v) + 1;
      if (exponent > kMaxPackedExponent) return false;
      set_packed_exponent(m, v, exponent);
      return true;
    }
    case ExprKind::Mul:
      for (const Expression& f : e.operands())
        if (!read_single_term(f, m, c)) return false;
      return true;
    case ExprKind::Pow: {
      const std::int64_t n = e.exponent().integer_value();
      if (n == 0) return true;
      if (e.base().is_symbol()) {
        const std::uint32_t v = variable_of(symbols_, e.base());
        const std::int64_t exponent = packed_exponent(m, v) + n;
        if (exponent > kMaxPackedExponent) return false;
        set_packed_exponent(m, v, static_cast<std::uint32_t>(exponent));
        return true;
      }
      if (e.base().is_add()) return false;
      // The base is read once and raised: its monomial times n, its
      // coefficient to the n-th power (a BigInteger only to the first).
      std::uint64_t base[packed_words(kMaxPackedVariables)] = {};
      SingleCoefficient base_coefficient;
      if (!read_single_term(e.base(), base, base_coefficient)) return false;
      if (base_coefficient.big != nullptr) {
        if (n != 1 || c.big != nullptr) return false;
        c.big = base_coefficient.big;
      }
      for (std::int64_t k = 0; k < n; ++k)
        if (__builtin_mul_overflow(c.word, base_coefficient.word, &c.word)) return false;
      for (std::uint32_t v = 0; v < width_; ++v) {
        const std::int64_t exponent = packed_exponent(m, v) + n * std::int64_t{packed_exponent(base, v)};
        if (exponent > kMaxPackedExponent) return false;
        set_packed_exponent(m, v, static_cast<std::uint32_t>(exponent));
      }
      return true;
    }
    default: return false;
  }
}

void PolynomialExpansion::append_single_term(Terms& run, const std::vector<std::uint64_t>& m,
                                             const SingleCoefficient& c) const {
  if (c.word == 0) return;
  if (c.big != nullptr || run.wide) {
    widen(run);
    mpz_class value = mpz_from_int(c.word);
    if (c.big != nullptr) value *= *c.big;
    run.wide_values.push_back(std::move(value));
    run.whole_rational.push_back(0);
  } else {
    run.narrow.push_back(c.word);
  }
  run.monomials.insert(run.monomials.end(), m.begin(), m.end());
}

std::optional<Terms> PolynomialExpansion::terms_of(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number: return constant(e);
    case ExprKind::Symbol: return monomial(variable_of(symbols_, e), 1);
    case ExprKind::Add: {
      // Runs of single terms are read straight into one part.
      std::vector<Terms> parts;
      std::size_t words = 0;
      std::vector<std::uint64_t> m(words_);
      bool run_open = false;
      for (const Expression& term : e.operands()) {
        SingleCoefficient c;
        std::fill(m.begin(), m.end(), 0);
        if (read_single_term(term, m.data(), c)) {
          if (!run_open) parts.emplace_back();
          run_open = true;
          append_single_term(parts.back(), m, c);
          words += words_;
        } else {
          std::optional<Terms> t = terms_of(term);
          if (!t) return std::nullopt;
          words += t->monomials.size();
          parts.push_back(std::move(*t));
          run_open = false;
        }
        if (words > kMaxCandidateWords) return std::nullopt;
      }
      return collect(parts);
    }
    case ExprKind::Mul: {
      std::vector<std::uint64_t> m(words_, 0);
      SingleCoefficient c;
      if (read_single_term(e, m.data(), c)) {
        Terms t;
        append_single_term(t, m, c);
        return t;
      }
      const auto factors = e.operands();
      if (factors.empty()) return narrow_constant(1);
      std::optional<Terms> acc = terms_of(factors[0]);
      for (std::size_t i = 1; acc && i < factors.size(); ++i) {
        std::optional<Terms> next = terms_of(factors[i]);
        if (!next) return std::nullopt;
        acc = product(std::move(*acc), std::move(*next));
      }
      return acc;
    }
    case ExprKind::Pow: return power(e);
    default: return std::nullopt;
  }
}

// The sum of the magnitudes of word coefficients; none past the 64-bit range.
std::optional<std::uint64_t> coefficient_norm(const Terms& t) {
  if (t.wide) return std::nullopt;
  unsigned __int128 m = 0;
  for (const std::int64_t c : t.narrow) m += magnitude(c);
  if (m > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
  return static_cast<std::uint64_t>(m);
}

std::optional<Terms> PolynomialExpansion::power(const Expression& e) {
  const std::int64_t n = e.exponent().integer_value();
  if (n > kMaxExpandedExponent) return monomial(variable_of(symbols_, e.base()), static_cast<std::uint32_t>(n));
  if (n == 0) return narrow_constant(1);
  if (n == 1) return terms_of(e.base());
  const Expression& base = e.base();
  if (n == 2 && base.is_add() && base.operands().size() == 2)
    return square_of_binomial(base.operands()[0], base.operands()[1]);
  std::optional<Terms> b = terms_of(base);
  if (!b) return std::nullopt;
  if (std::optional<Terms> direct = multinomial_power(*b, static_cast<std::uint32_t>(n))) return direct;
  std::optional<Terms> acc = b;
  for (std::int64_t k = 1; acc && k < n; ++k) acc = product(std::move(*acc), *b);
  return acc;
}

// a^2, 2·a·b and b^2 in this order, as the term-by-term expansion lists
// them; only for a and b that are single terms. The canonical power of a
// term is its product with itself while no coefficient met leaves the
// 64-bit range, so only such squares are formed here.
std::optional<Terms> PolynomialExpansion::square_of_binomial(const Expression& a, const Expression& b) {
  if (contains_sum(a) || contains_sum(b)) return std::nullopt;
  std::optional<Terms> ta = terms_of(a), tb = terms_of(b);
  if (!ta || !tb) return std::nullopt;
  const std::optional<std::uint64_t> ma = coefficient_norm(*ta), mb = coefficient_norm(*tb);
  if (!ma || !mb) return std::nullopt;
  const unsigned __int128 m = static_cast<unsigned __int128>(*ma) + *mb;
  if (m * m > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
  std::vector<Terms> pieces;
  for (std::optional<Terms> p : {product(*ta, *ta), product(narrow_constant(2), *ta), product(*tb, *tb)}) {
    if (!p) return std::nullopt;
    pieces.push_back(std::move(*p));
  }
  std::optional<Terms> cross = product(std::move(pieces[1]), *tb);
  if (!cross) return std::nullopt;
  pieces[1] = std::move(*cross);
  return collect(pieces);
}

// Whether no product of a coefficient of left and one of right, nor any
// sum of such products, leaves the 64-bit range: the sums of the two
// lists' coefficient magnitudes multiply within it.
bool bounded_products(const Terms& left, const Terms& right) {
  const std::optional<std::uint64_t> a = coefficient_norm(left), b = coefficient_norm(right);
  return a && b && static_cast<unsigned __int128>(*a) * *b <= std::numeric_limits<std::int64_t>::max();
}

// Every term of left times every term of right, left's terms outermost,
// each product of two terms merged into the first term of its monomial.
std::optional<Terms> PolynomialExpansion::product(Terms left, Terms right) {
  if ((left.size() >= 2 || right.size() >= 2) && spread(left) > kMaxDistributedProducts / spread(right))
    return std::nullopt;
  if (left.size() * right.size() * words_ > kMaxCandidateWords) return std::nullopt;
  DenseProductIndex& dense = DenseProductIndex::of_this_thread();
  const DenseProductIndex::Plan plan = dense.plan(left.monomials, right.monomials, width_, words_);
  if (plan == DenseProductIndex::Plan::ExponentOverflow) return std::nullopt;
  std::optional<Terms> out;
  if (plan == DenseProductIndex::Plan::Dense) {
    if (bounded_products(left, right) && dense.cells() <= left.size() * right.size()) {
      out = dense_bounded_product(left, right, dense);
    } else if (!left.wide && !right.wide) {
      out = dense_narrow_product(left, right, dense);
      // Past the 64-bit range the products are formed again with GMP
      // coefficients, on a cleared table.
      if (!out) {
        dense.plan(left.monomials, right.monomials, width_, words_);
        widen(left);
        widen(right);
      }
    }
    if (!out) out = gather_product(left, right, dense);
  } else {
    MonomialIndex hash;
    hash.reset(words_, std::min(left.size() * right.size(), left.size() + right.size() + 64));
    out = gather_product(left, right, hash);
  }
  dense.trim();
  return out;
}

// Whether the canonical sum of the products of two lists meets two or
// more non-numeric terms; two single terms make a canonical product, not a
// sum.
std::size_t non_numeric_products(const Terms& left, const Terms& right, std::size_t words);

// The product with word coefficients on a dense table, the values kept per
// cell: the sum of the two cells of a product's factors. None when a
// coefficient or merged value leaves the 64-bit range.
std::optional<Terms> PolynomialExpansion::dense_narrow_product(const Terms& left, const Terms& right,
                                                               DenseProductIndex& dense) {
  const std::size_t words = words_;
  const std::size_t* l_cells = dense.left_cells();
  const std::size_t* r_cells = dense.right_cells();
  std::uint32_t* opened = dense.places();
  std::int64_t* values = dense.cleared_words();
  // The cells in the order their terms appeared, with the first product of each.
  std::vector<std::size_t>& order = dense.opened_cells();
  std::vector<std::pair<std::uint32_t, std::uint32_t>>& first = dense.first_products();
  const std::size_t l_count = left.narrow.size(), r_count = right.narrow.size();
  const std::int64_t* r_values = right.narrow.data();
  for (std::size_t i = 0; i < l_count; ++i) {
    const std::int64_t a = left.narrow[i];
    const std::size_t base = l_cells[i];
    for (std::size_t j = 0; j < r_count; ++j) {
      const std::size_t cell = base + r_cells[j];
      std::int64_t c;
      if (__builtin_mul_overflow(a, r_values[j], &c) || __builtin_add_overflow(values[cell], c, &values[cell]))
        return std::nullopt;
      if (opened[cell] == 0) {
        opened[cell] = 1;
        order.push_back(cell);
        first.emplace_back(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j));
      }
    }
  }
  Terms out;
  out.narrow.reserve(order.size());
  out.monomials.reserve(order.size() * words);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::int64_t c = values[order[k]];
    if (c == 0) continue;
    out.narrow.push_back(c);
    const std::uint64_t* l = left.monomials.data() + first[k].first * words;
    const std::uint64_t* r = right.monomials.data() + first[k].second * words;
    for (std::size_t w = 0; w < words; ++w) out.monomials.push_back(l[w] + r[w]);
  }
  out.grouped = non_numeric_products(left, right, words) >= 2;
  return out;
}

// The product with word coefficients that stay within 64 bits (see
// bounded_products): the values are summed on the dense table without
// checks and read back cell by cell, so the terms come in the order of the
// cells, which the final sort makes no matter.
Terms PolynomialExpansion::dense_bounded_product(const Terms& left, const Terms& right, DenseProductIndex& dense) {
  std::int64_t* values = dense.cleared_words();
  const std::size_t* l_cells = dense.left_cells();
  const std::size_t* r_cells = dense.right_cells();
  const std::size_t r_count = right.narrow.size();
  const std::int64_t* r_values = right.narrow.data();
  for (std::size_t i = 0; i < left.narrow.size(); ++i) {
    const std::int64_t a = left.narrow[i];
    std::int64_t* row = values + l_cells[i];
    for (std::size_t j = 0; j < r_count; ++j) row[r_cells[j]] += a * r_values[j];
  }
  Terms out;
  dense.read_words(out.narrow, out.monomials);
  out.grouped = non_numeric_products(left, right, words_) >= 2;
  return out;
}

// The number of terms of t with the monomial 0: at most one, since every
// list of terms is merged.
std::size_t constant_terms(const Terms& t, std::size_t words) noexcept {
  for (std::size_t k = 0; k < t.size(); ++k)
    if (is_constant_monomial(t.monomials.data() + k * words, words)) return 1;
  return 0;
}

// Every term of left times every term of right with word coefficients,
// over monomials of `Words` words (the list's own count when 0); false
// when a coefficient or a merged value leaves the 64-bit range. The
// exponents of every product are or-ed into `exponents`.
template <std::size_t Words, class Index>
bool gather_narrow_products(const Terms& left, const Terms& right, std::size_t words,
                            TermGathering<Index>& gathering, std::uint64_t& exponents) {
  if constexpr (Words != 0) words = Words;
  std::uint64_t fixed[Words == 0 ? 1 : Words];
  std::vector<std::uint64_t> dynamic(Words == 0 ? words : 0);
  std::uint64_t* m = Words == 0 ? dynamic.data() : fixed;
  for (std::size_t i = 0; i < left.size(); ++i) {
    const std::uint64_t* l = left.monomials.data() + i * words;
    const std::int64_t a = left.narrow[i];
    for (std::size_t j = 0; j < right.size(); ++j) {
      const std::uint64_t* r = right.monomials.data() + j * words;
      for (std::size_t w = 0; w < words; ++w) {
        m[w] = l[w] + r[w];
        exponents |= m[w];
      }
      std::int64_t c;
      if (__builtin_mul_overflow(a, right.narrow[j], &c) || !gathering.add(i, j, m, c)) return false;
    }
  }
  return true;
}

// Every term of left times every term of right with GMP coefficients.
template <class Index>
void gather_wide_products(const Terms& left, const Terms& right, std::size_t words, TermGathering<Index>& gathering,
                          std::uint64_t& exponents) {
  std::vector<std::uint64_t> m(words);
  mpz_class c;
  for (std::size_t i = 0; i < left.size(); ++i) {
    const std::uint64_t* l = left.monomials.data() + i * words;
    const mpz_class& a = left.wide_values[i];
    const bool l_constant = is_constant_monomial(l, words);
    for (std::size_t j = 0; j < right.size(); ++j) {
      const std::uint64_t* r = right.monomials.data() + j * words;
      const mpz_class& b = right.wide_values[j];
      for (std::size_t w = 0; w < words; ++w) {
        m[w] = l[w] + r[w];
        exponents |= m[w];
      }
      const bool marked = left.whole_rational[i] || right.whole_rational[j];
      bool whole_rational = false;
      if (l_constant && is_constant_monomial(r, words)) {
        // Two numbers within 64 bits multiply on the fast path; otherwise,
        // as every other product, an exact product that is whole stays a
        // Rational when a factor was one and it does not fit 64 bits.
        c = a * b;
        whole_rational = fits_int64(a) && fits_int64(b) ? !fits_int64(c) : marked && !fits_int64(c);
      } else if (marked) {
        c = a * b;
        whole_rational = !fits_int64(c);
      }
      gathering.add_product(i, j, m.data(), a, b, whole_rational);
    }
  }
}

std::size_t non_numeric_products(const Terms& left, const Terms& right, std::size_t words) {
  if (left.size() <= 1 && right.size() <= 1) return 0;
  return left.size() * right.size() - constant_terms(left, words) * constant_terms(right, words);
}

// The product on the index: with word coefficients while they fit, else
// with GMP coefficients.
template <class Index>
std::optional<Terms> PolynomialExpansion::gather_product(Terms& left, Terms& right, Index& index) {
  const std::size_t words = words_;
  const std::size_t non_numeric = non_numeric_products(left, right, words);
  std::uint64_t exponents = 0;
  if (!left.wide && !right.wide) {
    TermGathering<Index> gathering(index, false);
    const bool gathered = words == 1 ? gather_narrow_products<1>(left, right, words, gathering, exponents)
                                     : gather_narrow_products<0>(left, right, words, gathering, exponents);
    if (exponents & kPackedOverflowBits) return std::nullopt;
    if (gathered) {
      gathering.count_non_numeric(non_numeric);
      return gathering.finish(words);
    }
    // The index is cleared for the products with GMP coefficients.
    if constexpr (std::is_same_v<Index, DenseProductIndex>) {
      index.plan(left.monomials, right.monomials, width_, words);
    } else {
      index.reset(words, left.size() + right.size() + 64);
    }
  }
  widen(left);
  widen(right);
  TermGathering<Index> gathering(index, true);
  gather_wide_products(left, right, words, gathering, exponents);
  if (exponents & kPackedOverflowBits) return std::nullopt;
  gathering.count_non_numeric(non_numeric);
  return gathering.finish(words);
}

// The canonical sum of the parts' terms in order: like terms merge into the
// first of them and those that cancel are dropped. Like terms merge alike
// in any order of the candidates, and distinct monomials never tie in the
// canonical order, so only the final terms need sorting.
std::optional<Terms> PolynomialExpansion::collect(std::vector<Terms>& parts) {
  std::size_t count = 0;
  bool wide = false;
  for (const Terms& p : parts) {
    count += p.size();
    wide = wide || p.wide;
  }
  if (count <= kScannedTerms) {
    ScannedMonomialIndex index(words_);
    return collect_on(parts, wide, index);
  }
  MonomialIndex index;
  index.reset(words_, count);
  return collect_on(parts, wide, index);
}

template <class Index>
std::optional<Terms> PolynomialExpansion::collect_on(std::vector<Terms>& parts, bool wide, Index& index) {
  TermGathering<Index> gathering(index, wide);
  std::size_t non_numeric = 0;
  for (Terms& p : parts) {
    if (wide) widen(p);
    for (std::size_t k = 0; k < p.size(); ++k) {
      const std::uint64_t* m = p.monomials.data() + k * words_;
      if (!is_constant_monomial(m, words_)) ++non_numeric;
      if (wide) {
        gathering.add(0, k, m, p.wide_values[k], p.whole_rational[k] != 0);
      } else if (!gathering.add(0, k, m, p.narrow[k])) {
        // A merged value past the 64-bit range: the same sum, exactly.
        for (Terms& q : parts) widen(q);
        return collect(parts);
      }
    }
  }
  gathering.count_non_numeric(non_numeric);
  return gathering.finish(words_);
}

// C(r, k) for r up to the largest exponent expanded.
constexpr auto kBinomials = [] {
  constexpr std::size_t kTop = kMaxExpandedExponent;
  std::array<std::array<std::int64_t, kTop + 1>, kTop + 1> c{};
  for (std::size_t r = 0; r <= kTop; ++r) {
    c[r][0] = 1;
    for (std::size_t k = 1; k <= r; ++k) c[r][k] = c[r - 1][k - 1] + (k < r ? c[r - 1][k] : 0);
  }
  return c;
}();

// The number of multisets of `size` members of `kinds` kinds,
// C(kinds + size − 1, size), or cap + 1 once it passes cap.
std::size_t multisets(std::size_t kinds, std::uint32_t size, std::size_t cap) {
  unsigned __int128 count = 1;
  for (std::uint32_t i = 1; i <= size; ++i) {
    count = count * (kinds + i - 1) / i;
    if (count > cap) return cap + 1;
  }
  return static_cast<std::size_t>(count);
}

// The products of n terms of a sum, a multiset of its terms each: every
// term is taken k ≥ 1 times at once, in the order of the terms, and the
// last term takes whatever is left. Taking k of the r factors still to
// place multiplies the coefficient by C(r, k)·c^k and adds k times the
// term's cell; the products are summed on a table of cells.
class MultisetProducts {
 public:
  MultisetProducts(const Terms& base, std::uint32_t n, const std::size_t* cells, std::int64_t* values)
      : count_(base.size()), n_(n), cells_(cells), values_(values), powers_(count_ * (n + 1)) {
    for (std::size_t i = 0; i < count_; ++i) {
      std::int64_t* p = powers_.data() + i * (n + 1);
      p[0] = 1;
      for (std::uint32_t k = 1; k <= n; ++k) p[k] = p[k - 1] * base.narrow[i];
    }
  }

  // Adds the products that place `left` ≥ 1 more factors, drawn from the
  // terms from `from` on, to those already placed.
  void add(std::size_t from, std::uint32_t left, std::size_t cell, std::int64_t coefficient) const {
    if (left == 1) {
      for (std::size_t i = from; i < count_; ++i) values_[cell + cells_[i]] += coefficient * power(i, 1);
      return;
    }
    const std::size_t last = count_ - 1;
    for (std::size_t i = from; i < last; ++i) {
      for (std::uint32_t k = 1; k < left; ++k)
        add(i + 1, left - k, cell + k * cells_[i], coefficient * kBinomials[left][k] * power(i, k));
      values_[cell + left * cells_[i]] += coefficient * power(i, left);
    }
    values_[cell + left * cells_[last]] += coefficient * power(last, left);
  }

 private:
  std::int64_t power(std::size_t term, std::uint32_t k) const { return powers_[term * (n_ + 1) + k]; }

  std::size_t count_;
  std::uint32_t n_;
  const std::size_t* cells_;
  std::int64_t* values_;
  std::vector<std::int64_t> powers_;
};

// The n-th power of a sum of two or more terms by the multinomial theorem,
// where the repeated products would give the same terms: while the sum of
// the coefficients' magnitudes to the n-th power stays within 64 bits, no
// coefficient, product or sum met on either way leaves that range; while
// the largest power they multiply on, which holds at most C(s + n − 2,
// n − 1) of the s terms' products, keeps within their bounds, they do not
// give up; and a result of two or more non-numeric terms was grouped by
// the last of them. Otherwise none, and the products are formed.
std::optional<Terms> PolynomialExpansion::multinomial_power(const Terms& base, std::uint32_t n) {
  const std::size_t count = base.size();
  if (base.wide || count < 2 || n < 2 || n > kMaxExpandedExponent) return std::nullopt;
  const std::optional<std::uint64_t> norm = coefficient_norm(base);
  if (!norm) return std::nullopt;
  unsigned __int128 largest = 1;
  for (std::uint32_t k = 0; k < n; ++k)
    if ((largest *= *norm) > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
  const std::size_t left = multisets(count, n - 1, kMaxDistributedProducts);
  if (left > kMaxDistributedProducts / count || left * count * words_ > kMaxCandidateWords) return std::nullopt;
  DenseProductIndex& dense = DenseProductIndex::of_this_thread();
  // The table may be as large as for the products it spares.
  const auto plan = dense.plan_power(base.monomials, n, width_, words_, left * count);
  if (plan != DenseProductIndex::Plan::Dense) return std::nullopt;
  MultisetProducts(base, n, dense.left_cells(), dense.cleared_words()).add(0, n, 0, 1);
  // At most one term for each multiset of n terms of the base.
  const std::size_t most = std::min(multisets(count, n, kMaxDistributedProducts), left * count);
  Terms out;
  out.narrow.reserve(most);
  out.monomials.reserve(most * words_);
  dense.read_words(out.narrow, out.monomials);
  dense.trim();
  if (out.size() - constant_terms(out, words_) < 2) return std::nullopt;
  out.grouped = true;
  return out;
}

}  // namespace

std::optional<Expression> expand_polynomial(const Expression& e) {
  PolynomialExpansion expansion;
  if (!expansion.read(e)) return std::nullopt;
  if (expansion.variables().size() == 1)
    if (std::optional<Expression> dense = expand_univariate(e, expansion.variables()[0])) return dense;
  std::optional<Terms> terms = expansion.terms_of(e);
  if (!terms) return std::nullopt;
  // The general path serves a variable that is not a plain item.
  return ExpandedTree(expansion.variables()).of(*terms);
}

}  // namespace quorvane::simplify
