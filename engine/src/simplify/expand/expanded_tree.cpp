#include "simplify/expand/expanded_tree.hpp"

#include <algorithm>
#include <bit>
#include <numeric>
#include <optional>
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

// A factor's place in the canonical order of a product, as a plain number:
// symbols (by name) before powers (in the order of their texts). Two
// powers' texts differ first in their bases' texts when the variables
// differ, and otherwise in their exponents.
std::int64_t ExpandedTree::factor_rank(std::uint32_t variable, std::uint32_t exponent) const {
  if (exponent == 1) return name_rank_[variable];
  return kPowerRank + (std::int64_t{text_rank_[variable]} << 36) + exponent_text_rank(exponent);
}

// Gives every factor the terms hold, a variable to a positive exponent, its
// place among the distinct factors in the canonical order of a product, and
// builds its tree once, with a copy for each term that holds it; notes
// each term's factors by their cells. A run of cells for each
// variable, one per exponent up to the bits of all its exponents or-ed
// together (at most twice the largest), finds the distinct ones. Returns
// their number.
std::size_t ExpandedTree::place_factors(const Terms& t) {
  const std::size_t count = t.size();
  const std::uint64_t* monomials = t.monomials.data();
  std::uint64_t fields[packed_words(kMaxPackedVariables)] = {};
  for (std::size_t k = 0; k < count; ++k)
    for (std::size_t w = 0; w < words_; ++w) fields[w] |= monomials[k * words_ + w];
  cell_start_.assign(width_ + 1, 0);
  for (std::size_t v = 0; v < width_; ++v) cell_start_[v + 1] = cell_start_[v] + packed_exponent(fields, v) + 1;
  place_.assign(cell_start_[width_], 0);
  factor_counts_.resize(count);
  term_cells_.resize(count * width_);
  longest_ = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint64_t* m = monomials + k * words_;
    std::uint32_t* cells = term_cells_.data() + k * width_;
    std::uint8_t factors = 0;
    for (std::uint32_t v = 0; v < width_; ++v)
      if (const std::uint32_t e = packed_exponent(m, v)) {
        const std::uint32_t cell = static_cast<std::uint32_t>(cell_start_[v]) + e;
        ++place_[cell];
        cells[factors++] = cell;
      }
    factor_counts_[k] = factors;
    longest_ = std::max<std::size_t>(longest_, factors);
  }
  struct Distinct {
    std::int64_t rank;
    std::uint32_t variable, exponent, uses;
  };
  std::vector<Distinct> distinct;
  for (std::uint32_t v = 0; v < width_; ++v)
    for (std::size_t cell = cell_start_[v] + 1; cell < cell_start_[v + 1]; ++cell)
      if (place_[cell] != 0) {
        const auto e = static_cast<std::uint32_t>(cell - cell_start_[v]);
        distinct.push_back({factor_rank(v, e), v, e, place_[cell]});
      }
  std::sort(distinct.begin(), distinct.end(), [](const Distinct& a, const Distinct& b) { return a.rank < b.rank; });
  factor_trees_.clear();
  factor_trees_.reserve(distinct.size());
  factor_fields_.clear();
  factor_fields_.reserve(distinct.size());
  plain_factors_ = true;
  for (std::size_t i = 0; i < distinct.size(); ++i) {
    const Distinct& f = distinct[i];
    place_[cell_start_[f.variable] + f.exponent] = static_cast<std::uint32_t>(i + 1);
    const Expression& symbol = symbols_[f.variable];
    Expression tree = f.exponent == 1 ? symbol : Expression::raw_pow(symbol, Expression::integer(f.exponent));
    const std::optional<PlainItem> fields = PlainItem::of(tree);
    plain_factors_ = plain_factors_ && fields.has_value();
    factor_fields_.push_back(fields.value_or(PlainItem{}));
    factor_trees_.emplace_back(tree, f.uses);
  }
  return distinct.size();
}

