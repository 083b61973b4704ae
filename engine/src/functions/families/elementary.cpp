/*
 * Combines the per-family tables into a single map and answers whether a name belongs to one of
 * the families. The merge order matters, because a later record overwrites an earlier one with the
 * same name.
 */
#include "functions/families/elementary.hpp"

namespace quorvane::inline functions {

PropertiesMap ElementaryIntelligence::get_all_properties() const {
  PropertiesMap all;
  all.reserve(56);
  merge_properties(all, absolute_value.properties());
  merge_properties(all, square_root.properties());
  merge_properties(all, trigonometric.get_properties());
  merge_properties(all, exponential.properties());
  merge_properties(all, logarithmic.properties());
  merge_properties(all, hyperbolic.properties());
  return all;
}

// Asks the family objects directly and stops at the first match, so no merged map is built.
bool ElementaryIntelligence::is_elementary_function(std::string_view name) const {
  return absolute_value.has_function(name) || square_root.has_function(name) || trigonometric.has_function(name) ||
         exponential.has_function(name) || logarithmic.has_function(name) || hyperbolic.has_function(name);
}

}  // namespace quorvane::functions
