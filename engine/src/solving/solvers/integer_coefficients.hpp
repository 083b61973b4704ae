#pragma once
// The equations of degree at most two with machine-integer coefficients,
// read straight from their canonical sum: the common input of the linear
// and quadratic solvers, which need neither the expander nor the
// simplifier for it.
#include <array>
#include <cstdint>
#include <optional>

#include "core/expression.hpp"
#include "core/symbol.hpp"

namespace quorvane::inline solving {

// c, b and a of e = a·x² + b·x + c, indexed by degree, when e is a sum of
// integer multiples of 1, x and x² (or one such term); nothing for any
// other shape or when a total overflows.
std::optional<std::array<std::int64_t, 3>> integer_coefficients(const Expression& e, const Symbol& variable);

// The zero form simplified and multiplied out, so that (x − 1)·(x − 2)
// shows its terms; a form that integer_coefficients reads is multiplied
// out already and skips the expander.
Expression multiplied_out(const Expression& zero_form, const Symbol& variable);

// The same form with integer_coefficients of it, each form read once.
struct MultipliedOut {
  Expression form;
  std::optional<std::array<std::int64_t, 3>> integers;
};
MultipliedOut multiplied_out_with_integers(const Expression& zero_form, const Symbol& variable);

}  // namespace quorvane::solving
