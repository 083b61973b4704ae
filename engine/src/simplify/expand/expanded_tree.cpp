#include "simplify/expand/expanded_tree.hpp"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>
#include <utility>

#include "simplify/expand/packed_monomials.hpp"

namespace quorvane::inline simplify::expansion {

ExpandedTree::ExpandedTree(std::vector<Expression> symbols)
    : symbols_(std::move(symbols)), width_(symbols_.size()), words_(packed_words(width_)) {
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
  ranks_.resize(width_);
  powers_.resize(width_);
}

// A factor's place in the canonical order of a product, as a plain number:
// symbols (by name) before powers (in the order of their texts). Two
// powers' texts differ first in their bases' texts when the variables
// differ, and otherwise in the exponents' decimal digits, where the shorter
// of two texts with one prefix comes first: a digit becomes digit + 1 in
// base 11, an absent digit 0.
std::int64_t ExpandedTree::factor_rank(std::uint32_t variable, std::uint32_t exponent) const {
  if (exponent == 1) return name_rank_[variable];
  char digits[10];
  const auto written = std::to_chars(digits, digits + sizeof digits, exponent).ptr - digits;
  std::int64_t key = 0;
  for (std::ptrdiff_t i = 0; i < 10; ++i) key = key * 11 + (i < written ? digits[i] - '0' + 1 : 0);
  return kPowerRank + (std::int64_t{text_rank_[variable]} << 36) + key;
}

std::int64_t ExpandedTree::cached_factor_rank(std::uint32_t variable, std::uint32_t exponent) {
  std::vector<std::int64_t>& known = ranks_[variable];
  if (known.size() <= exponent) known.resize(exponent + 1, 0);
  if (known[exponent] == 0) known[exponent] = factor_rank(variable, exponent) + 1;
  return known[exponent] - 1;
}

// Each term's coefficient as a number that orders as its value: the word
// itself, or the place of a GMP value among the distinct values.
namespace {

std::vector<std::int64_t> coefficient_keys(const Terms& t) {
  if (!t.wide) return t.narrow;
  std::vector<std::size_t> by_value(t.size());
  std::iota(by_value.begin(), by_value.end(), std::size_t{0});
  std::sort(by_value.begin(), by_value.end(), [&](std::size_t a, std::size_t b) { return t.compare_coefficients(a, b) < 0; });
  std::vector<std::int64_t> keys(t.size());
  std::int64_t place = 0;
  for (std::size_t i = 0; i < by_value.size(); ++i) {
    if (i > 0 && t.compare_coefficients(by_value[i - 1], by_value[i]) != 0) ++place;
    keys[by_value[i]] = place;
  }
  return keys;
}

}  // namespace

// The sort of the kept terms in the canonical order of the trees that
// `tree_of` builds from them, which the canonical sum of the same list
// sets. A constant is a number, a lone symbol or power stands for itself,
// anything else is a product: c·f1·f2… flat, or, in a grouped sum,
// c·(f1·f2…) with the product of the factors nested. Products compare
// element by element, then by length, a nested product ranking after the
// atoms; so each term is written as a sequence of plain numbers, kind and
// value of each element, with a mark below every kind where a list ends,
// and the sequences compare lexicographically. Distinct monomials never
// compare level, so the order is unique.
// Fills `factors` with each term's factors in the canonical order of a
// product, as (rank, variable, exponent), and `keys` with where they lie.
std::vector<std::size_t> ExpandedTree::canonical_order(const Terms& t, std::vector<RankedFactor>& factors,
                                                              std::vector<TermKey>& keys) {
  enum Rank : std::int64_t { kEnd = -1, kNumber = 0, kSymbol = 1, kPower = 2, kProduct = 4 };
  const auto atom_rank = [](std::int64_t r) { return r >= kPowerRank ? kPower : kSymbol; };
  const std::vector<std::int64_t> coefficients = coefficient_keys(t);
  std::vector<std::int64_t> sequence;
  std::vector<std::size_t> starts;
  keys.reserve(t.size());
  factors.reserve(t.size() * width_);
  // At most: the product's kind, the coefficient's kind and value, a nested
  // product's kind, two slots a factor and two end marks.
  sequence.reserve(t.size() * (6 + 2 * width_));
  starts.reserve(t.size() + 1);
  for (std::size_t k = 0; k < t.size(); ++k) {
    const std::uint64_t* m = t.monomials.data() + k * words_;
    TermKey key{static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(factors.size()), 0};
    for (std::uint32_t v = 0; v < width_; ++v)
      if (const std::uint32_t e = packed_exponent(m, v)) factors.push_back({cached_factor_rank(v, e), v, e});
    key.count = static_cast<std::uint32_t>(factors.size()) - key.first;
    const auto first = factors.begin() + key.first;
    // Few factors a term: sorted by insertion.
    for (auto f = first + (key.count > 0 ? 1 : 0); f < factors.end(); ++f)
      for (auto g = f; g != first && g->rank < (g - 1)->rank; --g) std::iter_swap(g, g - 1);
    keys.push_back(key);

    starts.push_back(sequence.size());
    const bool lead = !t.unit(k);
    const auto append_atom = [&](const RankedFactor& f) { sequence.insert(sequence.end(), {atom_rank(f.rank), f.rank}); };
    if (key.count == 0) {
      sequence.insert(sequence.end(), {kNumber, coefficients[k]});
    } else if (key.count == 1 && !lead) {
      append_atom(*first);
    } else {
      sequence.push_back(kProduct);
      if (lead) sequence.insert(sequence.end(), {kNumber, coefficients[k]});
      if (t.grouped && lead && key.count > 1) {
        sequence.push_back(kProduct);
        for (auto f = first; f != factors.end(); ++f) sequence.push_back(f->rank);
        sequence.push_back(kEnd);
      } else {
        for (auto f = first; f != factors.end(); ++f) append_atom(*f);
      }
      sequence.push_back(kEnd);
    }
  }
  starts.push_back(sequence.size());
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::int64_t* x = sequence.data() + starts[a];
    const std::int64_t* y = sequence.data() + starts[b];
    const std::int64_t* x_end = sequence.data() + starts[a + 1];
    const std::int64_t* y_end = sequence.data() + starts[b + 1];
    for (; x != x_end && y != y_end; ++x, ++y)
      if (*x != *y) return *x < *y;
    return x == x_end && y != y_end;
  });
  return order;
}

