/*
 * Reads a sum term by term into three machine-integer totals, one per degree, and gives up at the
 * first term that does not fit. The multiplying-out functions try this reading on the simplified
 * form first and call the expander only when it fails.
 */
#include "solving/solvers/integer_coefficients.hpp"

#include "simplify/expand/expand.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline solving {

// For 3·x² + x − 5 the totals end as {−5, 1, 3}. Terms of equal degree add up, and an absent
// degree stays 0.
std::optional<std::array<std::int64_t, 3>> integer_coefficients(const Expression& e, const Symbol& variable) {
  std::array<std::int64_t, 3> k{0, 0, 0};
  // False on overflow; the wrapped total left in k is never returned, since each caller then gives
  // up.
  const auto add = [&](int degree, std::int64_t v) { return !__builtin_add_overflow(k[degree], v, &k[degree]); };
  const auto degree_of = [&](const Expression& f) -> int {
    if (f.is_symbol(variable)) return 1;
    if (f.is_pow() && f.base().is_symbol(variable) && f.exponent().is_integer(2)) return 2;
    return -1;
  };
  const auto read = [&](const Expression& term) {
    // The usual shapes c, x, x², c·x and c·x² are read in place; any other
    // goes through the term reader, which gives the same for these.
    if (term.is_integer()) return add(0, term.integer_value());
    if (const int d = degree_of(term); d > 0) return add(d, 1);
    if (term.is_mul() && term.operands().size() == 2 && term.operands()[0].is_integer()) {
      if (const int d = degree_of(term.operands()[1]); d > 0) return add(d, term.operands()[0].integer_value());
    }
    const TermParts parts = read_term(term);
    if (!parts.coefficient.is_integer()) return false;
    const std::int64_t c = parts.coefficient.integer_value();
    if (parts.factors.empty()) return add(0, c);
    const int d = parts.factors.size() == 1 ? degree_of(parts.factors[0]) : -1;
    // degree_of answers −1 for a foreign factor, so d must be tested before it indexes k.
    return d > 0 && add(d, c);
  };
  if (e.is_add()) {
    for (const Expression& term : e.operands())
      if (!read(term)) return std::nullopt;
  } else if (!read(e)) {
    return std::nullopt;
  }
  return k;
}

Expression multiplied_out(const Expression& zero_form, const Symbol& variable) {
  return multiplied_out_with_integers(zero_form, variable).form;
}

MultipliedOut multiplied_out_with_integers(const Expression& zero_form, const Symbol& variable) {
  Expression s = zero_form.simplify();
  if (auto integers = integer_coefficients(s, variable)) return {std::move(s), integers};
  // For (x − 1)·(x − 2), expansion gives x² − 3·x + 2, read as {2, −3, 1}.
  Expression e = expand(s);
  auto integers = integer_coefficients(e, variable);
  return {std::move(e), integers};
}

}  // namespace quorvane::solving
