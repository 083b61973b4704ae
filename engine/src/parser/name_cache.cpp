/*
 * Keeps composed names and a scratch list in one thread-local struct, which every function here
 * reaches through caches(), so no locking is needed.
 */
#include "parser/name_cache.hpp"

#include <unordered_map>
#include <unordered_set>

namespace quorvane::inline parser {

namespace {

struct ThreadCaches {
  std::unordered_set<std::string> function_names;
  std::vector<Expression> expr_list_buffer;
  std::unordered_map<std::string, Expression> common_expressions;  // nothing fills it yet
};

ThreadCaches& caches() {
  thread_local ThreadCaches c;
  return c;
}

}  // namespace

std::string get_cached_function_name(std::string_view base, std::string_view suffix) {
  std::string key;
  key.reserve(base.size() + 1 + suffix.size());
  key.append(base).append("_").append(suffix);
  // For a name already present, insert yields the stored element; the caller gets a copy, which
  // clear_caches cannot invalidate.
  return *caches().function_names.insert(std::move(key)).first;
}

std::vector<Expression> build_expr_list(const std::vector<Expression>& items) {
  std::vector<Expression>& buffer = caches().expr_list_buffer;
  // Clearing keeps the capacity for reuse; the copied items stay in the buffer until the next call
  // or clear_caches.
  buffer.clear();
  buffer.insert(buffer.end(), items.begin(), items.end());
  return buffer;
}

void clear_caches() {
  ThreadCaches& c = caches();
  c.function_names.clear();
  c.expr_list_buffer.clear();
  c.common_expressions.clear();
}

std::size_t function_name_cache_size() { return caches().function_names.size(); }

}  // namespace quorvane::parser
