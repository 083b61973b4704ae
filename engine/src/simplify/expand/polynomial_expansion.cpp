#include "simplify/expand/polynomial_expansion.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/tree_walk.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/identical_trees.hpp"

namespace quorvane::inline simplify {

namespace {

// Exponents stay far below the 32-bit range, so two of them always add
// without overflow; larger ones are left to the trees.
constexpr std::int64_t kMaxExponent = std::int64_t{1} << 30;
constexpr std::uint64_t kMaxMagnitude = std::numeric_limits<std::int64_t>::max();
// Exponent vectors are dense: trees over more variables, or products whose
// candidate terms would hold more exponents than this, are left to the
// trees, whose memory grows with the terms alone.
constexpr std::size_t kMaxVariables = 64;
constexpr std::size_t kMaxCandidateExponents = std::size_t{1} << 23;

// The terms of a sum, in the order they first appeared: a coefficient and
// `width` exponents each, the constant term with all exponents 0.
struct Terms {
  std::vector<std::int64_t> coefficients;
  std::vector<std::uint32_t> exponents;
  // The sum of the magnitudes of the coefficients. While the product of two
  // of these stays in the 64-bit range, no coefficient, product of
  // coefficients or partial sum met in any order of multiplying out leaves
  // it, so the canonical constructors compute exactly what these terms do.
  std::uint64_t magnitude = 0;
  // Whether the canonical sum that made these terms met two or more
  // non-numeric terms: it then rebuilds a product of several powers as its
  // coefficient times the product of the rest, while a lone term keeps the
  // flat form of the canonical product.
  bool grouped = false;

  std::size_t size() const noexcept { return coefficients.size(); }
};

// The number of terms the term-by-term expansion counts for its bound on
// distribution: a sum's terms, or 1 for a single term or zero.
std::size_t spread(const Terms& t) noexcept { return t.size() >= 2 ? t.size() : 1; }

// Factor ranks from this one up are those of powers; below it, of symbols.
constexpr std::int64_t kPowerRank = std::int64_t{1} << 40;

// A kept term of a collection, as the canonical order compares its tree:
// the coefficient and the term's factors, already in their canonical order
// and ranked by plain numbers (a symbol by its name, a power by its text).
struct TermKey {
  std::int64_t coefficient;
  std::uint32_t first, count;  // the factors' ranks in the shared list
};

// Working memory of one thread's expansions, kept between calls so that
// multiplying out does not map and fault in fresh pages for each product:
// the candidate terms of a product and the hash table and groups of a
// collection. A buffer past kKeptBytes is released after the call.
struct ExpansionScratch {
  std::vector<std::int64_t> coefficients;
  std::vector<std::uint32_t> exponents;
  std::vector<std::int64_t> merged;
  std::vector<std::size_t> first_of;
  std::vector<std::uint32_t> slots;

  static constexpr std::size_t kKeptBytes = std::size_t{1} << 20;

  template <class T>
  static void trim(std::vector<T>& v) {
    if (v.capacity() * sizeof(T) > kKeptBytes) std::vector<T>().swap(v);
  }
  void trim() {
    trim(coefficients);
    trim(exponents);
    trim(merged);
    trim(first_of);
    trim(slots);
  }
};

ExpansionScratch& scratch() {
  thread_local ExpansionScratch buffers;
  return buffers;
}

class PolynomialExpansion {
 public:
  // Reads the variables; false when the tree is not a polynomial tree.
  bool read(const Expression& root);
  std::optional<Terms> terms_of(const Expression& e);
  // The tree of the canonical sum of the terms, whose order it sets.
  Expression tree_of(Terms& t);

 private:
  bool add_variable(const Expression& symbol);
  Terms constant(std::int64_t c) const;
  std::optional<Terms> product(const Terms& left, const Terms& right);
  std::optional<Terms> power(const Expression& e);
  std::optional<Terms> square_of_binomial(const Expression& a, const Expression& b);
  Terms collect(const std::vector<std::int64_t>& coefficients, const std::vector<std::uint32_t>& exponents);
  void sort_canonically(Terms& t);
  std::int64_t factor_rank(std::uint32_t variable, std::uint32_t exponent) const;
  std::vector<std::size_t> canonical_order(const std::vector<const std::uint32_t*>& monomials,
                                           const std::vector<std::int64_t>& coefficients, bool grouped);
  const Expression& power_of(std::uint32_t variable, std::uint32_t exponent);
  std::vector<Expression> factors_of(const std::uint32_t* exponents);

