#include "core/big_number_words.hpp"

#include <unordered_set>
#include <vector>

#include <gmpxx.h>

#include "core/tree_walk.hpp"

namespace quorvane::inline core {

std::uint64_t big_number_words(const Expression& e) {
  std::unordered_set<const void*> seen;
  std::uint64_t words = 0;
  walk_tree(e, [&](const Expression* node, std::vector<const Expression*>& stack) {
    if (node->is_big_integer()) {
      words += mpz_size(node->big_integer_value().get_mpz_t());
    } else if (node->is_rational()) {
      const mpq_class& value = node->rational_value();
      words += mpz_size(value.get_num_mpz_t()) + 8 * mpz_size(value.get_den_mpz_t());
    } else if (node->is_compound() && seen.insert(node->node_for_equality()).second) {
      push_arithmetic_children(*node, stack, /*with_sets=*/true);
    }
    return true;
  });
  return words;
}

}  // namespace quorvane::core
