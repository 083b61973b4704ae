#pragma once
// The hand-written polynomial queries: an expression and the variable's
// name, made a scalar symbol. Their generated namesakes, which take a
// Symbol object, replace them on the exports.
#include <string>

#include "core/expression.hpp"
#include "functions/evaluators.hpp"

namespace quorvane_node::polynomial_queries {

template <quorvane::Expression (*Query)(const quorvane::Expression&, const quorvane::Symbol&)>
quorvane::Expression by_name(const quorvane::Expression& p, const std::string& name) {
  return Query(p, quorvane::Symbol(name));
}

}  // namespace quorvane_node::polynomial_queries
