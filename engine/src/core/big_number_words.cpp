/*
 * Adds up the limbs of the big numbers in a tree by a walk that enters a shared compound node just
 * once.
 */
#include "core/big_number_words.hpp"

#include <unordered_set>
#include <vector>

#include <gmpxx.h>

#include "core/tree_walk.hpp"

namespace quorvane::inline core {

std::uint64_t number_words(const Expression& e) {
  if (e.is_big_integer()) return mpz_size(e.big_integer_value().get_mpz_t());
  if (!e.is_rational()) return 0;
  const mpq_class& value = e.rational_value();
  // A numerator of 3 words over a denominator of 2 counts 3 + 8·2 = 19.
  return mpz_size(value.get_num_mpz_t()) + 8 * mpz_size(value.get_den_mpz_t());
}

std::uint64_t big_number_words(const Expression& e) {
  std::unordered_set<const void*> seen;
  std::uint64_t words = 0;
  walk_tree(e, [&](const Expression* node, std::vector<const Expression*>& stack) {
    if (!node->is_compound()) {
      words += number_words(*node);
    } else if (seen.insert(node->node_for_equality()).second) {
      push_arithmetic_children(*node, stack, /*with_sets=*/true);
    }
    return true;
  });
  return words;
}

}  // namespace quorvane::core
