#pragma once
// Putting a point in place of the variable, the first step of limits,
// series coefficients and residues. Sums, products and powers are rebuilt
// through the canonical constructors and simplified; the variants differ in
// what they do with function calls and with the zero-times-pole products
// that a limit wants to keep visible.
#include <cstdint>
#include <span>
#include <vector>

#include "core/expression.hpp"
#include "core/node_memo.hpp"

namespace quorvane::inline calculus {

enum class PointCalls : std::uint8_t {
  // Arguments substituted, the call rebuilt raw (a series coefficient).
  Raw,
  // Arguments substituted, the rebuilt call simplified (a limit).
  Simplified,
};

// The substitution kept across calls on the parts of one tree: a node met
// again, in the same tree or in a later one, answers from what was built
// for it, so the values of every node of a tree together cost its distinct
// nodes once. A value is the very node built for that part, so the value
// of a call holds the values of its arguments as its own arguments.
class PointSubstitution {
 public:
  PointSubstitution(const Symbol& x, const Expression& point, PointCalls calls, bool keep_indeterminate)
      : x_(x), point_(point), calls_(calls), keep_indeterminate_(keep_indeterminate) {}

  // e with the point in place of the variable, on a stack that fits e.
  Expression operator()(const Expression& e);

 private:
  Expression run(const Expression& e);
  std::vector<Expression> each(std::span<const Expression> items);
  Expression rebuild(const Expression& e);
  Expression product(const std::vector<Expression>& factors);

  Symbol x_;
  Expression point_;
  PointCalls calls_;
  bool keep_indeterminate_;
  NodeMemo memo_;
};

// e with every occurrence of the variable replaced by the point. With
// `keep_indeterminate`, a product where a zero factor meets 0^(−n) or
// undefined() is only combined, not simplified further, so that the
// indeterminate form 0·∞ stays visible. Every variant other than symbols,
// sums, products, powers and calls is copied unchanged, and so is a whole
// tree deeper than the engine's depth bound.
Expression substitute_point(const Expression& e, const Symbol& variable, const Expression& point, PointCalls calls,
                            bool keep_indeterminate);

// True for 0^(−n) with a zero base and a negative Integer exponent.
bool is_zero_to_negative_power(const Expression& e);

}  // namespace quorvane::calculus
