#pragma once
// Small per-thread caches of the parser: composed function names and a
// reusable list of expressions. Each thread has its own; nothing is shared.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/expression.hpp"

namespace quorvane::inline parser {

// base + "_" + suffix, remembered in the calling thread's name cache.
std::string get_cached_function_name(std::string_view base, std::string_view suffix);

// Copies of the items, passed through the calling thread's list buffer.
std::vector<Expression> build_expr_list(const std::vector<Expression>& items);

// Empties the calling thread's caches.
void clear_caches();

// The number of names in the calling thread's name cache.
std::size_t function_name_cache_size();

}  // namespace quorvane::parser
