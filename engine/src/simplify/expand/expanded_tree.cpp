#include "simplify/expand/expanded_tree.hpp"

#include <algorithm>
#include <bit>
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
}

std::int64_t exponent_text_rank(std::uint32_t exponent) {
  // 11^(9 - i): the weight of the i-th digit from the left of ten.
  static constexpr std::int64_t kWeight[10] = {2357947691, 214358881, 19487171, 1771561, 161051,
                                               14641,      1331,      121,      11,      1};
  std::size_t written = 1;
  for (std::uint32_t rest = exponent / 10; rest != 0; rest /= 10) ++written;
  std::int64_t key = 0;
  for (std::uint32_t rest = exponent; written > 0; rest /= 10) key += (rest % 10 + 1) * kWeight[--written];
  return key;
}

// A factor's place in the canonical order of a product, as a plain number:
// symbols (by name) before powers (in the order of their texts). Two
// powers' texts differ first in their bases' texts when the variables
// differ, and otherwise in their exponents.
std::int64_t ExpandedTree::factor_rank(std::uint32_t variable, std::uint32_t exponent) const {
  if (exponent == 1) return name_rank_[variable];
  return kPowerRank + (std::int64_t{text_rank_[variable]} << 36) + exponent_text_rank(exponent);
}

// Each term's factors, in the order of the variables.
void ExpandedTree::list_factors(const Terms& t) {
  factors_.clear();
  factors_.reserve(t.size() * std::min<std::size_t>(width_, 8));
  terms_.clear();
  terms_.reserve(t.size());
  for (std::size_t k = 0; k < t.size(); ++k) {
    const std::uint64_t* m = t.monomials.data() + k * words_;
    const auto first = static_cast<std::uint32_t>(factors_.size());
    for (std::uint32_t v = 0; v < width_; ++v)
      if (const std::uint32_t e = packed_exponent(m, v)) factors_.push_back({v, e, 0});
    terms_.push_back({first, static_cast<std::uint32_t>(factors_.size()) - first});
  }
}

// Gives every factor its place among the distinct factors, ranked once
// each, and returns their number. A table with a cell for each exponent up
// to the largest of its variable finds the distinct ones.
std::size_t ExpandedTree::place_factors() {
  std::vector<std::size_t> cell_start(width_ + 1, 0);
  for (const Factor& f : factors_) cell_start[f.variable + 1] = std::max<std::size_t>(cell_start[f.variable + 1], f.exponent);
  for (std::size_t v = 0; v < width_; ++v) cell_start[v + 1] += cell_start[v] + 1;
  std::vector<std::uint32_t> place(cell_start[width_], 0);
  struct Distinct {
    std::int64_t rank;
    std::size_t cell;
  };
  std::vector<Distinct> distinct;
  for (const Factor& f : factors_) {
    const std::size_t cell = cell_start[f.variable] + f.exponent;
    if (place[cell] != 0) continue;
    place[cell] = 1;
    distinct.push_back({factor_rank(f.variable, f.exponent), cell});
  }
  std::sort(distinct.begin(), distinct.end(), [](const Distinct& a, const Distinct& b) { return a.rank < b.rank; });
  for (std::size_t i = 0; i < distinct.size(); ++i) place[distinct[i].cell] = static_cast<std::uint32_t>(i + 1);
  for (Factor& f : factors_) f.place = place[cell_start[f.variable] + f.exponent];
  factor_trees_.assign(distinct.size(), Expression());
  return distinct.size();
}

