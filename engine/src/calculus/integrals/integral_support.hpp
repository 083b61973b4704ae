#pragma once
// Small builders and tests shared by the integration strategies.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <gmpxx.h>

#include "core/expression.hpp"
#include "simplify/exact_arithmetic.hpp"

namespace quorvane::inline calculus::integrals {

// The symbol node of the variable (same name and symbol type).
bool is_variable(const Expression& e, const Symbol& x);
// x occurs anywhere in e, in every node kind (bound variables included).
bool depends_on(const Expression& e, const Symbol& x);
// The unevaluated integral of e in x.
Expression unevaluated(const Expression& e, const Symbol& x);
// The top node is a calculus node: the integrand was not integrated.
bool is_unevaluated(const Expression& e);
// A calculus node anywhere in e.
bool contains_calculus(const Expression& e);
// No unevaluated integral anywhere in e: no calculus node and no call of
// "integrate".
bool is_complete(const Expression& e);
// The raw call name(argument), by the parser's name (named_call).
Expression call(std::string_view name, Expression argument);
// ln(abs(e)) as raw calls.
Expression ln_abs(Expression e);
Expression product(std::vector<Expression> factors);
Expression sum(std::vector<Expression> terms);
Expression power(const Expression& base, const Expression& exponent);
// The exact number p/q (Integer when whole); none for q = 0.
std::optional<Expression> exact_ratio(const mpq_class& p, const mpq_class& q);

}  // namespace quorvane::calculus::integrals
