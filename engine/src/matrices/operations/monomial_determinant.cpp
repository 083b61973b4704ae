/*
 * Computes the determinant of a matrix whose entries are each an integer times powers of scalar
 * symbols, without building expressions on the way. Entries are first parsed into coefficients and
 * numbered variables; minors over subsets of columns are then built up as hash maps from monomial
 * to 64-bit coefficient, and only the last one is turned back into an expression. It returns none
 * when an entry has another form, a checked coefficient operation overflows, or there are too many
 * symbols or terms.
 */
#include "matrices/operations/monomial_determinant.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "matrices/elimination/expanded_arithmetic.hpp"
#include "simplify/canonical_order.hpp"
#include "simplify/powers.hpp"

namespace quorvane::inline matrices {

namespace {

// The variable indices of a monomial in ascending order, one byte each,
// repeated for powers: short keys (no allocation up to 15 factors) that a
// product merges.
using Key = std::string;
using Poly = std::unordered_map<Key, std::int64_t>;

struct Term {
  std::int64_t coefficient;
  Key exponents;
};

// Numbers the symbols in the order they are first met. Nothing is removed, so an index stays valid
// for all entries and for the final conversion.
class Variables {
 public:
  std::optional<std::size_t> index_of(const Expression& s) {
    if (!s.is_symbol() || s.symbol_type() != SymbolType::Scalar) return std::nullopt;
    for (std::size_t i = 0; i < symbols_.size(); ++i)
      if (symbols_[i] == s) return i;
    symbols_.push_back(s);
    return symbols_.size() - 1;
  }
  const std::vector<Expression>& symbols() const { return symbols_; }

