#pragma once
// The determinant by Laplace expansion along the rows, each minor of the
// leading rows computed once and kept (n·2ⁿ⁻¹ products in all), multiplied
// out. Only sums and products: entries without division give their
// polynomial.
#include <optional>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline matrices {

// None when an intermediate result passes kMaxSymbolicResultTerms. The
// caller bounds the size (2ⁿ minors are kept).
std::optional<Expression> determinant_by_minors(const std::vector<std::vector<Expression>>& rows);

}  // namespace quorvane::matrices
