#pragma once
// Shorthands of the evaluator tests: the evaluators as `ev`, `E` for
// Expression, and the shared builders and failure printer.
#include "core/expression.hpp"
#include "functions/evaluators.hpp"
#include "shared/builders.hpp"
#include "shared/expression_printer.hpp"

namespace quorvane::functions_test {

namespace ev = evaluators;
using E = Expression;
using test_support::big;
using test_support::call;

}  // namespace quorvane::functions_test
