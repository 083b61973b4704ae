#pragma once
// Reading an expression as a sparse polynomial over a list of variables.
#include <optional>
#include <span>
#include <unordered_map>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "polynomials/sparse_polynomial/flat_polynomial.hpp"
#include "polynomials/sparse_polynomial/polynomial.hpp"

namespace quorvane::inline polynomials {

using SparseTerms = std::unordered_map<Monomial, mpq_class, MonomialHash>;

// Adds the terms of e into `terms`; false when e is not a polynomial in the
// variables (the map is then meaningless). Accepted: exact numbers (Integer,
// BigInteger, Rational), listed variables, powers of a listed variable to an
// Integer exponent from 1 to kMaxSparseExponent, sums of accepted terms, and
// products (nested ones read through) of numbers, listed variables and such
// powers whose exponents stay
// within kMaxSparseExponent. Entries whose sum is zero are kept.
bool extract_terms(const Expression& e, std::span<const Symbol> variables, SparseTerms& terms);

// The polynomial of e over the variables, zero coefficients removed; none
// when extract_terms refuses e.
std::optional<SparsePolynomial> sparse_from_expression(const Expression& e, std::span<const Symbol> variables);

// Two polynomials over the symbols they hold together, sorted by
// symbol_order, each in normal form.
struct FlatPolynomialPair {
  std::vector<Symbol> variables;
  FlatPolynomial a, b;
};

// a and b read in one walk each, collecting their variables on the way:
// what extract_terms accepts over the symbols of both, the variables being
// exactly those that find_variables gives. None when either is something
// else or they hold more than kMaxSparseVariables symbols.
std::optional<FlatPolynomialPair> read_flat_pair(const Expression& a, const Expression& b);

}  // namespace quorvane::polynomials
