/*
 * Merges the circular and inverse circular records into one map, with room reserved for 14
 * entries.
 */
#include "functions/families/trigonometric.hpp"

namespace quorvane::inline functions {

PropertiesMap TrigonometricIntelligence::get_properties() const {
  PropertiesMap all;
  all.reserve(14);
  merge_properties(all, circular.properties());
  merge_properties(all, inverse.properties());
  return all;
}

}  // namespace quorvane::functions
