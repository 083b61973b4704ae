/*
 * Forwards zero and one tests to the engine, with fast forms that answer false for whatever is no
 * number node.
 */
#include "operations/zero_tests.hpp"

#include "core/matrix.hpp"
#include "core/zero_one.hpp"

namespace quorvane_node {

bool is_zero_fast(const quorvane::Expression& e) noexcept { return e.is_number() && quorvane::is_numeric_zero(e); }

// The kind is tested first because number() is meant for number nodes.
bool is_one_fast(const quorvane::Expression& e) noexcept { return e.is_number() && e.number().is_one(); }

bool is_zero(const quorvane::Expression& e) { return quorvane::is_zero(e); }

bool is_one(const quorvane::Expression& e) { return quorvane::is_one(e); }

}  // namespace quorvane_node