const Expression& ExpandedTree::power_of(std::uint32_t variable, std::uint32_t exponent) {
  std::vector<Expression>& known = powers_[variable];
  if (known.size() <= exponent) known.resize(exponent + 1);
  if (!known[exponent].is_pow()) known[exponent] = Expression::raw_pow(symbols_[variable], Expression::integer(exponent));
  return known[exponent];
}

// A coefficient other than 1 stands first: in the flat canonical product of
// a lone term, or before the product of the rest in a rebuilt group.
//
// A sum whose coefficients are all Integers or BigIntegers is its own
// simplification (products of powers of distinct symbols, in canonical
// order), so it is marked as such: arithmetic on the expansion then does
// not put it into canonical form again.
Expression ExpandedTree::of(const Terms& t) {
  std::vector<RankedFactor> ranked;
  std::vector<TermKey> keys;
  const std::vector<std::size_t> order = canonical_order(t, ranked, keys);
  std::vector<Expression> terms;
  terms.reserve(t.size());
  bool whole_coefficients = true;
  const auto note = [&](const Expression& c) {
    whole_coefficients = whole_coefficients && (c.is_integer() || c.is_big_integer());
  };
  for (const std::size_t k : order) {
    const TermKey& key = keys[k];
    if (key.count == 0) {
      terms.push_back(t.coefficient(key.term));
      note(terms.back());
      continue;
    }
    const bool lead = !t.unit(key.term);
    std::vector<Expression> factors;
    factors.reserve(key.count + 1);
    if (lead && !t.grouped) {
      factors.push_back(t.coefficient(key.term));
      note(factors.back());
    }
    for (std::uint32_t i = 0; i < key.count; ++i) {
      const RankedFactor& f = ranked[key.first + i];
      factors.push_back(f.exponent == 1 ? symbols_[f.variable] : power_of(f.variable, f.exponent));
    }
    Expression rest = factors.size() == 1 ? std::move(factors[0]) : Expression::raw_mul(std::move(factors));
    if (!lead || !t.grouped) {
      terms.push_back(std::move(rest));
      continue;
    }
    std::vector<Expression> grouped;
    grouped.reserve(2);
    grouped.push_back(t.coefficient(key.term));
    note(grouped.back());
    grouped.push_back(std::move(rest));
    terms.push_back(Expression::raw_mul(std::move(grouped)));
  }
  if (terms.empty()) return Expression::integer(0);
  Expression sum = terms.size() == 1 ? std::move(terms[0]) : Expression::raw_add(std::move(terms));
  if (whole_coefficients) sum.mark_simplified();
  return sum;
}

}  // namespace quorvane::simplify::expansion