  std::vector<Expression> symbols_;
  std::vector<std::uint32_t> name_rank_;  // each variable's place in the byte order of the names
  std::vector<std::uint32_t> text_rank_;  // each variable's place in the order of its debug text
  std::size_t width_ = 0;
  // Each power of a variable once, shared by every term that holds it.
  std::unordered_map<std::uint64_t, Expression> powers_;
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

bool PolynomialExpansion::add_variable(const Expression& symbol) {
  for (const Expression& known : symbols_) {
    if (identical_trees(known, symbol)) return true;
    // Two symbols of one name would tie in the canonical order.
    if (known.symbol_name() == symbol.symbol_name()) return false;
  }
  if (symbols_.size() == kMaxVariables) return false;
  symbols_.push_back(symbol);
  return true;
}

bool PolynomialExpansion::read(const Expression& root) {
  const bool polynomial = walk_distinct_nodes(root, [&](const Expression* x, std::vector<const Expression*>& stack) {
    switch (x->kind()) {
      case ExprKind::Number: return x->is_integer();
      case ExprKind::Symbol: return x->is_commutative() && add_variable(*x);
      case ExprKind::Add:
      case ExprKind::Mul:
        for (const Expression& c : x->operands()) stack.push_back(&c);
        return true;
      case ExprKind::Pow: {
        if (!x->exponent().is_integer()) return false;
        const std::int64_t n = x->exponent().integer_value();
        if (n < 0) return false;
        // Beyond the expansion bound a power stays a power: a polynomial
        // term only when its base is a symbol.
        if (n > kMaxExpandedExponent && (!x->base().is_symbol() || n > kMaxExponent)) return false;
        stack.push_back(&x->base());
        return true;
      }
      default: return false;
    }
  });
  if (!polynomial) return false;
  width_ = symbols_.size();
  std::vector<std::uint32_t> by_name(width_);
  std::iota(by_name.begin(), by_name.end(), 0u);
  std::sort(by_name.begin(), by_name.end(),
            [&](std::uint32_t a, std::uint32_t b) { return symbols_[a].symbol_name() < symbols_[b].symbol_name(); });
  name_rank_.assign(width_, 0);
  for (std::uint32_t r = 0; r < width_; ++r) name_rank_[by_name[r]] = r;
  std::vector<std::string> texts;
  texts.reserve(width_);
  for (const Expression& symbol : symbols_) texts.push_back(symbol.fmt_debug());
  std::vector<std::uint32_t> by_text(width_);
  std::iota(by_text.begin(), by_text.end(), 0u);
  std::sort(by_text.begin(), by_text.end(), [&](std::uint32_t a, std::uint32_t b) { return texts[a] < texts[b]; });
  text_rank_.assign(width_, 0);
  for (std::uint32_t r = 0; r < width_; ++r) text_rank_[by_text[r]] = r;
  return true;
}

Terms PolynomialExpansion::constant(std::int64_t c) const {
  Terms t;
  if (c == 0) return t;
  t.coefficients.push_back(c);
  t.exponents.assign(width_, 0);
  t.magnitude = c < 0 ? 0 - static_cast<std::uint64_t>(c) : static_cast<std::uint64_t>(c);
  return t;
}

std::uint32_t variable_of(const std::vector<Expression>& symbols, const Expression& s) {
  for (std::uint32_t v = 0; v < symbols.size(); ++v)
    if (identical_trees(symbols[v], s)) return v;
  return 0;  // read() has registered every symbol
}

std::optional<Terms> PolynomialExpansion::terms_of(const Expression& e) {
  switch (e.kind()) {
    case ExprKind::Number:
      if (e.integer_value() == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
      return constant(e.integer_value());
    case ExprKind::Symbol: {
      Terms t = constant(1);
      t.exponents[variable_of(symbols_, e)] = 1;
      return t;
    }
    case ExprKind::Add: {
      std::vector<std::int64_t> coefficients;
      std::vector<std::uint32_t> exponents;
      std::uint64_t magnitude = 0;
      for (const Expression& term : e.operands()) {
        std::optional<Terms> t = terms_of(term);
        if (!t) return std::nullopt;
        magnitude += t->magnitude;
        if (magnitude > kMaxMagnitude || exponents.size() + t->exponents.size() > kMaxCandidateExponents) return std::nullopt;
        coefficients.insert(coefficients.end(), t->coefficients.begin(), t->coefficients.end());
        exponents.insert(exponents.end(), t->exponents.begin(), t->exponents.end());
      }
      return collect(coefficients, exponents);
    }
    case ExprKind::Mul: {
      const auto factors = e.operands();
      if (factors.empty()) return constant(1);
      std::optional<Terms> acc = terms_of(factors[0]);
      for (std::size_t i = 1; acc && i < factors.size(); ++i) {
        std::optional<Terms> next = terms_of(factors[i]);
        if (!next) return std::nullopt;
        acc = product(*acc, *next);
      }
      return acc;
    }
    case ExprKind::Pow: return power(e);
    default: return std::nullopt;
  }
}

std::optional<Terms> PolynomialExpansion::power(const Expression& e) {
  const std::int64_t n = e.exponent().integer_value();
  if (n > kMaxExpandedExponent) {
    Terms t = constant(1);
    t.exponents[variable_of(symbols_, e.base())] = static_cast<std::uint32_t>(n);
    return t;
  }
  if (n == 0) return constant(1);
  if (n == 1) return terms_of(e.base());
  const Expression& base = e.base();
  if (n == 2 && base.is_add() && base.operands().size() == 2)
    return square_of_binomial(base.operands()[0], base.operands()[1]);
  std::optional<Terms> b = terms_of(base);
  if (!b) return std::nullopt;
  std::optional<Terms> acc = b;
  for (std::int64_t k = 1; acc && k < n; ++k) acc = product(*acc, *b);
  return acc;
}

// a^2, 2·a·b and b^2 in this order, as the term-by-term expansion lists
// them; only for a and b that are single terms.
std::optional<Terms> PolynomialExpansion::square_of_binomial(const Expression& a, const Expression& b) {
  if (contains_sum(a) || contains_sum(b)) return std::nullopt;
  std::optional<Terms> ta = terms_of(a), tb = terms_of(b);
  if (!ta || !tb) return std::nullopt;
  const unsigned __int128 m = static_cast<unsigned __int128>(ta->magnitude) + tb->magnitude;
  if (m * m > kMaxMagnitude) return std::nullopt;
  std::optional<Terms> pieces[] = {product(*ta, *ta), product(constant(2), *ta), product(*tb, *tb)};
  if (pieces[1]) pieces[1] = product(*pieces[1], *tb);
  std::vector<std::int64_t> coefficients;
  std::vector<std::uint32_t> exponents;
  for (const std::optional<Terms>& p : pieces) {
    if (!p) return std::nullopt;
    coefficients.insert(coefficients.end(), p->coefficients.begin(), p->coefficients.end());
    exponents.insert(exponents.end(), p->exponents.begin(), p->exponents.end());
  }
  return collect(coefficients, exponents);
}

// Every term of left times every term of right, left's terms outermost.
std::optional<Terms> PolynomialExpansion::product(const Terms& left, const Terms& right) {
  if ((left.size() >= 2 || right.size() >= 2) && spread(left) > kMaxDistributedProducts / spread(right))
    return std::nullopt;
  if (static_cast<unsigned __int128>(left.magnitude) * right.magnitude > kMaxMagnitude) return std::nullopt;
  if (left.size() * right.size() * width_ > kMaxCandidateExponents) return std::nullopt;
  // Two single terms make a canonical product, not a sum: one term or none.
  if (left.size() <= 1 && right.size() <= 1) {
    Terms out;
    if (left.size() == 0 || right.size() == 0) return out;
    out.exponents.resize(width_);
    for (std::size_t v = 0; v < width_; ++v) {
      out.exponents[v] = left.exponents[v] + right.exponents[v];
      if (out.exponents[v] > kMaxExponent) return std::nullopt;
    }
    out.coefficients.push_back(left.coefficients[0] * right.coefficients[0]);
    out.magnitude = left.magnitude * right.magnitude;
    return out;
  }
  std::vector<std::int64_t>& coefficients = scratch().coefficients;
  std::vector<std::uint32_t>& exponents = scratch().exponents;
  coefficients.resize(left.size() * right.size());
  exponents.resize(coefficients.size() * width_);
  std::int64_t* c = coefficients.data();
  std::uint32_t* e = exponents.data();
  std::uint32_t largest = 0;
  for (std::size_t i = 0; i < left.size(); ++i) {
    const std::uint32_t* l = left.exponents.data() + i * width_;
    for (std::size_t j = 0; j < right.size(); ++j) {
      const std::uint32_t* r = right.exponents.data() + j * width_;
      for (std::size_t v = 0; v < width_; ++v) {
        *e = l[v] + r[v];
        largest = std::max(largest, *e++);
      }
      *c++ = left.coefficients[i] * right.coefficients[j];
    }
  }
  if (largest > kMaxExponent) return std::nullopt;
  return collect(coefficients, exponents);
}

// Merges like terms into the first of them and drops those that cancel,
// keeping the terms in the order they first appear. Like terms merge alike
// in any order of the candidates, and distinct monomials never tie in the
// canonical order, so only the final terms need sorting.
Terms PolynomialExpansion::collect(const std::vector<std::int64_t>& coefficients,
                                   const std::vector<std::uint32_t>& exponents) {
  const std::size_t count = coefficients.size();
  std::vector<std::int64_t>& merged = scratch().merged;
  std::vector<std::size_t>& first_of = scratch().first_of;  // the candidate that opened each term
  merged.clear();
  first_of.clear();
  // Open addressing from exponent vectors to term numbers (plus one; 0 is free).
  std::vector<std::uint32_t>& slots = scratch().slots;
  std::size_t capacity = 16;
  while (capacity < 2 * count) capacity *= 2;
  slots.assign(capacity, 0);
  std::size_t non_numeric = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t* e = exponents.data() + i * width_;
    if (std::any_of(e, e + width_, [](std::uint32_t x) { return x != 0; })) ++non_numeric;
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (std::size_t v = 0; v < width_; ++v) h = (h ^ e[v]) * 0xff51afd7ed558ccdull;
    for (std::size_t slot = (h ^ (h >> 29)) & (capacity - 1);; slot = (slot + 1) & (capacity - 1)) {
      const std::uint32_t at = slots[slot];
      if (at == 0) {
        slots[slot] = static_cast<std::uint32_t>(merged.size() + 1);
        merged.push_back(coefficients[i]);
        first_of.push_back(i);
        break;
      }
      const std::uint32_t* known = exponents.data() + first_of[at - 1] * width_;
      if (std::equal(e, e + width_, known)) {
        merged[at - 1] += coefficients[i];
        break;
      }
    }
  }
  Terms out;
  out.grouped = non_numeric >= 2;
  out.coefficients.reserve(merged.size());
  out.exponents.reserve(merged.size() * width_);
  for (std::size_t g = 0; g < merged.size(); ++g) {
    const std::int64_t c = merged[g];
    if (c == 0) continue;
    out.coefficients.push_back(c);
    const std::uint32_t* e = exponents.data() + first_of[g] * width_;
    out.exponents.insert(out.exponents.end(), e, e + width_);
    out.magnitude += c < 0 ? 0 - static_cast<std::uint64_t>(c) : static_cast<std::uint64_t>(c);
  }
  return out;
}

// Sorts the terms stably in the canonical order: what the canonical sum
// does with the same list.
void PolynomialExpansion::sort_canonically(Terms& t) {
  if (t.size() < 2) return;
  std::vector<const std::uint32_t*> monomials;
  monomials.reserve(t.size());
  for (std::size_t k = 0; k < t.size(); ++k) monomials.push_back(t.exponents.data() + k * width_);
  const std::vector<std::size_t> order = canonical_order(monomials, t.coefficients, t.grouped);
  Terms sorted;
  sorted.grouped = t.grouped;
  sorted.magnitude = t.magnitude;
  sorted.coefficients.reserve(order.size());
  sorted.exponents.reserve(order.size() * width_);
  for (std::size_t k : order) {
    sorted.coefficients.push_back(t.coefficients[k]);
    sorted.exponents.insert(sorted.exponents.end(), monomials[k], monomials[k] + width_);
  }
  t = std::move(sorted);
}

// A factor's place in the canonical order of a product, as a plain number:
// symbols (by name) before powers (in the order of their texts). Two
// powers' texts differ first in their bases' texts when the variables
// differ, and otherwise in the exponents' decimal digits, where the shorter
// of two texts with one prefix comes first: a digit becomes digit + 1 in
// base 11, an absent digit 0.
std::int64_t PolynomialExpansion::factor_rank(std::uint32_t variable, std::uint32_t exponent) const {
  if (exponent == 1) return name_rank_[variable];
  char digits[10];
  const auto written = std::to_chars(digits, digits + sizeof digits, exponent).ptr - digits;
  std::int64_t key = 0;
  for (std::ptrdiff_t i = 0; i < 10; ++i) key = key * 11 + (i < written ? digits[i] - '0' + 1 : 0);
  return kPowerRank + (std::int64_t{text_rank_[variable]} << 36) + key;
}

// The sort of the kept terms in the canonical order of the trees that
// `tree_of` builds from them. A constant is a number, a lone symbol or power
// stands for itself, anything else is a product: c·f1·f2… flat, or, in a
// grouped sum, c·(f1·f2…) with the product of the factors nested. Products
// compare element by element, then by length; a nested product ranks after
// the atoms. Distinct monomials never compare level, so the order is unique.
std::vector<std::size_t> PolynomialExpansion::canonical_order(const std::vector<const std::uint32_t*>& monomials,
                                                              const std::vector<std::int64_t>& coefficients,
                                                              bool grouped) {
  std::vector<std::int64_t> ranks;
  std::vector<TermKey> keys;
  keys.reserve(monomials.size());
  for (std::size_t k = 0; k < monomials.size(); ++k) {
    const std::uint32_t* e = monomials[k];
    TermKey key{coefficients[k], static_cast<std::uint32_t>(ranks.size()), 0};
    for (std::uint32_t v = 0; v < width_; ++v)
      if (e[v] != 0) ranks.push_back(factor_rank(v, e[v]));
    key.count = static_cast<std::uint32_t>(ranks.size()) - key.first;
    std::sort(ranks.begin() + key.first, ranks.end());
    keys.push_back(key);
  }
  enum Rank : int { kNumber = 0, kSymbol = 1, kPower = 2, kProduct = 4 };
  const auto atom_rank = [&](std::int64_t r) { return r >= kPowerRank ? kPower : kSymbol; };
  const auto rank_of = [&](const TermKey& t) {
    if (t.count == 0) return static_cast<int>(kNumber);
    if (t.count == 1 && t.coefficient == 1) return static_cast<int>(atom_rank(ranks[t.first]));
    return static_cast<int>(kProduct);
  };
  const auto three_way = [](auto a, auto b) { return (a > b) - (a < b); };
  // The factors f1·f2… of two terms as products: element by element, then length.
  const auto compare_factors = [&](const TermKey& a, const TermKey& b) {
    const std::uint32_t common = std::min(a.count, b.count);
    for (std::uint32_t i = 0; i < common; ++i)
      if (const int c = three_way(ranks[a.first + i], ranks[b.first + i])) return c;
    return three_way(a.count, b.count);
  };
  // One element of a product term's list of operands: its kind and value,
  // with the nested product of a grouped term as its own kind.
  struct Element {
    int rank;
    std::int64_t value;
  };
  const auto element = [&](const TermKey& t, std::uint32_t i) -> Element {
    const bool leading = t.coefficient != 1;
    if (leading && i == 0) return {kNumber, t.coefficient};
    const std::uint32_t f = i - (leading ? 1 : 0);
    if (grouped && leading && t.count > 1) return {kProduct, 0};
    const std::int64_t r = ranks[t.first + f];
    return {atom_rank(r), r};
  };
  const auto length = [&](const TermKey& t) -> std::uint32_t {
    const bool leading = t.coefficient != 1;
    if (grouped && leading) return 2;
    return t.count + (leading ? 1 : 0);
  };
  const auto compare_terms = [&](const TermKey& a, const TermKey& b) {
    const int ra = rank_of(a), rb = rank_of(b);
    if (ra != rb) return three_way(ra, rb);
    if (ra == kNumber) return three_way(a.coefficient, b.coefficient);
    if (ra != kProduct) return three_way(ranks[a.first], ranks[b.first]);
    const std::uint32_t la = length(a), lb = length(b), common = std::min(la, lb);
    for (std::uint32_t i = 0; i < common; ++i) {
      const Element x = element(a, i), y = element(b, i);
      if (x.rank != y.rank) return three_way(x.rank, y.rank);
      if (x.rank == kProduct) {
        if (const int c = compare_factors(a, b)) return c;
      } else if (const int c = three_way(x.value, y.value)) {
        return c;
      }
    }
    return three_way(la, lb);
  };
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return compare_terms(keys[a], keys[b]) < 0; });
  return order;
}

const Expression& PolynomialExpansion::power_of(std::uint32_t variable, std::uint32_t exponent) {
  const std::uint64_t key = (std::uint64_t{variable} << 32) | exponent;
  auto [it, inserted] = powers_.try_emplace(key);
  if (inserted) it->second = Expression::raw_pow(symbols_[variable], Expression::integer(exponent));
  return it->second;
}

// The factors of a monomial in the canonical order of a product.
std::vector<Expression> PolynomialExpansion::factors_of(const std::uint32_t* exponents) {
  std::vector<std::pair<std::int64_t, std::uint32_t>> ranked;
  for (std::uint32_t v = 0; v < width_; ++v)
    if (exponents[v] != 0) ranked.emplace_back(factor_rank(v, exponents[v]), v);
  std::sort(ranked.begin(), ranked.end());
  std::vector<Expression> factors;
  factors.reserve(ranked.size());
  for (const auto& [rank, v] : ranked) factors.push_back(exponents[v] == 1 ? symbols_[v] : power_of(v, exponents[v]));
  return factors;
}

// A coefficient other than 1 stands first: in the flat canonical product of
// a lone term, or before the product of the rest in a rebuilt group.
Expression PolynomialExpansion::tree_of(Terms& t) {
  sort_canonically(t);
  std::vector<Expression> terms;
  terms.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    const std::uint32_t* e = t.exponents.data() + i * width_;
    const std::int64_t c = t.coefficients[i];
    if (std::all_of(e, e + width_, [](std::uint32_t x) { return x == 0; })) {
      terms.push_back(Expression::integer(c));
      continue;
    }
    std::vector<Expression> factors = factors_of(e);
    if (c != 1 && !t.grouped) factors.insert(factors.begin(), Expression::integer(c));
    Expression rest = factors.size() == 1 ? std::move(factors[0]) : Expression::raw_mul(std::move(factors));
    terms.push_back(c == 1 || !t.grouped ? std::move(rest) : Expression::raw_mul({Expression::integer(c), std::move(rest)}));
  }
  if (terms.empty()) return Expression::integer(0);
  if (terms.size() == 1) return std::move(terms[0]);
  return Expression::raw_add(std::move(terms));
}

}  // namespace

std::optional<Expression> expand_polynomial(const Expression& e) {
  PolynomialExpansion expansion;
  if (!expansion.read(e)) return std::nullopt;
  std::optional<Terms> terms = expansion.terms_of(e);
  scratch().trim();
  if (!terms) return std::nullopt;
  return expansion.tree_of(*terms);
}

}  // namespace quorvane::simplify