namespace {

// Each term's coefficient as a number that orders as its value: the word
// less the least word, or the place of a GMP value among the distinct
// values.
std::vector<std::uint64_t> coefficient_keys(const Terms& t) {
  std::vector<std::uint64_t> keys(t.size());
  if (!t.wide) {
    const std::int64_t least = t.size() == 0 ? 0 : *std::min_element(t.narrow.begin(), t.narrow.end());
    for (std::size_t k = 0; k < t.size(); ++k)
      keys[k] = static_cast<std::uint64_t>(t.narrow[k]) - static_cast<std::uint64_t>(least);
    return keys;
  }
  std::vector<std::size_t> by_value(t.size());
  std::iota(by_value.begin(), by_value.end(), std::size_t{0});
  std::sort(by_value.begin(), by_value.end(), [&](std::size_t a, std::size_t b) { return t.compare_coefficients(a, b) < 0; });
  std::uint64_t place = 0;
  for (std::size_t i = 0; i < by_value.size(); ++i) {
    if (i > 0 && t.compare_coefficients(by_value[i - 1], by_value[i]) != 0) ++place;
    keys[by_value[i]] = place;
  }
  return keys;
}

// Fields of given widths written one after another from the top bit of a
// run of words, so that two runs of one layout compare word by word as
// their fields in order.
class PackedKey {
 public:
  explicit PackedKey(std::uint64_t* words) noexcept : words_(words) {}

  void put(std::uint64_t value, unsigned bits) noexcept {
    if (bits == 0) return;
    const std::size_t word = used_ / 64;
    const unsigned offset = used_ % 64;
    if (offset + bits <= 64) {
      words_[word] |= value << (64 - offset - bits);
    } else {
      const unsigned spill = offset + bits - 64;
      words_[word] |= value >> spill;
      words_[word + 1] |= value << (64 - spill);
    }
    used_ += bits;
  }

 private:
  std::uint64_t* words_;
  std::size_t used_ = 0;
};

// The places of keys of `stride` words each, their fields in the top
// `key_bits` bits, in ascending order.
std::vector<std::uint32_t> sorted_keys(std::vector<std::uint64_t>& keys, std::size_t stride, std::size_t key_bits) {
  const std::size_t count = keys.size() / stride;
  std::vector<std::uint32_t> order(count);
  const auto place_bits = static_cast<std::size_t>(std::bit_width(count));
  if (stride == 1 && key_bits + place_bits <= 64) {
    // The places fit below the fields: the keys sort as plain words.
    for (std::size_t k = 0; k < count; ++k) keys[k] |= k;
    std::sort(keys.begin(), keys.end());
    const std::uint64_t mask = (std::uint64_t{1} << place_bits) - 1;
    for (std::size_t k = 0; k < count; ++k) order[k] = static_cast<std::uint32_t>(keys[k] & mask);
    return order;
  }
  if (stride == 1) {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed(count);
    for (std::size_t k = 0; k < count; ++k) keyed[k] = {keys[k], static_cast<std::uint32_t>(k)};
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < count; ++k) order[k] = keyed[k].second;
    return order;
  }
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const std::uint64_t* x = keys.data() + a * stride;
    const std::uint64_t* y = keys.data() + b * stride;
    for (std::size_t w = 0; w < stride; ++w)
      if (x[w] != y[w]) return x[w] < y[w];
    return false;
  });
  return order;
}

}  // namespace

