#include "conversions/js_expression.hpp"

#include <string>

#include "core/dense_sum.hpp"
#include "core/tree_size.hpp"
#include "runtime/shared_form.hpp"

namespace quorvane_node {

namespace {

// The facts word: the depth above, the unshared size (counted up to one
// past the limit) below.
constexpr std::uint64_t kSizeCap = quorvane::kMaxUnsharedNodes + 1;
static_assert(kSizeCap < (std::uint64_t{1} << 32));

}  // namespace

std::uint64_t JsExpression::check_facts(const Value& expression) {
  return (std::uint64_t{expression.depth()} << 32) | quorvane::unshared_node_count(expression, kSizeCap);
}

std::optional<JsError> JsExpression::check(std::uint64_t facts) {
  const auto depth = static_cast<std::uint32_t>(facts >> 32);
  if (depth > quorvane::kMaxExpressionDepth) {
    return invalid_arg("Expression is nested " + std::to_string(depth) + " levels deep; the limit is " +
                       std::to_string(quorvane::kMaxExpressionDepth));
  }
  // Shared subtrees let a few nodes stand for more than any walk could
  // visit; the size is kept on the root, so the check costs nothing. Calls
  // that work on the shared form take such trees.
  constexpr std::uint64_t limit = quorvane::kMaxUnsharedNodes;
  if (!shared_form_call() && (facts & 0xffffffffu) > limit) {
    return invalid_arg("Expression stands for more than " + std::to_string(limit) +
                       " nodes when its shared subtrees are counted at each occurrence; the limit is " +
                       std::to_string(limit));
  }
  return std::nullopt;
}

std::size_t JsExpression::native_bytes(const Value& expression) {
  // About what a compound node takes with its share of its parent's child
  // list; numbers too large for a word take more, shared nodes less.
  constexpr std::size_t kBytesPerNode = 48;
  constexpr std::uint64_t kCountedNodes = std::uint64_t{1} << 14;
  if (!expression.is_compound()) return 0;
  // A sum held as coefficients takes its block, far less than the nodes of
  // the terms it stands for.
  if (expression.holds_dense_terms()) return quorvane::dense_sum_bytes(expression, kBytesPerNode);
  return kBytesPerNode * quorvane::unshared_node_count(expression, kCountedNodes);
}

}  // namespace quorvane_node
