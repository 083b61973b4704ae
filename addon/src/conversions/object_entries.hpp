#pragma once
// Plain objects read as maps: each enumerable string-keyed property
// (inherited ones included, in the order Node-API lists them) becomes one
// entry. Undefined values are skipped; a later entry with the same name
// replaces an earlier one. `undefined` and `null` fail with
// "ObjectExpected", and so does any other value that is not an object;
// `what` names the entries in that message ("bindings").
#include <node_api.h>

#include <string>
#include <string_view>
#include <utility>

#include "runtime/convert.hpp"

namespace quorvane_node {

namespace detail {
std::optional<JsError> list_property_names(napi_env env, napi_value object, std::string_view what, napi_value& names,
                                           std::uint32_t& count);
JsResult<std::pair<std::string, napi_value>> read_listed_property(napi_env env, napi_value object, napi_value names,
                                                                  std::uint32_t index);
bool is_undefined(napi_env env, napi_value value);
}  // namespace detail

// The map of `object`, each value converted by FromJs<Value>.
template <class Map>
JsResult<Map> read_object_entries(napi_env env, napi_value object, std::string_view what) {
  using Value = typename Map::mapped_type;
  napi_value names;
  std::uint32_t count = 0;
  if (auto failure = detail::list_property_names(env, object, what, names, count)) return *failure;
  Map map;
  for (std::uint32_t i = 0; i < count; ++i) {
    auto entry = detail::read_listed_property(env, object, names, i);
    if (!entry) return std::move(entry).error();
    if (detail::is_undefined(env, entry->second)) continue;
    auto value = FromJs<Value>::read(env, entry->second);
    if (!value) return std::move(value).error();
    map.insert_or_assign(std::move(entry->first), Value(FromJs<Value>::get(*value)));
  }
  return map;
}

}  // namespace quorvane_node
