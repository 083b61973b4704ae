/*
 * Groups the squares of sine and cosine by the hash of their argument, then looks up each
 * candidate in the map of the other kind, so terms are not compared pair by pair.
 */
#include "simplify/pythagorean_pairs.hpp"

#include <cstdint>
#include <unordered_map>

namespace quorvane::inline simplify {

int trig_square_kind(const Expression& e) {
  if (!e.is_pow() || !e.exponent().is_integer(2)) return 0;
  const Expression& base = e.base();
  if (!base.is_function() || base.function_args().size() != 1) return 0;
  if (base.function_name() == "sin") return 1;
  if (base.function_name() == "cos") return -1;
  return 0;
}

std::optional<std::pair<std::size_t, std::size_t>> find_pythagorean_pair(const std::vector<Expression>& terms) {
  // Candidates by kind, keyed on the hash of their argument, positions
  // ascending.
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> sines, cosines;
  // Both kinds together in ascending order, so the smallest i wins whichever function it holds:
  // cos(x)^2, y, sin(x)^2 gives {0, 2}.
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const int kind = trig_square_kind(terms[i]);
    if (kind == 0) continue;
    (kind > 0 ? sines : cosines)[terms[i].base().function_args()[0].hash()].push_back(i);
    candidates.push_back(i);
  }
  if (sines.empty() || cosines.empty()) return std::nullopt;
  for (std::size_t i : candidates) {
    const Expression& arg = terms[i].base().function_args()[0];
    const auto& partners = trig_square_kind(terms[i]) > 0 ? cosines : sines;
    auto it = partners.find(arg.hash());
    if (it == partners.end()) continue;
    // Equal hashes do not prove equal arguments, hence the comparison; a match before i would have
    // returned on its own turn.
    for (std::size_t j : it->second)
      if (j > i && terms[j].base().function_args()[0] == arg) return std::pair{i, j};
  }
  return std::nullopt;
}

}  // namespace quorvane::simplify