// The sort of the terms in the canonical order of the trees that `of`
// builds from them, which the canonical sum of the same list sets. A
// constant is a number, a lone symbol or power stands for itself, anything
// else is a product: c·f1·f2… flat, or, in a grouped sum, c·(f1·f2…) with
// the product of the factors nested. Numbers come first, then lone
// factors, then products; products compare element by element, then by
// length, so those with a coefficient come before those without, ordered
// by the coefficient, and in a grouped sum a lone factor beside a
// coefficient before a nested product. The factors themselves compare as
// lists in their canonical order, a shorter list first when it is a
// prefix. So each term's key is its class, its coefficient and its
// factors' places, an absent factor 0, packed into as few words as hold
// them, and the keys compare word by word. Distinct monomials never
// compare level, so the order is unique.
std::vector<std::uint32_t> ExpandedTree::canonical_order(const Terms& t) {
  enum Class : std::uint64_t { kNumber, kLoneFactor, kProductWithCoefficient, kProduct };
  constexpr unsigned kClassBits = 2;
  list_factors(t);
  const unsigned place_bits = static_cast<unsigned>(std::bit_width(place_factors()));
  const std::vector<std::uint64_t> coefficients = coefficient_keys(t);
  const unsigned coefficient_bits =
      coefficients.empty() ? 0 : static_cast<unsigned>(std::bit_width(*std::max_element(coefficients.begin(), coefficients.end())));
  std::size_t longest = 0;
  for (const TermFactors& term : terms_) longest = std::max<std::size_t>(longest, term.count);
  // The class, the coefficient, whether a nested product follows it and
  // the factors' places.
  const std::size_t key_bits = kClassBits + coefficient_bits + 1 + longest * place_bits;
  const std::size_t stride = (key_bits + 63) / 64;
  std::vector<std::uint64_t> keys(t.size() * stride, 0);
  for (std::size_t k = 0; k < t.size(); ++k) {
    const TermFactors& term = terms_[k];
    Factor* first = factors_.data() + term.first;
    Factor* last = first + term.count;
    // Few factors a term: sorted by insertion.
    for (Factor* f = first + (term.count > 0 ? 1 : 0); f < last; ++f)
      for (Factor* g = f; g != first && g->place < (g - 1)->place; --g) std::swap(*g, *(g - 1));
    const bool lead = !t.unit(k);
    Class kind = kProduct;
    if (term.count == 0) {
      kind = kNumber;
    } else if (term.count == 1 && !lead) {
      kind = kLoneFactor;
    } else if (lead) {
      kind = kProductWithCoefficient;
    }
    PackedKey key(keys.data() + k * stride);
    key.put(kind, kClassBits);
    key.put(kind == kProductWithCoefficient ? coefficients[k] : 0, coefficient_bits);
    key.put(kind == kProductWithCoefficient && t.grouped && term.count > 1 ? 1 : 0, 1);
    for (std::size_t i = 0; i < term.count; ++i) key.put(first[i].place, place_bits);
  }
  return sorted_keys(keys, stride, key_bits);
}

const Expression& ExpandedTree::factor_tree(const Factor& f) {
  Expression& tree = factor_trees_[f.place - 1];
  if (tree.is_number())
    tree = f.exponent == 1 ? symbols_[f.variable] : Expression::raw_pow(symbols_[f.variable], Expression::integer(f.exponent));
  return tree;
}

// A coefficient other than 1 stands first: in the flat canonical product of
// a lone term, or before the product of the rest in a rebuilt group.
//
// A sum whose coefficients are all Integers or BigIntegers is its own
// simplification (products of powers of distinct symbols, in canonical
// order), so it is marked as such: arithmetic on the expansion then does
// not put it into canonical form again.
Expression ExpandedTree::of(const Terms& t) {
  const std::vector<std::uint32_t> order = canonical_order(t);
  std::vector<Expression> terms;
  terms.reserve(t.size());
  bool whole_coefficients = true;
  const auto coefficient = [&](std::size_t k) {
    Expression c = t.coefficient(k);
    whole_coefficients = whole_coefficients && (c.is_integer() || c.is_big_integer());
    return c;
  };
  // The factors of one product at a time, the buffer kept for the next.
  std::vector<Expression> factors;
  factors.reserve(width_ + 1);
  for (const std::uint32_t k : order) {
    const TermFactors& term = terms_[k];
    const bool lead = !t.unit(k);
    if (term.count == 0) {
      terms.push_back(coefficient(k));
      continue;
    }
    if (term.count == 1 && !lead) {
      terms.push_back(factor_tree(factors_[term.first]));
      continue;
    }
    factors.clear();
    if (lead && !t.grouped) factors.push_back(coefficient(k));
    for (std::uint32_t i = 0; i < term.count; ++i) factors.push_back(factor_tree(factors_[term.first + i]));
    Expression rest = factors.size() == 1 ? std::move(factors[0]) : Expression::raw_mul_from(factors);
    if (!lead || !t.grouped) {
      terms.push_back(std::move(rest));
      continue;
    }
    Expression group[] = {coefficient(k), std::move(rest)};
    terms.push_back(Expression::raw_mul_from(group));
  }
  if (terms.empty()) return Expression::integer(0);
  Expression sum = terms.size() == 1 ? std::move(terms[0]) : Expression::raw_add(std::move(terms));
  if (whole_coefficients) sum.mark_simplified();
  return sum;
}

}  // namespace quorvane::simplify::expansion
