#include "polynomials/sparse_polynomial/conversion.hpp"

#include <algorithm>
#include <cstdint>

#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline polynomials {
namespace {

// A symbol or its power to an admissible exponent: (symbol, exponent).
std::optional<std::pair<Symbol, std::uint64_t>> symbol_power(const Expression& e) {
  if (e.is_symbol()) return std::pair{e.symbol(), std::uint64_t{1}};
  if (!e.is_pow() || !e.exponent().is_integer() || !e.base().is_symbol()) return std::nullopt;
  const std::int64_t k = e.exponent().integer_value();
  if (k < 1 || static_cast<std::uint64_t>(k) > kMaxSparseExponent) return std::nullopt;
  return std::pair{e.base().symbol(), static_cast<std::uint64_t>(k)};
}

// A listed variable or its power to an admissible exponent: (position, exponent).
std::optional<std::pair<std::size_t, std::uint64_t>> variable_power(const Expression& e,
                                                                     std::span<const Symbol> variables) {
  auto power = symbol_power(e);
  if (!power) return std::nullopt;
  auto it = std::find(variables.begin(), variables.end(), power->first);
  if (it == variables.end()) return std::nullopt;
  return std::pair{static_cast<std::size_t>(it - variables.begin()), power->second};
}

// Visits the parts of e that are not themselves of the kind (the summands
// of a sum for Add, the factors of a product for Mul), nested ones read
// through in order, until visit answers false. The walk keeps its stack in
// `pending`, so no input depth can exhaust the native one.
template <class Visit>
bool each_part(const Expression& e, ExprKind kind, std::vector<const Expression*>& pending, Visit visit) {
  pending.assign(1, &e);
  while (!pending.empty()) {
    const Expression& part = *pending.back();
    pending.pop_back();
    if (!part.is(kind)) {
      if (!visit(part)) return false;
      continue;
    }
    auto inner = part.operands();
    for (std::size_t i = inner.size(); i-- > 0;) pending.push_back(&inner[i]);
  }
  return true;
}

void add_term(SparseTerms& terms, Monomial m, const mpq_class& c) {
  auto [it, inserted] = terms.try_emplace(std::move(m), c);
  if (!inserted) it->second += c;
}

// A product of exact numbers, listed variables and their powers.
bool extract_product(const Expression& e, std::span<const Symbol> variables, SparseTerms& terms) {
  mpq_class coefficient = 1;
  Monomial m{std::vector<std::uint64_t>(variables.size(), 0)};
  std::vector<const Expression*> pending;
  const bool read = each_part(e, ExprKind::Mul, pending, [&](const Expression& factor) {
    if (auto value = exact_value(factor)) {
      coefficient *= *value;
      return true;
    }
    auto power = variable_power(factor, variables);
    if (!power) return false;
    auto& slot = m.exponents[power->first];
    slot += power->second;
    return slot <= kMaxSparseExponent;
  });
  if (!read) return false;
  add_term(terms, std::move(m), coefficient);
  return true;
}

}  // namespace

bool extract_terms(const Expression& e, std::span<const Symbol> variables, SparseTerms& terms) {
  std::vector<const Expression*> pending;
  return each_part(e, ExprKind::Add, pending, [&](const Expression& term) {
    if (auto value = exact_value(term)) {
      add_term(terms, Monomial{std::vector<std::uint64_t>(variables.size(), 0)}, *value);
      return true;
    }
    if (term.is_mul()) return extract_product(term, variables, terms);
    auto power = variable_power(term, variables);
    if (!power) return false;
    Monomial m{std::vector<std::uint64_t>(variables.size(), 0)};
    m.exponents[power->first] = power->second;
    add_term(terms, std::move(m), 1);
    return true;
  });
}

namespace {

// The terms of one expression as met: a coefficient each and its (variable,
// exponent) factors, variables numbered in the order they first appear.
struct TermsAsMet {
  std::vector<mpq_class> coefficients;
  std::vector<std::pair<std::uint32_t, std::uint64_t>> factors;
  std::vector<std::size_t> factor_ends;
};

class FlatReader {
 public:
  bool read(const Expression& e, TermsAsMet& out) {
    // Growing the lists would copy every coefficient read so far.
    const std::size_t expected = e.is_add() ? e.operands().size() : 1;
    out.coefficients.reserve(expected);
    out.factors.reserve(4 * expected);
    out.factor_ends.reserve(expected);
    std::vector<const Expression*> pending;
    return each_part(e, ExprKind::Add, pending, [&](const Expression& term) {
      out.coefficients.emplace_back(1);
      if (!each_part(term, ExprKind::Mul, product_pending_, [&](const Expression& f) { return read_factor(f, out); })) return false;
      out.factor_ends.push_back(out.factors.size());
      return true;
    });
  }