 private:
  std::vector<Expression> symbols_;
};

// Adds the factor's exponents to `term`; false when it is no monomial part.
bool absorb(const Expression& f, Term& term, std::vector<std::pair<std::size_t, int>>& powers, Variables& vars) {
  if (f.is_integer()) {
    return !__builtin_mul_overflow(term.coefficient, f.integer_value(), &term.coefficient);
  }
  // A power is stored as repeated bytes in a key, so x³ takes three, and exponents are held to 1
  // to 63. Other powers fall through to index_of, which refuses them because they are not symbols.
  if (f.is_pow() && f.exponent().is_integer() && f.exponent().integer_value() > 0 && f.exponent().integer_value() < 64) {
    const std::optional<std::size_t> v = vars.index_of(f.base());
    if (!v) return false;
    powers.emplace_back(*v, static_cast<int>(f.exponent().integer_value()));
    return true;
  }
  const std::optional<std::size_t> v = vars.index_of(f);
  if (!v) return false;
  powers.emplace_back(*v, 1);
  return true;
}

// Clears and refills `powers`, so the caller must copy it before the next call. For −3·x²·y with x
// and y numbered 0 and 1, the coefficient is −3 and powers is (0, 2), (1, 1).
std::optional<Term> monomial(const Expression& e, std::vector<std::pair<std::size_t, int>>& powers, Variables& vars) {
  Term term{1, {}};
  powers.clear();
  if (e.is_mul()) {
    for (const Expression& f : e.operands())
      if (!absorb(f, term, powers, vars)) return std::nullopt;
  } else if (!absorb(e, term, powers, vars)) {
    return std::nullopt;
  }
  return term;
}

// The terms are distinct monomials, so the canonical sum has no like terms
// to combine: it is the terms in canonical order, and each term the
// coefficient followed by its powers in canonical order. Both are built
// directly rather than searched for like parts term by term.
Expression to_expression(const Poly& p, const std::vector<Expression>& symbols) {
  std::vector<Expression> terms;
  terms.reserve(p.size());
  // Symbols in canonical order once; a term whose exponents are all 1 lists
  // them in that order already.
  std::vector<std::size_t> order(symbols.size());
  {
    std::vector<Expression> sorted = symbols;
    sort_canonical(sorted);
    for (std::size_t k = 0; k < sorted.size(); ++k)
      order[k] = static_cast<std::size_t>(std::find(symbols.begin(), symbols.end(), sorted[k]) - symbols.begin());
  }
  // The inverse of order: order leads from canonical rank to variable index, rank_of from index to
  // rank. If symbol 1 sorts before symbol 0, both are {1, 0}.
  std::vector<std::size_t> rank_of(symbols.size());
  for (std::size_t k = 0; k < order.size(); ++k) rank_of[order[k]] = k;
  std::vector<Expression> powers;
  // Shared by all terms, and must be all zero again when each term ends.
  std::vector<int> exponent(symbols.size(), 0);
  for (const auto& [key, c] : p) {
    powers.clear();
    for (char v : key) ++exponent[static_cast<unsigned char>(v)];
    bool only_first_powers = true;
    std::string ranked = key;
    // With indices replaced by ranks, a plain byte sort puts the variables in canonical order.
    for (char& v : ranked) v = static_cast<char>(rank_of[static_cast<unsigned char>(v)]);
    std::sort(ranked.begin(), ranked.end());
    for (std::size_t i = 0; i < ranked.size(); ++i) {
      const std::size_t v = order[static_cast<unsigned char>(ranked[i])];
      // Repeated bytes of one variable stand side by side. The first emits the whole power and
      // sets the exponent to 0, so the others are skipped here.
      if (exponent[v] == 0) continue;
      if (exponent[v] == 1) {
        powers.push_back(symbols[v]);
      } else {
        powers.push_back(simplify_power(symbols[v], Expression::integer(exponent[v])));
        only_first_powers = false;
      }
      exponent[v] = 0;
    }
    // A power need not sort where its bare symbol does, so the rank order is relied on only when
    // all exponents are 1.
    if (!only_first_powers) sort_canonical(powers);
    // The empty key is the constant term.
    if (powers.empty()) {
      terms.push_back(Expression::integer(c));
    } else if (c == 1 && powers.size() == 1) {
      terms.push_back(powers[0]);
    } else {
      std::vector<Expression> factors;
      factors.reserve(powers.size() + 1);
      // A coefficient of 1 is left out, while −1 stays as an explicit factor.
      if (c != 1) factors.push_back(Expression::integer(c));
      factors.insert(factors.end(), powers.begin(), powers.end());
      terms.push_back(Expression::raw_mul(std::move(factors)));
    }
  }
  if (terms.empty()) return Expression::integer(0);
  if (terms.size() == 1) return terms[0];
  // Hash map iteration has no fixed order, so raw_add needs the terms sorted first.
  sort_canonical(terms);
  return Expression::raw_add(std::move(terms));
}

}  // namespace

std::optional<Expression> monomial_determinant(const std::vector<std::vector<Expression>>& rows) {
  const std::size_t n = rows.size();
  if (n == 0) return Expression::integer(1);
  Variables vars;
  std::vector<std::vector<std::pair<std::int64_t, std::vector<std::pair<std::size_t, int>>>>> entries(n);
  std::vector<std::pair<std::size_t, int>> powers;
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) {
      const std::optional<Term> t = monomial(rows[i][j], powers, vars);
      if (!t) return std::nullopt;
      entries[i].push_back({t->coefficient, powers});
    }
  // Indices are stored as char. Up to 127 symbols they end at 126, which is non-negative even
  // where char is signed, so byte comparisons agree with index order.
  if (vars.symbols().size() > 127) return std::nullopt;
  // The shift needs n below 32, and the table below holds 2^n polynomials.
  const std::uint32_t full = (std::uint32_t{1} << n) - 1;
  std::vector<Poly> minors(std::size_t{full} + 1);
  // The determinant of no rows is the polynomial 1, from which the one-column minors are built.
  minors[0].emplace(Key(), 1);
  for (std::uint32_t mask = 1; mask <= full; ++mask) {
    // A mask with three columns covers rows 0 to 2 and is expanded along row 2. Removing a column
    // gives a smaller mask, so that minor is already finished.
    const std::size_t row = static_cast<std::size_t>(std::popcount(mask)) - 1;
    Poly& out = minors[mask];
    std::size_t position = 0;
    for (std::size_t j = 0; j < n; ++j) {
      if (!(mask & (std::uint32_t{1} << j))) continue;
      // position counts the mask's columns to the left of j, and advances even when the entry is
      // zero. For mask 101, row is 1: column 0 gives 1 + 0, odd, and is negated; column 2 gives 1
      // + 1, even.
      const bool odd = (row + position++) % 2 == 1;
      const auto& [c, entry_powers] = entries[row][j];
      if (c == 0) continue;
      for (const auto& [key, m] : minors[mask ^ (std::uint32_t{1} << j)]) {
        std::int64_t coefficient;
        if (__builtin_mul_overflow(m, odd ? -c : c, &coefficient)) return std::nullopt;
        Key product = key;
        // Inserting at the upper bound keeps the key sorted, so equal monomials share one key. Key
        // (0, 2) times variable 1 squared becomes (0, 1, 1, 2).
        for (const auto& [v, e] : entry_powers) product.insert(product.begin() + (std::upper_bound(product.begin(), product.end(), static_cast<char>(v)) - product.begin()), static_cast<std::size_t>(e), static_cast<char>(v));
        // A new monomial starts at 0, so first and later contributions are added alike.
        std::int64_t& slot = out[product];
        if (__builtin_add_overflow(slot, coefficient, &slot)) return std::nullopt;
      }
    }
    // Cancelled monomials are dropped so that they neither multiply into larger minors nor count
    // towards the term limit. A zero minor ends up as an empty map, which to_expression turns into
    // 0.
    std::erase_if(out, [](const auto& kv) { return kv.second == 0; });
    if (out.size() > kMaxSymbolicResultTerms) return std::nullopt;
  }
  return to_expression(minors[full], vars.symbols());
}

}  // namespace quorvane::matrices