namespace {

// Each GMP coefficient as a number that orders as its value: its place
// among the distinct values.
std::vector<std::uint64_t> coefficient_keys(const Terms& t) {
  std::vector<std::uint64_t> keys(t.size());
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
// `key_bits` bits, in ascending order; the keys may be reordered.
std::vector<std::uint32_t> sorted_keys(std::vector<std::uint64_t>& keys, std::size_t stride, std::size_t key_bits) {
  const std::size_t count = keys.size() / stride;
  std::vector<std::uint32_t> order(count);
  const auto place_bits = static_cast<std::size_t>(std::bit_width(count));
  if (stride == 1 && key_bits + place_bits <= 64) {
    // The places fit below the fields: the keys sort as plain words.
    std::vector<std::uint64_t>& placed = keys;
    for (std::size_t k = 0; k < count; ++k) placed[k] |= k;
    std::sort(placed.begin(), placed.end());
    const std::uint64_t mask = (std::uint64_t{1} << place_bits) - 1;
    for (std::size_t k = 0; k < count; ++k) order[k] = static_cast<std::uint32_t>(placed[k] & mask);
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

// Term k's GMP coefficient and its fields; `whole` turns false at a
// coefficient that is not an Integer or a BigInteger.
[[gnu::noinline]] Expression wide_coefficient(const Terms& t, std::size_t k, PlainItem& fields, bool& whole) {
  Expression c = t.coefficient(k);
  whole = whole && (c.is_integer() || c.is_big_integer());
  fields = PlainItem::of(c).value_or(PlainItem{});
  return c;
}

}  // namespace

// The keys of the terms in the canonical order of the trees that `of`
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
ExpandedTree::Keys ExpandedTree::canonical_keys(const Terms& t) {
  enum Class : std::uint64_t { kNumber, kLoneFactor, kProductWithCoefficient, kProduct };
  constexpr unsigned kClassBits = 2;
  Keys keys;
  keys.place_bits = static_cast<unsigned>(std::bit_width(place_factors(t)));
  // Each term's coefficient as a number that orders as its value: a word
  // less the least word, or the place of a GMP value among the distinct
  // values.
  const std::vector<std::uint64_t> wide_keys = t.wide ? coefficient_keys(t) : std::vector<std::uint64_t>{};
  std::uint64_t least = 0, largest_key = 0;
  if (t.wide) {
    largest_key = wide_keys.empty() ? 0 : *std::max_element(wide_keys.begin(), wide_keys.end());
  } else if (t.size() != 0) {
    const auto [low, high] = std::minmax_element(t.narrow.begin(), t.narrow.end());
    least = static_cast<std::uint64_t>(*low);
    largest_key = static_cast<std::uint64_t>(*high) - least;
  }
  const auto coefficient_key = [&](std::size_t k) {
    return t.wide ? wide_keys[k] : static_cast<std::uint64_t>(t.narrow[k]) - least;
  };
  const unsigned coefficient_bits = static_cast<unsigned>(std::bit_width(largest_key));
  const std::size_t longest = longest_;
  // The class, the coefficient, whether a nested product follows it and
  // the factors' places.
  keys.factors_from = kClassBits + coefficient_bits + 1;
  keys.bits = keys.factors_from + longest * keys.place_bits;
  keys.stride = (keys.bits + 63) / 64;
  keys.words.assign(t.size() * keys.stride, 0);
  term_places_.resize(t.size() * longest);
  for (std::size_t k = 0; k < t.size(); ++k) {
    std::uint32_t* places = term_places_.data() + k * longest;
    const std::uint32_t* cells = term_cells_.data() + k * width_;
    const std::size_t count = factor_counts_[k];
    for (std::size_t j = 0; j < count; ++j) {
      // Few factors a term: sorted by insertion.
      const std::uint32_t place = place_[cells[j]];
      std::size_t i = j;
      for (; i > 0 && places[i - 1] > place; --i) places[i] = places[i - 1];
      places[i] = place;
    }
    const bool lead = !t.unit(k);
    Class kind = kProduct;
    if (count == 0) {
      kind = kNumber;
    } else if (count == 1 && !lead) {
      kind = kLoneFactor;
    } else if (lead) {
      kind = kProductWithCoefficient;
    }
    const std::uint64_t coefficient = kind == kProductWithCoefficient ? coefficient_key(k) : 0;
    const std::uint64_t nested = kind == kProductWithCoefficient && t.grouped && count > 1 ? 1 : 0;
    if (keys.stride == 1) {
      // One word: the fields shifted into place at once.
      std::uint64_t factors = 0;
      for (std::size_t i = 0; i < longest; ++i) factors = (factors << keys.place_bits) | (i < count ? places[i] : 0);
      std::uint64_t& word = keys.words[k];
      word = std::uint64_t{kind} << (64 - kClassBits);
      if (coefficient_bits != 0) word |= coefficient << (64 - kClassBits - coefficient_bits);
      word |= nested << (64 - keys.factors_from);
      if (longest != 0) word |= factors << (64 - keys.bits);
      continue;
    }
    PackedKey key(keys.words.data() + k * keys.stride);
    key.put(kind, kClassBits);
    key.put(coefficient, coefficient_bits);
    key.put(nested, 1);
    for (std::size_t i = 0; i < count; ++i) key.put(places[i], keys.place_bits);
  }
  return keys;
}

// A coefficient other than 1 stands first: in the flat canonical product of
// a lone term, or before the product of the rest in a rebuilt group.
//
// A sum whose coefficients are all Integers or BigIntegers is its own
// simplification (products of powers of distinct symbols, in canonical
// order), so it is marked as such: arithmetic on the expansion then does
// not put it into canonical form again.
//
// The parts are exact numbers and commutative symbols, so each node is
// written in place and sealed with the depth, size and hash that follow
// from those of its parts (the factors' worked out once a call).
std::optional<Expression> ExpandedTree::of(const Terms& t) {
  if (t.size() == 0) return Expression::integer(0);
  Keys keys = canonical_keys(t);
  if (!plain_factors_) return std::nullopt;
  const std::vector<std::uint32_t> order = sorted_keys(keys.words, keys.stride, keys.bits);
  // An empty product of each length, from 0 to a coefficient and every
  // variable.
  std::vector<PlainList> products;
  products.reserve(width_ + 2);
  for (std::size_t n = 0; n < width_ + 2; ++n) products.emplace_back(ExprKind::Mul, n);
  bool whole_coefficients = true;
  PlainItem coefficient_fields;
  const auto coefficient = [&](std::size_t k) {
    if (t.wide) [[unlikely]]
      return wide_coefficient(t, k, coefficient_fields, whole_coefficients);
    coefficient_fields = PlainItem::integer(t.narrow[k]);
    return Expression::integer(t.narrow[k]);
  };
  const bool grouped = t.grouped;
  std::optional<PlainListBuilder> sum;
  if (t.size() > 1) sum.emplace(PlainList(ExprKind::Add, t.size()), ExprKind::Add, t.size());
  Expression whole;
  // Each term goes into the sum as it is made, or is the whole.
  const auto emit = [&](Expression&& term, const PlainItem& fields) {
    if (sum) sum->add(std::move(term), fields);
    else whole = std::move(term);
  };
  for (const std::uint32_t k : order) {
    const std::size_t count = factor_counts_[k];
    const std::uint32_t* places = term_places_.data() + k * longest_;
    const bool lead = !t.unit(k);
    const bool flat_lead = lead && !grouped;
    const bool group = lead && grouped && count > 0;
    if (count == 0) {
      emit(coefficient(k), coefficient_fields);
      continue;
    }
    if (count == 1 && !lead) {
      emit(factor_trees_[places[0] - 1].take(), factor_fields_[places[0] - 1]);
      continue;
    }
    // A coefficient times the product of the rest, or one flat product.
    std::optional<PlainListBuilder> outer;
    if (group) {
      outer.emplace(products[2], ExprKind::Mul, 2);
      outer->add(coefficient(k), coefficient_fields);
    }
    if (group && count == 1) {
      outer->add(factor_trees_[places[0] - 1].take(), factor_fields_[places[0] - 1]);
    } else {
      const std::size_t length = count + (flat_lead ? 1 : 0);
      PlainListBuilder product(products[length], ExprKind::Mul, length);
      if (flat_lead) product.add(coefficient(k), coefficient_fields);
      for (std::size_t i = 0; i < count; ++i)
        product.add(factor_trees_[places[i] - 1].take(), factor_fields_[places[i] - 1]);
      const PlainItem fields = product.fields();
      if (!group) {
        emit(product.finish(), fields);
        continue;
      }
      outer->add(product.finish(), fields);
    }
    const PlainItem fields = outer->fields();
    emit(outer->finish(), fields);
  }
  if (sum) whole = sum->finish();
  if (whole_coefficients) whole.mark_simplified();
  return whole;
}

}  // namespace quorvane::simplify::expansion