  // The variables in symbol_order, and for each variable number the
  // position it takes there.
  std::vector<Symbol> sorted_variables(std::vector<std::uint32_t>& position) const {
    std::vector<std::uint32_t> order(met_.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::uint32_t i, std::uint32_t j) { return symbol_order(met_[i], met_[j]); });
    std::vector<Symbol> out;
    position.assign(met_.size(), 0);
    for (std::uint32_t k = 0; k < order.size(); ++k) {
      out.push_back(met_[order[k]]);
      position[order[k]] = k;
    }
    return out;
  }

 private:
  std::optional<std::uint32_t> variable(const Symbol& s) {
    for (std::uint32_t i = 0; i < met_.size(); ++i)
      if (met_[i] == s) return i;
    if (met_.size() == kMaxSparseVariables) return std::nullopt;
    met_.push_back(s);
    return static_cast<std::uint32_t>(met_.size() - 1);
  }

  // An exact number into the coefficient, a variable or its power to an
  // admissible exponent into the factors.
  bool read_factor(const Expression& e, TermsAsMet& out) {
    if (multiply_coefficient(e, out.coefficients.back())) return true;
    auto power = symbol_power(e);
    if (!power) return false;
    auto i = variable(power->first);
    if (!i) return false;
    out.factors.emplace_back(*i, power->second);
    return true;
  }

  // c times e when e is an exact number.
  static bool multiply_coefficient(const Expression& e, mpq_class& c) {
    if (!e.is_number()) return false;
    switch (e.number_kind()) {
      case NumberKind::Integer: {
        const long v = e.integer_value();
        if (c == 1) c = v;
        else if (v != 1) c *= v;
        return true;
      }
      case NumberKind::BigInteger: c *= mpq_class(e.big_integer_value()); return true;
      case NumberKind::Rational: c *= e.rational_value(); return true;
      case NumberKind::Float: return false;
    }
    return false;
  }

  std::vector<Symbol> met_;
  // The factors of the product being read, kept between terms.
  std::vector<const Expression*> product_pending_;
};

// The terms as met, exponents placed at the variables' sorted positions,
// in normal form; none when a product takes an exponent past the bound.
std::optional<FlatPolynomial> place(TermsAsMet& met, const std::vector<std::uint32_t>& position) {
  FlatPolynomial out;
  out.num_vars = position.size();
  out.exponents.assign(met.coefficients.size() * out.num_vars, 0);
  std::size_t begin = 0;
  for (std::size_t t = 0; t < met.coefficients.size(); ++t) {
    std::uint64_t* exponents = out.exponents.data() + t * out.num_vars;
    for (std::size_t f = begin; f < met.factor_ends[t]; ++f) {
      std::uint64_t& slot = exponents[position[met.factors[f].first]];
      slot += met.factors[f].second;
      if (slot > kMaxSparseExponent) return std::nullopt;
    }
    begin = met.factor_ends[t];
  }
  out.coefficients = std::move(met.coefficients);
  out.normalize();
  return out;
}

}  // namespace

std::optional<FlatPolynomialPair> read_flat_pair(const Expression& a, const Expression& b) {
  FlatReader reader;
  TermsAsMet ta, tb;
  if (!reader.read(a, ta) || !reader.read(b, tb)) return std::nullopt;
  std::vector<std::uint32_t> position;
  FlatPolynomialPair out;
  out.variables = reader.sorted_variables(position);
  auto pa = place(ta, position);
  auto pb = pa ? place(tb, position) : std::nullopt;
  if (!pb) return std::nullopt;
  out.a = std::move(*pa);
  out.b = std::move(*pb);
  return out;
}

std::optional<SparsePolynomial> sparse_from_expression(const Expression& e, std::span<const Symbol> variables) {
  SparseTerms terms;
  if (!extract_terms(e, variables, terms)) return std::nullopt;
  std::erase_if(terms, [](const auto& t) { return sgn(t.second) == 0; });
  return SparsePolynomial{std::move(terms), variables.size()};
}

}  // namespace quorvane::polynomials
