#pragma once
// Like terms of a derivative brought together. The product rule leaves a
// derivative as products whose factors are sums (x^x·(ln(x) + 1)); taken
// again, such products nest, and terms that are alike stay apart in them.
// Multiplying the products out over their sum factors (spread_products.hpp;
// powers of sums stay powers) lets the canonical sum merge them, so
// repeated differentiation grows with its answer.
#include <optional>

#include "calculus/derivatives/derivative.hpp"
#include "core/expression.hpp"

namespace quorvane::inline calculus {

// e with its products spread over their sum factors, merged by the
// canonical sum and simplified (e itself when nothing spreads). Each
// distribution is charged to `budget` before it is formed, four units a
// product and the work of ordering its operands (Distribution,
// spread_products.hpp); none when the budget would run out.
std::optional<Expression> collect_terms(const Expression& e, DifferentiationBudget& budget);

}  // namespace quorvane::calculus
