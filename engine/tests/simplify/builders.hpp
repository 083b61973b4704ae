#pragma once
// The builders the simplifier tests use: raw nodes to feed it, canonical
// ones to compare with, numbers and symbols.
#include <string>

#include "core/expression.hpp"
#include "shared/builders.hpp"

namespace quorvane::testing {

using test_support::add;
using test_support::big;
using test_support::call;
using test_support::flt;
using test_support::matrix_sym;
using test_support::mul;
using test_support::num;
using test_support::pow;
using test_support::rat;
using test_support::raw_add;
using test_support::raw_big;
using test_support::raw_mul;
using test_support::raw_pow;
using test_support::sym;
inline std::string text(const Expression& e) { return e.fmt_debug(); }

}  // namespace quorvane::testing
